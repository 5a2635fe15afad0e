// The network game's session: the connection to the peer (the network
// module's transport, loaded at the first use), the peer's messages applied
// to the game, and when they may be: they wait while a step that may open a
// dialog runs and while a dialog of the player's is open. Each connection
// counts a serial, so a late answer for one given up since is dropped.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "net/transport.h"
#include "ui/window/peer_message_hold.h"

class QWidget;
namespace sq {
class Game;
}  // namespace sq

class NetSession : public QObject {
 public:
  // The window's socket handlers, which the transport's events call.
  struct Handlers {
    std::function<void()> connected;
    std::function<void(const QString& reason)> connectFailed;
    std::function<void()> peerJoined;
    std::function<void()> waitingRead;     // bytes arrived on the waiting side
    std::function<void()> connectingRead;  // and on the connecting side
    std::function<void()> peerClosed;
  };
  // Makes the transport; the program loads it from the network module.
  using MakeLink = std::function<sq::net::Transport*(sq::net::Transport::Events events)>;
  static sq::net::Transport* LoadNetworkModule(sq::net::Transport::Events events);

  // `newGame` starts a game once the peers meet; the dialogs of `window`
  // hold the peer's messages.
  NetSession(QWidget* window, sq::Game& game, Handlers handlers, std::function<void()> newGame,
             MakeLink makeLink = LoadNetworkModule);
  ~NetSession() override;

  // The transport, made at its first use; throws when it cannot be.
  sq::net::Transport* Link();
  // After the new-game dialog with a network opponent, `confirmed` or not.
  void Start(bool confirmed);
  void Close();
  // An accepted local line, once the peer's game has started.
  void SendLastMove();

  // What the socket handlers do.
  void Connected();                                      // connecting side: connected
  [[noreturn]] void ConnectFailed(const QString& reason);  // connecting side: it failed
  void PeerJoined();                                     // waiting side: a peer joined
  void ReadPeerMessages();                               // bytes arrived, or the peer left

 private:
  void ConnectedTo(const QString& hostName, unsigned serial);
  bool HandlePeerMessage(const sq::net::Message& message);
  void RejectPeer(const std::string& why);
  // Goes on with what waited for the player's dialogs to close.
  void AfterPlayerDialog();
  bool PlayerDialogOpen() const;

  QWidget* window_;
  sq::Game& game_;
  Handlers handlers_;
  std::function<void()> newGame_;
  MakeLink makeLink_;
  sq::PeerMessageHold hold_{[this] { return PlayerDialogOpen(); }};
  std::unique_ptr<sq::net::Transport> link_;
  bool gameOn_ = false;  // a game has started on the open connection
  unsigned serial_ = 0;  // counts connections, so a late lookup is dropped
};
