// The transport under a network game. The waiting side listens and serves
// one peer at a time: a new connection from the peer's address replaces the
// open one, any other is refused. The connecting side opens one connection. Whatever
// arrives is cut into whole messages by a MessageFramer of that connection.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <memory>
#include <optional>

#include "net/message_framer.h"
#include "net/net_messages.h"

class QTcpServer;
class QTcpSocket;

namespace sq::net {

class NetLink : public QObject {
  Q_OBJECT

 public:
  enum class Role { None, Waiting, Connecting };

  explicit NetLink(QObject* parent = nullptr);
  ~NetLink() override;

  Role role() const { return role_; }

  // Waiting side: listens on every IPv4 address of this machine. A listener
  // already open on the same port stays, with its peer; anything else open is
  // closed first. False, with the reason, when the port cannot be opened.
  bool Listen(quint16 port, QString* error);
  quint16 ListeningPort() const;

  // Connecting side: closes what is open, then connects; Connected or
  // ConnectFailed follows. A connection not made within the time limit fails.
  void ConnectTo(quint32 ipv4, quint16 port);
  void SetConnectTimeout(int milliseconds) { connectTimeoutMs_ = milliseconds; }

  // Closes the listener and the connection.
  void Close();
  // Closes the connection only; the waiting side goes on listening.
  void DropPeer();

  // A connection to the peer is open.
  bool HasPeer() const;
  QHostAddress PeerHostAddress() const;

  // Sends bytes to the peer; false when there is no open connection.
  bool Send(const void* data, std::size_t size);

  // The next whole message from the peer, after taking in what has arrived.
  // Bytes that came before the peer hung up are still handed out.
  std::optional<Message> Next();

 signals:
  void Connected();                      // connecting side: the connection is made
  void ConnectFailed(const QString& reason);
  void PeerJoined();                     // waiting side: a peer was accepted
  void DataArrived();                    // new bytes from the peer
  void PeerClosed();                     // the peer's connection closed

 private:
  void OnNewConnection();
  void OnConnected();
  void OnSocketError();
  void OnDisconnected();
  void OnConnectTimeout();
  void Adopt(QTcpSocket* socket, MessageFramer::Stream stream);
  void ReleasePeer();
  bool PeerHungUp() const;

  Role role_ = Role::None;
  QTcpServer* server_ = nullptr;
  QPointer<QTcpSocket> peer_;
  bool connecting_ = false;
  std::unique_ptr<MessageFramer> framer_;
  QTimer connectTimer_;
  int connectTimeoutMs_ = 10000;
};

}  // namespace sq::net
