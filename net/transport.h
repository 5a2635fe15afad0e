// What a network game needs of its transport. The transport itself (Qt
// Network's sockets) lives in the network module, loaded at the first network
// game, so this header names no socket type.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <optional>

#include "net/net_messages.h"

namespace sq::net {

class Transport {
 public:
  enum class Role { None, Waiting, Connecting };

  // Called on the thread of the event loop, like the signals of a QObject.
  struct Events {
    std::function<void()> connected;  // connecting side: the connection is made
    std::function<void(const QString& reason)> connectFailed;
    std::function<void()> peerJoined;   // waiting side: a peer was accepted
    std::function<void()> dataArrived;  // new bytes from the peer
    std::function<void()> peerClosed;   // the peer's connection closed
  };

  virtual ~Transport() = default;

  virtual Role role() const = 0;
  // Waiting side: false, with the reason, when the port cannot be opened.
  virtual bool Listen(quint16 port, QString* error) = 0;
  virtual quint16 ListeningPort() const = 0;
  // Connecting side: connected or connectFailed follows.
  virtual void ConnectTo(quint32 ipv4, quint16 port) = 0;
  virtual void SetConnectTimeout(int milliseconds) = 0;
  // Closes the listener and the connection.
  virtual void Close() = 0;
  // Closes the connection only; the waiting side goes on listening.
  virtual void DropPeer() = 0;
  virtual bool HasPeer() const = 0;
  // False when there is no open connection.
  virtual bool Send(const void* data, std::size_t size) = 0;
  // The next whole message from the peer.
  virtual std::optional<Message> Next() = 0;
  // Looks up the connected peer's host name in the background and hands it
  // to done (empty when no name is known), unless context is gone by then.
  virtual void LookUpPeerName(QObject* context, std::function<void(const QString& name)> done) = 0;
};

// The function the network module exports under this name.
using NewTransportFunction = Transport* (*)(Transport::Events events);
inline constexpr char kNewTransportSymbol[] = "squarrel_new_transport";

// The module also exports `int squarrel_transport_version()`, giving the
// version below as it was built; the program refuses a module of another
// one. Count it up with every change to Transport, its Events or the function
// above.
inline constexpr char kTransportVersionSymbol[] = "squarrel_transport_version";
inline constexpr int kTransportVersion = 1;

}  // namespace sq::net
