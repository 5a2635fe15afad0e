// The network transport of the main window: setting up and closing the
// connection, the messages from the peer, sending the local lines, and the
// timer that closes announcements in a network game.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <functional>
#include <stdexcept>
#include <utility>

#include "core/network_play.h"
#include "net/network_port.h"
#include "net/peer_address.h"
#include "net/transport.h"
#include "persist/data_paths.h"
#include "ui/dialogs/dialog.h"
#include "ui/platform/guarded.h"
#include "ui/platform/program_module.h"
#include "ui/window/main.h"

namespace {

// The transport of the network module.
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

// The transport for a step that needs it: a network module that cannot be
// loaded fails the step as its own error would, after the step's words.
NetLink* LinkFor(TForm1& form, const std::string& failing) {
  try {
    return form.NetworkLink();
  } catch (const std::exception& e) {
    throw std::runtime_error(failing + e.what());
  }
}

}  // namespace

NetLink* TForm1::NetworkLink() {
  if (netLink_) return netLink_.get();
  NetLink::Events events;
  events.connected = [this] { sq::Guarded([this] { ClientSocketConnect(); }); };
  events.connectFailed = [this](const QString& reason) { sq::Guarded([&] { ClientSocketError(reason); }); };
  events.peerJoined = [this] { sq::Guarded([this] { ServerSocketClientConnect(); }); };
  events.dataArrived = [this] {
    sq::Guarded([this] {
      if (netLink_->role() == NetLink::Role::Waiting) {
        ServerSocketClientRead();
      } else {
        ClientSocketRead();
      }
    });
  };
  events.peerClosed = [this] { sq::Guarded([this] { ServerSocketClientDisconnect(); }); };
  netLink_.reset(sq::NewFromModule<sq::net::NewTransportFunction>(
      QStringLiteral("squarrel-net.so"),
      sq::ModuleInterface{sq::net::kNewTransportSymbol, sq::net::kTransportVersionSymbol,
                          sq::net::kTransportVersion},
      std::move(events)));
  new DialogClosings(this, [this] { sq::Guarded([this] { AfterPlayerDialog(); }); });
  return netLink_.get();
}

void TForm1::StartNetworkTransport() {
  const bool connecting = game.IWillConnect == 1;
  if (ModalYes != 1) {
    // The dialog was cancelled: what is open stays, unless the role under it
    // was changed (the role takes effect at once), which would turn the turn
    // rule around in the middle of a game.
    const NetLink::Role role = netLink_ ? netLink_->role() : NetLink::Role::None;
    if ((role == NetLink::Role::Waiting && connecting) || (role == NetLink::Role::Connecting && !connecting)) {
      CloseNetwork();
    }
    ReadPeerMessages();  // what came while the dialogs were open
    return;
  }

  const QString ini = sq::OptionsFilePath(QString::fromStdString(game.AppPath));
  const quint16 port = sq::net::ReadNetworkPort(QFile::encodeName(ini).toStdString());
  if (connecting) {
    // A new game from this side is a new connection, which begins with its
    // start message.
    CloseNetwork();
    const auto address = sq::net::ParseDottedAddress(game.PeerAddress);
    if (!address) {
      throw std::runtime_error("Cannot connect to \"" + game.PeerAddress +
                               "\": not an IPv4 address (four numbers 0..255 with dots between)");
    }
    NetLink* link =
        LinkFor(*this, "Cannot connect to " + game.PeerAddress + " (port " + std::to_string(port) + "): ");
    ++netSerial_;
    link->ConnectTo(*address, port);
    return;
  }
  NetLink* link = LinkFor(*this, "Cannot wait for a connection on port " + std::to_string(port) + ": ");
  // The waiting side keeps a peer it already has; the peer starts the next
  // game by connecting again.
  if (link->role() != NetLink::Role::Waiting) netGameOn_ = false;
  QString error;
  if (!link->Listen(port, &error)) {
    netGameOn_ = false;
    throw std::runtime_error("Cannot wait for a connection on port " + std::to_string(port) + ": " +
                             error.toStdString());
  }
  ReadPeerMessages();
}

void TForm1::CloseNetwork() {
  ++netSerial_;
  netGameOn_ = false;
  if (netLink_) netLink_->Close();
}

void TForm1::SendLastMove() {
  // Lines played before the peer's game has started stay on this board.
  if (!netGameOn_ || !netLink_ || !netLink_->HasPeer()) return;
  netLink_->Send(game.LastMove.data(), game.LastMove.size());
}

void TForm1::Timer1Timer() {
  // An announcement (no "no" button) closes itself in a network game: no
  // sound, and ModalYes stays as the opening left it (0).
  if (game.NetworkGame != 0 && Form2.Made() && Form2->isVisible() && Form2->imgNo->isHidden()) {
    Form2->done(QDialog::Rejected);
  }
}

void TForm1::ClientSocketConnect() {
  // The peer's moves wait until the game has started here.
  peerHold_.Hold();
  const unsigned serial = netSerial_;
  // The reverse lookup runs in the background; the window goes on meanwhile.
  netLink_->LookUpPeerName(this, [this, serial](const QString& hostName) {
    peerHold_.Defer([this, hostName, serial] {
      sq::Guarded([&] { ConnectedTo(hostName, serial); });
      peerHold_.Release();
      ReadPeerMessages();
    });
    AfterPlayerDialog();
  });
}

bool TForm1::PlayerDialogOpen() const { return PlayerDialogOpenOver(this); }

void TForm1::AfterPlayerDialog() {
  // A connection made meanwhile starts its game only now, as the peer's
  // messages do.
  peerHold_.RunDeferred();
  ReadPeerMessages();
}

void TForm1::ConnectedTo(const QString& hostName, unsigned serial) {
  if (serial != netSerial_) return;  // a connection given up since
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Squarrel"), QStringLiteral("Connected to: ") + hostName,
                  QMessageBox::Ok, this);
  box.exec();
  // The connection may have gone while the box was open.
  if (serial != netSerial_ || !netLink_->HasPeer()) return;

  const sq::Byte first = sq::DrawNetworkFirstPlayer(game);
  netLink_->Send(&first, 1);
  netGameOn_ = true;
  NovaIgra();
}

void TForm1::ClientSocketError(const QString& reason) {
  const QString ini = sq::OptionsFilePath(QString::fromStdString(game.AppPath));
  const quint16 port = sq::net::ReadNetworkPort(QFile::encodeName(ini).toStdString());
  throw std::runtime_error("Cannot connect to " + game.PeerAddress + " (port " + std::to_string(port) +
                           "): " + reason.toStdString());
}

void TForm1::ServerSocketClientConnect() {
  // A new peer: its game starts with its start message.
  netGameOn_ = false;
}

void TForm1::ServerSocketClientRead() { ReadPeerMessages(); }

void TForm1::ClientSocketRead() { ReadPeerMessages(); }

void TForm1::ServerSocketClientDisconnect() {
  // Board, scores and NetTurn stay; what the peer sent before it left is
  // still played.
  ReadPeerMessages();
}

void TForm1::ReadPeerMessages() {
  // The step under way reads on when done; a dialog of the player's, once
  // it has closed.
  if (!netLink_ || !peerHold_.MayApply()) return;
  // The new-game dialog switches the opponent and the role at once, even
  // before it is confirmed: while they do not fit this connection the
  // messages wait, until the dialog's end closes the connection or keeps it.
  const NetLink::Role role = netLink_->role();
  const bool fits = (role == NetLink::Role::Waiting && game.IWillConnect == 0) ||
                    (role == NetLink::Role::Connecting && game.IWillConnect == 1);
  if (game.NetworkGame != 1 || !fits) return;
  sq::PeerMessageHold::Scope busy(peerHold_);
  while (netLink_) {
    const auto message = netLink_->Next();
    if (!message) break;
    bool goOn = true;
    sq::Guarded([&] { goOn = HandlePeerMessage(*message); });
    if (!goOn) break;
  }
}

bool TForm1::HandlePeerMessage(const sq::net::Message& message) {
  const sq::NetRole role =
      netLink_->role() == NetLink::Role::Waiting ? sq::NetRole::Waiting : sq::NetRole::Connecting;
  if (message.kind == sq::net::Message::Kind::Start) {
    if (!sq::StartMessageValid(message.first)) {
      RejectPeer("start message " + std::to_string(message.first) + ": only 0 and 1 are defined");
      return false;
    }
    sq::ApplyStartMessage(game, message.first);
    netGameOn_ = true;
    NovaIgra();
    return true;
  }
  const sq::PeerMoveFault fault =
      netGameOn_ ? sq::CheckPeerMove(game, role, message.move) : sq::PeerMoveFault::NoGame;
  if (fault != sq::PeerMoveFault::None) {
    RejectPeer(sq::DescribePeerMoveFault(fault, message.move));
    return false;
  }
  sq::ApplyPeerMove(game, role, message.move);
  return true;
}

void TForm1::RejectPeer(const std::string& why) {
  // Nothing more is read from this peer; the waiting side goes on listening.
  netLink_->DropPeer();
  netGameOn_ = false;
  sq::ReportError(QString::fromStdString("The other program sent an invalid message (" + why +
                                         "); the connection is closed."));
}
