// Real main windows playing over loopback: two programs against each other,
// and one program against a stand-in peer that sends what it likes.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>
#include <random>

#include "core/network_play.h"
#include "net/transport.h"
#include "tests/net/net_window_support.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/newgame.h"
#include "ui/platform/guarded.h"

namespace sq::test {
namespace {

using Bytes = std::vector<Byte>;

// A mark of one side is the other mark on the other side.
bool Mirrored(const BoardBytes& a, const BoardBytes& b) {
  for (int i = 0; i < kCells; ++i) {
    const Byte m = a[i] == kHumanMark ? kOpponentMark : a[i] == kOpponentMark ? kHumanMark : a[i];
    if (m != b[i]) return false;
  }
  return true;
}

// The name the resolver gives an IPv4 address ("localhost" for 127.0.0.1 on
// most machines), or nothing when it knows none.
std::string ResolverName(const char* address) {
  sockaddr_in peer{};
  peer.sin_family = AF_INET;
  inet_pton(AF_INET, address, &peer.sin_addr);
  char host[NI_MAXHOST];
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&peer), sizeof peer, host, sizeof host, nullptr,
                  0, NI_NAMEREQD) != 0)
    return {};
  return host;
}

void BecomeWaiting(NetForm& f) {
  f.game.NetworkGame = 1;
  f.game.IWillConnect = 0;
  f.ModalYes = 1;  // the new-game dialog was confirmed
  f.Timer1.start();
  sq::Guarded([&] { f.StartNetworkTransport(); });
}

void BecomeConnecting(NetForm& f, const std::string& address, int firstPlayer) {
  f.game.NetworkGame = 1;
  f.game.IWillConnect = 1;
  f.game.PeerAddress = address;
  f.game.SetRandomDraw([firstPlayer](int, int) { return firstPlayer; });
  f.ModalYes = 1;
  f.Timer1.start();
  sq::Guarded([&] { f.StartNetworkTransport(); });
}

class NetWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    port = FreePort();
    WriteNetworkPort(port);
  }
  quint16 port = 0;
  DialogWatcher dialogs;
  ErrorLog errors;
};

// --- two programs -------------------------------------------------------------

TEST_F(NetWindows, TwoProgramsPlayAWholeGame) {
  for (int firstPlayer : {0, 1}) {
    SCOPED_TRACE("FirstPlayer " + std::to_string(firstPlayer));
    NetForm waiting, connecting;
    waiting.Start();
    connecting.Start();
    BecomeWaiting(waiting);
    BecomeConnecting(connecting, "127.0.0.1", firstPlayer);
    ASSERT_TRUE(WaitUntil([&] { return waiting.game.GameStarted == 1 && connecting.game.GameStarted == 1; }));
    ASSERT_EQ(waiting.game.FirstPlayer, firstPlayer);
    EXPECT_EQ(connecting.game.NetTurn, firstPlayer == 0 ? 1 : 0);
    EXPECT_EQ(waiting.game.NetTurn, connecting.game.NetTurn);
    EXPECT_EQ(dialogs.Announced(connecting), QStringList{firstPlayer == 0 ? "you" : "opponent"});
    EXPECT_EQ(dialogs.Announced(waiting), QStringList{firstPlayer == 0 ? "opponent" : "you"});
    ASSERT_FALSE(dialogs.messageBoxes.isEmpty());
    EXPECT_EQ(dialogs.messageBoxes.last().toStdString(), "Connected to: " + ResolverName("127.0.0.1"));

    std::mt19937 rng(firstPlayer + 11);
    int lines = 0;
    while (true) {
      NetForm& mover = connecting.game.NetTurn == 1 ? connecting : waiting;
      NetForm& other = &mover == &connecting ? waiting : connecting;
      const auto free = FreeLines(mover.game.Board);
      if (free.empty()) break;
      const auto [x, y, side] = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
      const BoardBytes before = other.game.Board;
      mover.Click(x, y, side);
      ASSERT_EQ(mover.game.MoveError, 0);
      ASSERT_TRUE(WaitUntil([&] { return other.game.Board != before; })) << "line " << lines;
      ++lines;
      ASSERT_TRUE(Mirrored(mover.game.Board, other.game.Board)) << "line " << lines;
      ASSERT_EQ(mover.game.NetTurn, other.game.NetTurn) << "line " << lines;
      ASSERT_EQ(mover.lblMyScore->text(), other.lblHisScore->text());
      ASSERT_EQ(mover.lblHisScore->text(), other.lblMyScore->text());
    }
    EXPECT_EQ(lines, 144);
    EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join("; ").toStdString();
    const bool connectingWon = connecting.game.MyScore > connecting.game.HisScore;
    EXPECT_EQ(connecting.lblMyScore->text().toInt() + connecting.lblHisScore->text().toInt(), 8100);
    EXPECT_EQ(dialogs.Announced(connecting).last(), connectingWon ? "mygame" : "hisgame");
    EXPECT_EQ(dialogs.Announced(waiting).last(), connectingWon ? "hisgame" : "mygame");
    EXPECT_EQ(connecting.ModalYes, 0);
    EXPECT_EQ(waiting.ModalYes, 0);
    // Every announcement closed by itself, at a tick of Timer1.
    EXPECT_EQ(dialogs.AnnouncementsLeftOpen(), 0);
    EXPECT_EQ(connecting.Timer1.interval(), 1000);
    dialogs.showings.clear();
  }
}

// The whole road through the new-game button: the question, the new-game
// dialog with the opponent, role and address, and the button setting up the
// connection; a second new game from the connecting side; then the waiting
// side going back to the computer.
TEST_F(NetWindows, TheNewGameButtonBringsTheProgramsTogether) {
  NetForm waiting, connecting;
  waiting.Start();
  connecting.Start();
  struct Choice {
    bool network = true, connect = false;
  } choice;
  dialogs.answer = [&](QDialog* dialog) {
    if (auto* question = qobject_cast<TForm2*>(dialog)) return question->imgYesClick();
    auto* form4 = qobject_cast<TForm4*>(dialog);
    (choice.network ? form4->rbNetwork : form4->rbComputer)->click();
    if (form4->CheckBox1->isChecked() != choice.connect) form4->CheckBox1->click();
    if (choice.connect) form4->MaskEdit1->setText("127.000.000.001");
    form4->imgYesClick();
  };
  sq::Guarded([&] { waiting.imgNewClick(); });
  EXPECT_TRUE(waiting.Timer1.isActive());
  EXPECT_EQ(waiting.game.GameStarted, 0) << "no game until the peer is there";

  choice.connect = true;
  connecting.game.SetRandomDraw([](int, int) { return 0; });
  sq::Guarded([&] { connecting.imgNewClick(); });
  ASSERT_TRUE(WaitUntil([&] { return waiting.game.GameStarted == 1 && connecting.game.GameStarted == 1; }));
  EXPECT_EQ(connecting.game.PeerAddress, "127.000.000.001");
  EXPECT_EQ(waiting.game.NetTurn, 1);
  connecting.Click(4, 4, SideTop);
  ASSERT_TRUE(WaitUntil([&] { return waiting.game.Board[BoardIndex(4, 3)] == 4; }));

  // Another game from the connecting side, the waiting side to begin.
  connecting.game.SetRandomDraw([](int, int) { return 1; });
  const int shownBefore = static_cast<int>(dialogs.Announced(waiting).size());
  sq::Guarded([&] { connecting.imgNewClick(); });
  ASSERT_TRUE(WaitUntil([&] { return dialogs.Announced(waiting).size() > shownBefore; }));
  ASSERT_TRUE(WaitUntil([&] { return waiting.game.Board == StartingFrame() && connecting.game.Board == StartingFrame(); }));
  EXPECT_EQ(waiting.game.FirstPlayer, 1);
  EXPECT_EQ(dialogs.Announced(waiting).last(), "you");
  EXPECT_EQ(dialogs.Announced(connecting).last(), "opponent");
  waiting.Click(2, 2, SideLeft);
  ASSERT_TRUE(WaitUntil([&] { return connecting.game.Board[BoardIndex(1, 2)] == 3; }));

  EXPECT_EQ(dialogs.AnnouncementsLeftOpen(), 0);

  // The waiting side goes back to the computer: the connection ends, and
  // the connecting side keeps its board.
  choice = {false, false};
  const BoardBytes kept = connecting.game.Board;
  sq::Guarded([&] { waiting.imgNewClick(); });
  EXPECT_EQ(waiting.game.NetworkGame, 0);
  EXPECT_FALSE(waiting.Timer1.isActive());
  ASSERT_TRUE(WaitUntil([&] { return !connecting.NetworkLink()->HasPeer(); }));
  EXPECT_EQ(connecting.game.Board, kept);
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join("; ").toStdString();
  EXPECT_EQ(dialogs.AnnouncementsLeftOpen(), 1) << "against the computer an announcement waits for the player";
}

// --- one program and a stand-in peer ----------------------------------------------

// A raw connection to the waiting window.
struct RawPeer {
  std::unique_ptr<QTcpSocket> socket = std::make_unique<QTcpSocket>();
  bool Connect(quint16 port) {
    socket->connectToHost(QHostAddress::LocalHost, port);
    return WaitUntil([&] { return socket->state() == QAbstractSocket::ConnectedState; });
  }
  void Send(const Bytes& bytes) {
    socket->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    socket->flush();
  }
  void SendByteByByte(const Bytes& bytes) {
    for (Byte b : bytes) {
      Send({b});
      WaitUntil([] { return false; }, 5);
    }
  }
  bool ClosedByThePeer() {
    return WaitUntil([&] { return socket->state() == QAbstractSocket::UnconnectedState; });
  }
};

class WaitingWindow : public NetWindows {
 protected:
  void SetUp() override {
    NetWindows::SetUp();
    form.Start();
    BecomeWaiting(form);
  }
  // A peer connected with its start message, the game started here.
  std::unique_ptr<RawPeer> Join(Bytes start = {0}) {
    auto peer = std::make_unique<RawPeer>();
    EXPECT_TRUE(peer->Connect(port));
    const std::size_t shown = dialogs.showings.size();
    peer->Send(start);
    EXPECT_TRUE(WaitUntil([&] { return dialogs.showings.size() > shown && dialogs.showings.back().hiddenAt >= 0; }));
    return peer;
  }
  NetForm form;
};

TEST_F(WaitingWindow, MovesArriveSplitAndJoined) {
  auto peer = Join({0});
  EXPECT_EQ(form.game.Board, StartingFrame());
  EXPECT_EQ(form.game.NetTurn, 1) << "start message 0: the connecting peer moves first";
  EXPECT_EQ(dialogs.Announced(form), QStringList{"opponent"});

  // Refused here while the peer is to move, with the error sound.
  form.sounds.clear();
  form.Click(5, 5, SideLeft);
  EXPECT_EQ(form.game.MoveError, 1);
  EXPECT_EQ(form.sounds, QStringList{"errorwav.wav"});
  EXPECT_EQ(form.game.Board, StartingFrame());

  peer->SendByteByByte({0, 0, SideRight, 0});
  ASSERT_TRUE(WaitUntil([&] { return form.game.NetTurn == 0; }));
  EXPECT_EQ(form.game.Board[BoardIndex(0, 0)], 11);
  EXPECT_EQ(form.game.Board[BoardIndex(1, 0)], 5);
  EXPECT_FALSE(form.sounds.contains("standard.wav")) << "the peer's line makes no sound";

  form.Click(5, 5, SideLeft);
  ASSERT_EQ(form.game.MoveError, 0);
  EXPECT_EQ(form.game.NetTurn, 1);
  ASSERT_TRUE(WaitUntil([&] { return peer->socket->bytesAvailable() >= 4; }));
  EXPECT_EQ(peer->socket->readAll(), QByteArray("\x05\x05\x01\x00", 4)) << "the local line, sent as LastMove";

  // A box for the peer, which moves again, then its next line: one write.
  peer->Send({0, 0, SideBottom, 1, 7, 7, SideLeft, 0});
  ASSERT_TRUE(WaitUntil([&] { return form.game.NetTurn == 0; }));
  EXPECT_EQ(form.game.Board[BoardIndex(0, 0)], kOpponentMark);
  EXPECT_EQ(form.game.Board[BoardIndex(7, 7)], 1);
  EXPECT_EQ(form.lblHisScore->text(), "0100");
  EXPECT_EQ(form.game.LastMove, (std::array<Byte, 4>{7, 7, SideLeft, 0}));

  // Undo in a network game only plays its sound.
  const BoardBytes before = form.game.Board;
  form.sounds.clear();
  sq::Guarded([&] { form.imgUndoClick(); });
  EXPECT_EQ(form.sounds, QStringList{"squarrel.wav"});
  EXPECT_EQ(form.game.Board, before);

  EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join("; ").toStdString();
  EXPECT_EQ(form.ModalYes, 0);
}

TEST_F(WaitingWindow, AStartMessageInTheMiddleOfAGameStartsAnother) {
  auto peer = Join({0});
  peer->Send({4, 4, SideLeft, 0});
  ASSERT_TRUE(WaitUntil([&] { return form.game.NetTurn == 0; }));
  ASSERT_NE(form.game.Board, StartingFrame());

  // The peer's new game is a new connection; it may be seen before the
  // old one's close.
  peer->socket->close();
  auto again = Join({1});
  EXPECT_EQ(form.game.Board, StartingFrame());
  EXPECT_EQ(form.game.FirstPlayer, 1);
  EXPECT_EQ(form.game.NetTurn, 0) << "start message 1: this side moves first";
  EXPECT_EQ(dialogs.Announced(form), (QStringList{"opponent", "you"}));
  form.Click(2, 2, SideTop);
  EXPECT_EQ(form.game.MoveError, 0);
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join("; ").toStdString();
  EXPECT_EQ(dialogs.AnnouncementsLeftOpen(), 0);
}

TEST_F(WaitingWindow, InvalidInputNeverTouchesTheBoard) {
  std::mt19937 rng(7);
  Bytes noise(64);
  for (Byte& b : noise) b = static_cast<Byte>(rng());
  struct Case {
    const char* name;
    Bytes start;
    Bytes before;       // valid moves of the peer first
    bool localMove;     // then a line of this side
    Bytes bad;
    const char* fault;  // part of the reported text
  } cases[] = {
      {"column out of range", {0}, {}, false, {9, 0, SideLeft, 0}, "out of range"},
      {"side out of range", {0}, {}, false, {4, 4, 5, 0}, "out of range"},
      {"again out of range", {0}, {}, false, {4, 4, SideLeft, 2}, "out of range"},
      {"a frame line", {0}, {}, false, {0, 4, SideLeft, 0}, "already drawn"},
      {"a drawn line", {0}, {4, 4, SideLeft, 0}, true, {3, 4, SideRight, 0}, "already drawn"},
      {"out of turn", {0}, {4, 4, SideLeft, 0}, false, {2, 2, SideLeft, 0}, "not the peer's turn"},
      {"out of turn from the start", {1}, {}, false, {2, 2, SideLeft, 0}, "not the peer's turn"},
      {"Again without a box", {0}, {}, false, {4, 4, SideLeft, 1}, "Again"},
      {"random bytes", {0}, {}, false, noise, "move"},
      {"an unknown start message", {}, {}, false, {7, 4, 4, 1, 0}, "start message 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<RawPeer> peer;
    if (c.start.empty()) {
      peer = std::make_unique<RawPeer>();
      ASSERT_TRUE(peer->Connect(port));
    } else {
      peer = Join(c.start);
    }
    if (!c.before.empty()) {
      peer->Send(c.before);
      ASSERT_TRUE(WaitUntil([&] { return form.game.NetTurn == 0; }));
    }
    if (c.localMove) {
      form.Click(6, 6, SideLeft);
      ASSERT_EQ(form.game.NetTurn, 1);
    }
    const BoardBytes board = form.game.Board;
    const Byte turn = form.game.NetTurn, started = form.game.GameStarted;
    const QString my = form.lblMyScore->text(), his = form.lblHisScore->text();
    errors.texts.clear();

    peer->Send(c.bad);
    EXPECT_TRUE(peer->ClosedByThePeer());
    WaitUntil([] { return false; }, 50);  // anything that might still come
    EXPECT_EQ(form.game.Board, board);
    EXPECT_EQ(form.game.NetTurn, turn);
    EXPECT_EQ(form.game.GameStarted, started);
    EXPECT_EQ(form.lblMyScore->text(), my);
    EXPECT_EQ(form.lblHisScore->text(), his);
    ASSERT_EQ(errors.texts.size(), 1) << "reported once";
    EXPECT_TRUE(errors.texts[0].contains(c.fault)) << errors.texts[0].toStdString();
  }
  // Still waiting: the next peer plays.
  auto peer = Join({0});
  peer->Send({4, 4, SideLeft, 0});
  EXPECT_TRUE(WaitUntil([&] { return form.game.Board[BoardIndex(4, 4)] == 1; }));
}

TEST_F(WaitingWindow, APeerFromAnotherAddressIsTurnedAwayWithoutTouchingTheGame) {
  auto first = Join({0});
  const BoardBytes board = form.game.Board;
  const std::size_t shown = dialogs.showings.size();
  RawPeer second;
  ASSERT_TRUE(second.socket->bind(QHostAddress(QStringLiteral("127.0.0.2"))));
  second.socket->connectToHost(QHostAddress::LocalHost, port);
  // The handshake completes before the program turns it away.
  WaitUntil([&] { return second.socket->state() != QAbstractSocket::ConnectingState; });
  if (second.socket->state() == QAbstractSocket::ConnectedState) second.Send({1, 4, 4, SideLeft, 0});
  EXPECT_TRUE(second.ClosedByThePeer());
  WaitUntil([] { return false; }, 50);
  EXPECT_EQ(form.game.Board, board);
  EXPECT_EQ(dialogs.showings.size(), shown) << "no new game";
  EXPECT_TRUE(errors.texts.isEmpty());

  first->Send({4, 4, SideLeft, 0});
  EXPECT_TRUE(WaitUntil([&] { return form.game.Board[BoardIndex(4, 4)] == 1; }))
      << "the first peer plays on";
}

TEST_F(WaitingWindow, ACancelledNewGameDialogKeepsTheGameUnlessTheRoleChanged) {
  auto peer = Join({0});
  // "Computer" chosen in the open dialog: the peer's line waits.
  form.game.NetworkGame = 0;
  peer->Send({4, 4, SideLeft, 0});
  WaitUntil([] { return false; }, 100);
  EXPECT_EQ(form.game.Board, StartingFrame());
  // "Human via Network" again, and the dialog cancelled.
  form.game.NetworkGame = 1;
  form.ModalYes = 0;
  sq::Guarded([&] { form.StartNetworkTransport(); });
  EXPECT_EQ(form.game.Board[BoardIndex(4, 4)], 1);
  EXPECT_EQ(form.game.NetTurn, 0);

  // The role ticked to "I will connect" in the open dialog: a start message
  // waits too. Then the dialog cancelled: the turn rule would be the wrong
  // way round, so the connection ends, the start message unread.
  form.game.IWillConnect = 1;
  peer->socket->close();
  auto next = std::make_unique<RawPeer>();
  ASSERT_TRUE(next->Connect(port));
  next->Send({1});
  WaitUntil([] { return false; }, 100);
  EXPECT_EQ(form.game.Board[BoardIndex(4, 4)], 1);
  sq::Guarded([&] { form.StartNetworkTransport(); });
  EXPECT_TRUE(next->ClosedByThePeer());
  EXPECT_EQ(form.game.Board[BoardIndex(4, 4)], 1) << "the board stays";
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join("; ").toStdString();
}

TEST_F(WaitingWindow, ChoosingTheComputerClosesTheConnection) {
  auto peer = Join({0});
  form.game.NetworkGame = 0;
  sq::Guarded([&] { form.CloseNetwork(); });
  EXPECT_TRUE(peer->ClosedByThePeer());
  RawPeer late;
  late.socket->connectToHost(QHostAddress::LocalHost, port);
  EXPECT_TRUE(late.ClosedByThePeer()) << "nobody listens any more";
  EXPECT_TRUE(errors.texts.isEmpty());
}

// A dialog the player opened holds the peer's messages until it closes: a
// start message arriving meanwhile neither turns the question into an
// announcement nor starts the game behind it.
struct PlayerDialogCase {
  const char* what;
  void (TForm1::*open)();
};

void PrintTo(const PlayerDialogCase& c, std::ostream* out) { *out << c.what; }

// Runs `whileOpen` once the first question or file dialog is up.
class OnDialogShown : public QObject {
 public:
  explicit OnDialogShown(std::function<void(QDialog*)> whileOpen) : whileOpen_(std::move(whileOpen)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* question = qobject_cast<TForm2*>(watched);
    auto* files = qobject_cast<QFileDialog*>(watched);
    if (event->type() == QEvent::Show && whileOpen_ && ((question && !question->imgNo->isHidden()) || files)) {
      QPointer<QDialog> target(static_cast<QDialog*>(watched));
      QTimer::singleShot(0, this, [this, target, run = std::move(whileOpen_)] {
        if (target) run(target);
      });
      whileOpen_ = nullptr;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(QDialog*)> whileOpen_;
};

class PlayerDialogOpen : public WaitingWindow, public ::testing::WithParamInterface<PlayerDialogCase> {};

TEST_P(PlayerDialogOpen, HoldsThePeersStartUntilItCloses) {
  std::unique_ptr<RawPeer> peer;
  bool heldUntilClosed = false;
  OnDialogShown script([&](QDialog* dialog) {
    peer = std::make_unique<RawPeer>();
    ASSERT_TRUE(peer->Connect(port));
    peer->Send({0});
    auto* question = qobject_cast<TForm2*>(dialog);
    // Time for the start to arrive and for a tick of Timer1, which closes
    // an announcement.
    const bool changed = WaitUntil([&] {
      return !dialog->isVisible() || form.game.GameStarted == 1 || (question && question->imgNo->isHidden());
    }, 1500);
    heldUntilClosed = !changed;
    if (question) {
      question->imgNoClick();
    } else {
      dialog->reject();
    }
  });
  sq::Guarded([&] { (form.*GetParam().open)(); });
  EXPECT_TRUE(heldUntilClosed) << "the dialog changed while it was open";
  EXPECT_TRUE(form.isVisible()) << "the player said no";
  ASSERT_TRUE(WaitUntil([&] { return form.game.GameStarted == 1 && !form.Form2->isVisible(); }))
      << "the start waits, then applies";
  EXPECT_EQ(dialogs.Announced(form), QStringList{"opponent"});
  EXPECT_EQ(dialogs.AnnouncementsLeftOpen(), 0);
  EXPECT_EQ(form.game.NetTurn, 1) << "start message 0: the peer moves first";
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    WaitingWindow, PlayerDialogOpen,
    ::testing::Values(PlayerDialogCase{"exit_question", &TForm1::imgExitClick},
                      PlayerDialogCase{"new_game_question", &TForm1::imgNewClick},
                      PlayerDialogCase{"load_dialog", &TForm1::imgLoadClick}),
    [](const auto& info) { return std::string(info.param.what); });

// On the connecting side the connection made while the player's question is
// open starts its game (the "Connected to" box, the start message, the
// announcement) once the question is answered.
TEST_F(NetWindows, AConnectionMadeDuringAQuestionStartsItsGameAfterIt) {
  QTcpServer stand;
  ASSERT_TRUE(stand.listen(QHostAddress::LocalHost, port));
  NetForm form;
  form.Start();
  BecomeConnecting(form, "127.0.0.1", 1);
  bool heldUntilClosed = false;
  OnDialogShown script([&](QDialog* dialog) {
    auto* question = static_cast<TForm2*>(dialog);
    ASSERT_TRUE(WaitUntil([&] { return stand.hasPendingConnections(); }));
    const bool changed = WaitUntil([&] {
      return !dialogs.messageBoxes.isEmpty() || form.game.GameStarted == 1 || question->imgNo->isHidden();
    }, 1500);
    heldUntilClosed = !changed;
    question->imgNoClick();
  });
  sq::Guarded([&] { form.imgExitClick(); });
  EXPECT_TRUE(heldUntilClosed) << "the game started behind the question";
  std::unique_ptr<QTcpSocket> peer(stand.nextPendingConnection());
  ASSERT_TRUE(peer);
  ASSERT_TRUE(WaitUntil([&] { return peer->bytesAvailable() >= 1 && form.game.GameStarted == 1; }));
  EXPECT_EQ(peer->readAll(), QByteArray("\x01", 1));
  ASSERT_EQ(dialogs.messageBoxes.size(), 1);
  EXPECT_TRUE(dialogs.messageBoxes[0].startsWith("Connected to: "));
  ASSERT_TRUE(WaitUntil([&] { return !form.Form2->isVisible(); }));
  EXPECT_EQ(dialogs.Announced(form), QStringList{"opponent"});
  EXPECT_EQ(dialogs.AnnouncementsLeftOpen(), 0);
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join("; ").toStdString();
}

// --- the connecting window against a stand-in ------------------------------------------

TEST_F(NetWindows, TheConnectingSideDrawsAndSendsTheStart) {
  QTcpServer stand;
  ASSERT_TRUE(stand.listen(QHostAddress::LocalHost, port));
  NetForm form;
  form.Start();
  form.game.NetworkGame = 1;
  form.game.IWillConnect = 1;

  // Out of turn before any connection: NetTurn is 0.
  form.Click(4, 4, SideLeft);
  EXPECT_EQ(form.game.MoveError, 1);
  EXPECT_EQ(form.sounds, QStringList{"errorwav.wav"});
  EXPECT_EQ(form.game.GameStarted, 0);

  BecomeConnecting(form, "127.0.0.1", 1);
  ASSERT_TRUE(WaitUntil([&] { return stand.hasPendingConnections(); }));
  std::unique_ptr<QTcpSocket> peer(stand.nextPendingConnection());
  ASSERT_TRUE(WaitUntil([&] { return peer->bytesAvailable() >= 1 && form.game.GameStarted == 1; }));
  EXPECT_EQ(peer->readAll(), QByteArray("\x01", 1)) << "FirstPlayer 1: the waiting side begins";
  EXPECT_EQ(form.game.NetTurn, 0);
  EXPECT_EQ(dialogs.Announced(form), QStringList{"opponent"});
  ASSERT_EQ(dialogs.messageBoxes.size(), 1);
  EXPECT_EQ(dialogs.messageBoxes[0].toStdString(), "Connected to: " + ResolverName("127.0.0.1"));

  // The waiting side's lines, with who = 2; Again = 0 hands the turn over.
  auto send = [&](Bytes b) {
    peer->write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size()));
    peer->flush();
  };
  send({4, 4, SideLeft, 0});
  ASSERT_TRUE(WaitUntil([&] { return form.game.NetTurn == 1; }));
  EXPECT_EQ(form.game.Board[BoardIndex(3, 4)], 3);
  EXPECT_EQ(form.game.LastMove, (std::array<Byte, 4>{0, 0, 0, 0})) << "only the waiting side keeps the peer's move";

  form.Click(6, 6, SideTop);
  EXPECT_EQ(form.game.MoveError, 0);
  EXPECT_EQ(form.game.NetTurn, 0);
  ASSERT_TRUE(WaitUntil([&] { return peer->bytesAvailable() >= 4; }));
  EXPECT_EQ(peer->readAll(), QByteArray("\x06\x06\x02\x00", 4));

  // A move of this side's own turn from the peer is refused and reported.
  form.sounds.clear();
  form.Click(1, 1, SideTop);
  EXPECT_EQ(form.sounds, QStringList{"errorwav.wav"}) << "out of turn during the game";
  send({6, 6, SideTop, 0});
  EXPECT_TRUE(WaitUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
  ASSERT_EQ(errors.texts.size(), 1);
  EXPECT_TRUE(errors.texts[0].contains("already drawn")) << errors.texts[0].toStdString();
}

TEST_F(NetWindows, AFailedConnectionIsReported) {
  NetForm form;
  form.Start();
  BecomeConnecting(form, "127.0.0.1", 0);
  ASSERT_TRUE(WaitUntil([&] { return !errors.texts.isEmpty(); }));
  EXPECT_TRUE(errors.texts[0].startsWith("Cannot connect to 127.0.0.1 (port " + QString::number(port) + "): "))
      << errors.texts[0].toStdString();
  EXPECT_EQ(form.game.GameStarted, 0);

  errors.texts.clear();
  BecomeConnecting(form, "...", 0);  // the untouched address field
  ASSERT_EQ(errors.texts.size(), 1);
  EXPECT_TRUE(errors.texts[0].contains("\"...\"")) << errors.texts[0].toStdString();
}

// Without the network module each network game fails as its connection or
// its listener would, naming the module; the window goes on, and the next
// network game after the module is back works.
TEST_F(NetWindows, WithoutTheNetworkModuleANetworkGameFailsAndTheNextOneTriesAgain) {
  const QString module = QCoreApplication::applicationDirPath() + "/modules/squarrel-net.so";
  if (dlopen(QFile::encodeName(module).constData(), RTLD_NOW | RTLD_NOLOAD)) {
    GTEST_SKIP() << "an earlier test in this process loaded the module; ctest runs each test alone";
  }
  NetForm form;
  form.Start();
  ASSERT_TRUE(QFile::rename(module, module + ".away"));
  BecomeWaiting(form);
  BecomeConnecting(form, "127.0.0.1", 0);
  ASSERT_TRUE(QFile::rename(module + ".away", module));
  const QString failures[] = {
      "Cannot wait for a connection on port " + QString::number(port) + ": ",
      "Cannot connect to 127.0.0.1 (port " + QString::number(port) + "): ",
  };
  ASSERT_EQ(errors.texts.size(), std::size(failures)) << errors.texts.join("; ").toStdString();
  for (std::size_t i = 0; i < std::size(failures); ++i) {
    EXPECT_TRUE(errors.texts[i].startsWith(failures[i]) && errors.texts[i].contains(module))
        << errors.texts[i].toStdString();
  }
  EXPECT_EQ(form.game.GameStarted, 0);

  // The computer game still starts, and so does the next network game.
  form.game.NetworkGame = 0;
  sq::Guarded([&] { form.NovaIgra(); });
  EXPECT_EQ(form.game.GameStarted, 1);
  errors.texts.clear();
  BecomeWaiting(form);
  EXPECT_TRUE(errors.texts.isEmpty()) << errors.texts.join("; ").toStdString();
  EXPECT_EQ(form.NetworkLink()->ListeningPort(), port);
}

// A network module of another interface version, or one whose factory makes
// nothing, is refused as a missing one is: the network game fails naming the
// file and the reason, and a game against the computer still starts.
struct ForeignModuleCase {
  const char* what;
  const char* file;  // in the test tree's test-modules/
  QString reason;
};

void PrintTo(const ForeignModuleCase& c, std::ostream* out) { *out << c.what; }

class ForeignNetworkModule : public NetWindows, public ::testing::WithParamInterface<ForeignModuleCase> {};

TEST_P(ForeignNetworkModule, IsRefusedAndTheGameGoesOn) {
  const QString module = QCoreApplication::applicationDirPath() + "/modules/squarrel-net.so";
  if (dlopen(QFile::encodeName(module).constData(), RTLD_NOW | RTLD_NOLOAD)) {
    GTEST_SKIP() << "an earlier test in this process loaded the module; ctest runs each test alone";
  }
  NetForm form;
  form.Start();
  ASSERT_TRUE(QFile::rename(module, module + ".away"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(SQUARREL_FOREIGN_MODULES "/") + GetParam().file, module));
  BecomeWaiting(form);
  ASSERT_TRUE(QFile::remove(module));
  ASSERT_TRUE(QFile::rename(module + ".away", module));
  ASSERT_EQ(errors.texts.size(), 1) << errors.texts.join("; ").toStdString();
  EXPECT_TRUE(errors.texts[0].startsWith("Cannot wait for a connection on port ") &&
              errors.texts[0].contains("the module \"" + module + "\" cannot be loaded (" + GetParam().reason + ")"))
      << errors.texts[0].toStdString();
  EXPECT_EQ(form.game.GameStarted, 0);

  form.game.NetworkGame = 0;
  sq::Guarded([&] { form.NovaIgra(); });
  EXPECT_EQ(form.game.GameStarted, 1);
}

INSTANTIATE_TEST_SUITE_P(
    NetWindows, ForeignNetworkModule,
    ::testing::Values(ForeignModuleCase{"other_version", "other_version.so",
                                        QStringLiteral("interface version %1, the program needs %2")
                                            .arg(net::kTransportVersion + 1)
                                            .arg(net::kTransportVersion)},
                      ForeignModuleCase{"null_factory", "null_factory.so", "its factory made nothing"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(NetWindows, APortInUseIsReported) {
  QTcpServer other;
  ASSERT_TRUE(other.listen(QHostAddress::AnyIPv4, port));
  NetForm form;
  form.Start();
  BecomeWaiting(form);
  ASSERT_EQ(errors.texts.size(), 1);
  EXPECT_TRUE(errors.texts[0].startsWith("Cannot wait for a connection on port " + QString::number(port)))
      << errors.texts[0].toStdString();
}

}  // namespace
}  // namespace sq::test

int main(int argc, char** argv) {
  // The copy is started with the arguments as given, gtest's flags included.
  std::vector<char*> given(argv, argv + argc + 1);
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return sq::test::RunInTempCopy(static_cast<int>(given.size()) - 1, given.data(), [&](int, char**) {
    // Only the program's name: no game file to open at start-up.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    return RUN_ALL_TESTS();
  });
}
