// The network game's handlers of the main window: they hand the socket's
// events to the session (NetSession); the timer closes announcements in a
// network game.
#include <QDialog>

#include "ui/dialogs/dialog.h"
#include "ui/window/main.h"

void TForm1::StartNetSession() {
  net_ = new NetSession(this, game,
                        {[this] { ClientSocketConnect(); },
                         [this](const QString& reason) { ClientSocketError(reason); },
                         [this] { ServerSocketClientConnect(); }, [this] { ServerSocketClientRead(); },
                         [this] { ClientSocketRead(); }, [this] { ServerSocketClientDisconnect(); }},
                        [this] { NovaIgra(); });
}

sq::net::Transport* TForm1::NetworkLink() { return net_->Link(); }

void TForm1::StartNetworkTransport() { net_->Start(ModalYes == 1); }

void TForm1::CloseNetwork() { net_->Close(); }

void TForm1::SendLastMove() { net_->SendLastMove(); }

void TForm1::Timer1Timer() {
  // An announcement (no "no" button) closes itself in a network game: no
  // sound, and ModalYes stays as the opening left it (0).
  if (game.NetworkGame != 0 && Form2.Made() && Form2->isVisible() && Form2->imgNo->isHidden()) {
    Form2->done(QDialog::Rejected);
  }
}

void TForm1::ClientSocketConnect() { net_->Connected(); }

void TForm1::ClientSocketError(const QString& reason) { net_->ConnectFailed(reason); }

void TForm1::ServerSocketClientConnect() { net_->PeerJoined(); }

void TForm1::ServerSocketClientRead() { net_->ReadPeerMessages(); }

void TForm1::ClientSocketRead() { net_->ReadPeerMessages(); }

// Board, scores and NetTurn stay; what the peer sent before it left is
// still played.
void TForm1::ServerSocketClientDisconnect() { net_->ReadPeerMessages(); }
