// NetSession on a bare window with a transport of the test's own: the
// peer's messages applied or refused, the connection's steps, a lookup for
// a connection given up since, and the transport's events handed to the
// window's socket handlers.
#include "ui/window/net_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game.h"
#include "tests/core/recording_view.h"
#include "ui/platform/guarded.h"

namespace sq::test {
namespace {

using net::Message;
using net::Transport;

// Runs a NetSession with a Game against a transport held in memory, with no socket opened. Session
// gives NetSession a factory that stores the transport's events and returns a FakeLink; link is
// null until the factory has run, so tests call Start before they touch it. A test then plays the
// peer: it sets peer, fills inbox, calls session methods or stored events, and reads what was
// sent, closed, dropped, handled or reported. A name lookup is only stored, so the test decides
// when its answer arrives.
class FakeLink : public Transport {
 public:
  Role role_ = Role::None;
  bool peer = false;
  std::deque<Message> inbox;
  std::vector<std::vector<Byte>> sent;
  std::function<void(const QString&)> lookup;
  quint32 address = 0;
  quint16 port = 0;
  int closes = 0, drops = 0;

  Role role() const override { return role_; }
  // Always succeeds and leaves the error text alone; it only records the port and the waiting
  // role.
  bool Listen(quint16 p, QString*) override {
    role_ = Role::Waiting;
    port = p;
    return true;
  }
  quint16 ListeningPort() const override { return port; }
  void ConnectTo(quint32 a, quint16 p) override {
    role_ = Role::Connecting;
    address = a;
    port = p;
  }
  void SetConnectTimeout(int) override {}
  // Leaves inbox, sent and lookup as they are, so a test can still check them, or answer a lookup,
  // after the connection is closed.
  void Close() override {
    ++closes;
    role_ = Role::None;
    peer = false;
  }
  // Unlike Close, this keeps the role: a waiting link goes on waiting without its peer.
  void DropPeer() override {
    ++drops;
    peer = false;
  }
  bool HasPeer() const override { return peer; }
  // The bytes are recorded even when there is no peer and the result is false. An empty sent list
  // therefore means that no sending was tried.
  bool Send(const void* data, std::size_t size) override {
    const auto* bytes = static_cast<const Byte*>(data);
    sent.emplace_back(bytes, bytes + size);
    return peer;
  }
  std::optional<Message> Next() override {
    if (inbox.empty()) return std::nullopt;
    Message next = inbox.front();
    inbox.pop_front();
    return next;
  }
  void LookUpPeerName(QObject*, std::function<void(const QString&)> done) override { lookup = std::move(done); }
};

// Start uses only the first byte and Move only the four move bytes; the part a kind does not use
// is zero.
Message Start(Byte first) { return {Message::Kind::Start, first, {}}; }
Message Move(Byte x, Byte y, Byte side, Byte again) { return {Message::Kind::Move, 0, {x, y, side, again}}; }

// The callbacks given to session write to the members declared above it. Those are built before it
// and destroyed after it, so session must stay the last member.
struct Session {
  QTemporaryDir folder;  // no sq.ini: the default port
  QWidget window;
  RecordingView view;
  Game game{view};
  FakeLink* link = nullptr;
  Transport::Events events;
  std::vector<std::string> handled;  // the window's socket handlers, in order
  QStringList errors;
  int newGames = 0;
  NetSession session{&window, game,
                     {[this] { handled.push_back("connected"); },
                      [this](const QString& reason) { handled.push_back("failed " + reason.toStdString()); },
                      [this] { handled.push_back("joined"); }, [this] { handled.push_back("waiting read"); },
                      [this] { handled.push_back("connecting read"); }, [this] { handled.push_back("closed"); }},
                     [this] { ++newGames; },
                     [this](Transport::Events e) {
                       // Keeps the events so that a test can fire them by hand. The new link goes
                       // to NetSession; the pointer kept here is only for looking at it.
                       events = std::move(e);
                       link = new FakeLink;
                       return link;
                     }};

  // 1 makes this side connect, 0 makes it wait. The game's fields are filled after session is
  // built, so they must be set before a test calls Start.
  explicit Session(int iWillConnect) {
    game.AppPath = folder.path().toStdString();
    game.NetworkGame = 1;
    game.IWillConnect = static_cast<Byte>(iWillConnect);
    SetErrorHook([this](const QString& text) { errors << text; });
  }
  // The hook captures this Session, so it must be taken out before the object is gone.
  ~Session() { SetErrorHook({}); }
};

struct MessagesCase {
  const char* name;
  std::vector<Message> inbox;
  int newGames;
  std::size_t left;      // messages not read
  // Never null, since the test reads its first character to tell whether an error is expected.
  const char* error;     // the start of the error reported, or ""
};

class NetSessionMessages : public ::testing::TestWithParam<MessagesCase> {};

TEST_P(NetSessionMessages, AreAppliedOrRefused) {
  const MessagesCase& c = GetParam();
  Session s(0);
  s.session.Start(true);
  ASSERT_NE(s.link, nullptr);
  EXPECT_EQ(s.link->role(), Transport::Role::Waiting);
  // Set by hand, as no real peer joins; the messages are then read as if they had come from one.
  s.link->peer = true;
  s.link->inbox.assign(c.inbox.begin(), c.inbox.end());
  s.session.ReadPeerMessages();
  EXPECT_EQ(s.newGames, c.newGames);
  EXPECT_EQ(s.link->inbox.size(), c.left);
  if (*c.error) {
    ASSERT_EQ(s.errors.size(), 1) << s.errors.join("\n").toStdString();
    EXPECT_TRUE(s.errors[0].startsWith(c.error)) << s.errors[0].toStdString();
    EXPECT_EQ(s.link->drops, 1) << "the peer is dropped";
  } else {
    EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join("\n").toStdString();
    EXPECT_EQ(s.link->drops, 0);
  }
}

// A refused message has already left the inbox, so left counts only those behind it: Start(2) is
// taken and refused, Start(1) stays, and left is 1. First bytes 0 and 1 are both valid starts.
INSTANTIATE_TEST_SUITE_P(
    Inboxes, NetSessionMessages,
    ::testing::Values(
        MessagesCase{"AStartStartsTheGame", {Start(1)}, 1, 0, ""},
        MessagesCase{"EveryStartStartsOne", {Start(0), Start(1)}, 2, 0, ""},
        MessagesCase{"AnUndefinedStartIsRefusedAndTheRestUnread", {Start(2), Start(1)}, 0, 1,
                     "The other program sent an invalid message (start message 2"},
        MessagesCase{"AMoveBeforeTheStartIsRefused", {Move(0, 0, 1, 0), Start(1)}, 0, 1,
                     "The other program sent an invalid message ("}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NetSession, MessagesWaitWhileTheRoleChosenDoesNotFitTheConnection) {
  Session s(0);
  s.session.Start(true);
  s.link->inbox = {Start(1)};
  // The link still waits for a peer while the game now says this side connects. In that state the
  // messages must stay in the inbox, neither applied nor refused.
  s.game.IWillConnect = 1;  // the new-game dialog switched the role, not confirmed yet
  s.session.ReadPeerMessages();
  EXPECT_EQ(s.newGames, 0);
  EXPECT_EQ(s.link->inbox.size(), 1U);
  // Cancelled with the role switched: the connection under it closes.
  s.session.Start(false);
  EXPECT_EQ(s.link->closes, 1);
  EXPECT_EQ(s.newGames, 0);
}

TEST(NetSession, ConnectingNeedsADottedAddressAndBeginsANewConnection) {
  Session s(1);
  s.game.PeerAddress = "example.org";
  try {
    s.session.Start(true);
    // Reached only if Start did not throw; without it a missing error would pass unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "Cannot connect to \"example.org\": not an IPv4 address (four numbers 0..255 with dots between)");
  }
  s.game.PeerAddress = "10.0.0.7";
  s.session.Start(true);
  ASSERT_NE(s.link, nullptr);
  EXPECT_EQ(s.link->role(), Transport::Role::Connecting);
  EXPECT_EQ(s.link->address, (10u << 24) | 7u);
  EXPECT_EQ(s.link->port, net::kDefaultPort);
  s.session.Start(true);
  // A second run of the factory would put a new link here with closes at 0. The count of 1
  // therefore also shows that the same link is used again.
  EXPECT_EQ(s.link->closes, 1) << "the earlier connection closed first";
}

TEST(NetSession, AConnectionGivenUpBeforeItsLookupStartsNoGame) {
  Session s(1);
  s.game.PeerAddress = "10.0.0.7";
  s.session.Start(true);
  s.link->peer = true;
  s.session.Connected();
  ASSERT_TRUE(s.link->lookup);
  // The lookup is still open at this point. Its answer comes after the close and has to be
  // ignored.
  s.session.Close();
  s.link->lookup("peer.example");
  // Lets queued work run first, so that a game or a box started late would still be caught by the
  // checks below.
  QApplication::processEvents();
  EXPECT_EQ(s.newGames, 0);
  EXPECT_TRUE(s.link->sent.empty());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no box for it";
}

TEST(NetSession, AConnectionSaysWhereToAndSendsTheStart) {
  Session s(1);
  s.game.PeerAddress = "10.0.0.7";
  s.session.Start(true);
  s.link->peer = true;
  s.session.Connected();
  ASSERT_TRUE(s.link->lookup);
  QString said;
  // Queued before the lookup is answered, because the message box holds up that call until it is
  // closed. The timer fires while the box is up, reads its text and accepts it.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    said = box->text();
    box->accept();
  });
  s.link->lookup("peer.example");
  EXPECT_EQ(said, "Connected to: peer.example");
  ASSERT_EQ(s.link->sent.size(), 1U);
  ASSERT_EQ(s.link->sent[0].size(), 1U);
  // The test accepts 0 or 1, the two values a Start message may carry, and does not fix which side
  // begins.
  EXPECT_LE(s.link->sent[0][0], 1) << "who begins";
  EXPECT_EQ(s.newGames, 1);

  // The game is on: a local line goes to the peer.
  s.game.LastMove = {3, 4, 2, 0};
  s.session.SendLastMove();
  ASSERT_EQ(s.link->sent.size(), 2U);
  EXPECT_EQ(s.link->sent[1], (std::vector<Byte>{3, 4, 2, 0}));
}

TEST(NetSession, NoLineGoesOutBeforeThePeersGameHasStarted) {
  Session s(0);
  s.session.Start(true);
  // With a peer present, only the missing start can be what holds the line back.
  s.link->peer = true;
  s.session.SendLastMove();
  EXPECT_TRUE(s.link->sent.empty());
}

TEST(NetSession, TheTransportsEventsReachTheWindowsHandlers) {
  // dataArrived is the one event whose handler depends on the role; the other four reach the same
  // handlers for both.
  for (const auto& [role, read] : {std::pair{0, "waiting read"}, std::pair{1, "connecting read"}}) {
    Session s(role);
    s.game.PeerAddress = "10.0.0.7";
    s.session.Start(true);
    s.events.connected();
    s.events.connectFailed("refused");
    s.events.peerJoined();
    s.events.dataArrived();
    s.events.peerClosed();
    EXPECT_EQ(s.handled,
              (std::vector<std::string>{"connected", "failed refused", "joined", read, "closed"}));
  }
}

TEST(NetSession, AFailedConnectionNamesAddressPortAndReason) {
  Session s(1);
  s.game.PeerAddress = "10.0.0.7";
  try {
    // Called without Start, so the address has to come from the game. The port in the text is the
    // default, as the temporary folder has no sq.ini.
    s.session.ConnectFailed("Connection refused");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Cannot connect to 10.0.0.7 (port 47171): Connection refused");
  }
}

}  // namespace
}  // namespace sq::test
