#include "ui/window/net_session.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <stdexcept>
#include <utility>

#include "core/game.h"
#include "core/network_play.h"
#include "net/network_port.h"
#include "net/peer_address.h"
#include "persist/data_paths.h"
#include "ui/platform/guarded.h"
#include "ui/platform/program_module.h"

namespace {

using NetLink = sq::net::Transport;

// While a dialog of the player's is open (a question, the new-game dialog,
// a file dialog, the top-ten table, an error box) the peer waits: its
// messages are applied in order once the dialog has closed. The network's
// own announcements are opened while the messages are being applied, so
// they hold nothing up that is not held already.
// A dialog counts when it belongs to `form` or to no window at all (an
// error box with nothing active under it).
bool PlayerDialogOpenOver(const QWidget* form) {
  const QWidget* dialog = QApplication::activeModalWidget();
  if (!dialog || !dialog->parentWidget()) return dialog != nullptr;
  for (const QWidget* w = dialog; w; w = w->parentWidget()) {
    if (w == form) return true;
  }
  return false;
}

// Calls `closed` after each closing of a dialog, once the closing is through.
class DialogClosings : public QObject {
 public:
  DialogClosings(QObject* parent, std::function<void()> closed)
      : QObject(parent), closed_(std::move(closed)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && qobject_cast<QDialog*>(watched) &&
        static_cast<QWidget*>(watched)->isWindow()) {
      QMetaObject::invokeMethod(this, closed_, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void()> closed_;
};

quint16 NetworkPort(const sq::Game& game) {
  const QString ini = sq::OptionsFilePath(QString::fromStdString(game.AppPath));
  return sq::net::ReadNetworkPort(QFile::encodeName(ini).toStdString());
}

}  // namespace

NetLink* NetSession::LoadNetworkModule(NetLink::Events events) {
  return sq::NewFromModule<sq::net::NewTransportFunction>(
      QStringLiteral("squarrel-net.so"),
      sq::ModuleInterface{sq::net::kNewTransportSymbol, sq::net::kTransportVersionSymbol,
                          sq::net::kTransportVersion},
      std::move(events));
}

NetSession::NetSession(QWidget* window, sq::Game& game, Handlers handlers, std::function<void()> newGame,
                       MakeLink makeLink)
    : QObject(window),
      window_(window),
      game_(game),
      handlers_(std::move(handlers)),
      newGame_(std::move(newGame)),
      makeLink_(std::move(makeLink)) {}

NetSession::~NetSession() = default;

NetLink* NetSession::Link() {
  if (link_) return link_.get();
  NetLink::Events events;
  events.connected = [this] { sq::Guarded([this] { handlers_.connected(); }); };
  events.connectFailed = [this](const QString& reason) {
    sq::Guarded([&] { handlers_.connectFailed(reason); });
  };
  events.peerJoined = [this] { sq::Guarded([this] { handlers_.peerJoined(); }); };
  events.dataArrived = [this] {
    sq::Guarded([this] {
      if (link_->role() == NetLink::Role::Waiting) {
        handlers_.waitingRead();
      } else {
        handlers_.connectingRead();
      }
    });
  };
  events.peerClosed = [this] { sq::Guarded([this] { handlers_.peerClosed(); }); };
  link_.reset(makeLink_(std::move(events)));
  new DialogClosings(this, [this] { sq::Guarded([this] { AfterPlayerDialog(); }); });
  return link_.get();
}

void NetSession::Start(bool confirmed) {
  const bool connecting = game_.IWillConnect == 1;
  if (!confirmed) {
    // The dialog was cancelled: what is open stays, unless the role under it
    // was changed (the role takes effect at once), which would turn the turn
    // rule around in the middle of a game.
    const NetLink::Role role = link_ ? link_->role() : NetLink::Role::None;
    if ((role == NetLink::Role::Waiting && connecting) || (role == NetLink::Role::Connecting && !connecting)) {
      Close();
    }
    ReadPeerMessages();  // what came while the dialogs were open
    return;
  }

  const quint16 port = NetworkPort(game_);
  // The transport for a step that needs it: a network module that cannot be
  // loaded fails the step as its own error would, after the step's words.
  const auto linkFor = [this](const std::string& failing) {
    try {
      return Link();
    } catch (const std::exception& e) {
      throw std::runtime_error(failing + e.what());
    }
  };
  if (connecting) {
    // A new game from this side is a new connection, which begins with its
    // start message.
    Close();
    const auto address = sq::net::ParseDottedAddress(game_.PeerAddress);
    if (!address) {
      throw std::runtime_error("Cannot connect to \"" + game_.PeerAddress +
                               "\": not an IPv4 address (four numbers 0..255 with dots between)");
    }
    NetLink* link =
        linkFor("Cannot connect to " + game_.PeerAddress + " (port " + std::to_string(port) + "): ");
    ++serial_;
    link->ConnectTo(*address, port);
    return;
  }
  NetLink* link = linkFor("Cannot wait for a connection on port " + std::to_string(port) + ": ");
  // The waiting side keeps a peer it already has; the peer starts the next
  // game by connecting again.
  if (link->role() != NetLink::Role::Waiting) gameOn_ = false;
  QString error;
  if (!link->Listen(port, &error)) {
    gameOn_ = false;
    throw std::runtime_error("Cannot wait for a connection on port " + std::to_string(port) + ": " +
                             error.toStdString());
  }
  ReadPeerMessages();
}

void NetSession::Close() {
  ++serial_;
  gameOn_ = false;
  if (link_) link_->Close();
}

void NetSession::SendLastMove() {
  // Lines played before the peer's game has started stay on this board.
  if (!gameOn_ || !link_ || !link_->HasPeer()) return;
  link_->Send(game_.LastMove.data(), game_.LastMove.size());
}

void NetSession::Connected() {
  // The peer's moves wait until the game has started here.
  hold_.Hold();
  const unsigned serial = serial_;
  // The reverse lookup runs in the background; the window goes on meanwhile.
  link_->LookUpPeerName(this, [this, serial](const QString& hostName) {
    hold_.Defer([this, hostName, serial] {
      sq::Guarded([&] { ConnectedTo(hostName, serial); });
      hold_.Release();
      ReadPeerMessages();
    });
    AfterPlayerDialog();
  });
}

bool NetSession::PlayerDialogOpen() const { return PlayerDialogOpenOver(window_); }

void NetSession::AfterPlayerDialog() {
  // A connection made meanwhile starts its game only now, as the peer's
  // messages do.
  hold_.RunDeferred();
  ReadPeerMessages();
}

void NetSession::ConnectedTo(const QString& hostName, unsigned serial) {
  if (serial != serial_) return;  // a connection given up since
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Squarrel"), QStringLiteral("Connected to: ") + hostName,
                  QMessageBox::Ok, window_);
  box.exec();
  // The connection may have gone while the box was open.
  if (serial != serial_ || !link_->HasPeer()) return;

  const sq::Byte first = sq::DrawNetworkFirstPlayer(game_);
  link_->Send(&first, 1);
  gameOn_ = true;
  newGame_();
}

void NetSession::ConnectFailed(const QString& reason) {
  throw std::runtime_error("Cannot connect to " + game_.PeerAddress + " (port " +
                           std::to_string(NetworkPort(game_)) + "): " + reason.toStdString());
}

void NetSession::PeerJoined() {
  // A new peer: its game starts with its start message.
  gameOn_ = false;
}

void NetSession::ReadPeerMessages() {
  // The step under way reads on when done; a dialog of the player's, once
  // it has closed.
  if (!link_ || !hold_.MayApply()) return;
  // The new-game dialog switches the opponent and the role at once, even
  // before it is confirmed: while they do not fit this connection the
  // messages wait, until the dialog's end closes the connection or keeps it.
  const NetLink::Role role = link_->role();
  const bool fits = (role == NetLink::Role::Waiting && game_.IWillConnect == 0) ||
                    (role == NetLink::Role::Connecting && game_.IWillConnect == 1);
  if (game_.NetworkGame != 1 || !fits) return;
  sq::PeerMessageHold::Scope busy(hold_);
  while (link_) {
    const auto message = link_->Next();
    if (!message) break;
    bool goOn = true;
    sq::Guarded([&] { goOn = HandlePeerMessage(*message); });
    if (!goOn) break;
  }
}

bool NetSession::HandlePeerMessage(const sq::net::Message& message) {
  const sq::NetRole role =
      link_->role() == NetLink::Role::Waiting ? sq::NetRole::Waiting : sq::NetRole::Connecting;
  if (message.kind == sq::net::Message::Kind::Start) {
    if (!sq::StartMessageValid(message.first)) {
      RejectPeer("start message " + std::to_string(message.first) + ": only 0 and 1 are defined");
      return false;
    }
    sq::ApplyStartMessage(game_, message.first);
    gameOn_ = true;
    newGame_();
    return true;
  }
  const sq::PeerMoveFault fault =
      gameOn_ ? sq::CheckPeerMove(game_, role, message.move) : sq::PeerMoveFault::NoGame;
  if (fault != sq::PeerMoveFault::None) {
    RejectPeer(sq::DescribePeerMoveFault(fault, message.move));
    return false;
  }
  sq::ApplyPeerMove(game_, role, message.move);
  return true;
}

void NetSession::RejectPeer(const std::string& why) {
  // Nothing more is read from this peer; the waiting side goes on listening.
  link_->DropPeer();
  gameOn_ = false;
  sq::ReportError(QString::fromStdString("The other program sent an invalid message (" + why +
                                         "); the connection is closed."));
}
