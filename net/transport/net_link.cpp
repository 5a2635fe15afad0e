/*
 * Runs the single peer connection of a game over Qt sockets, for either side. An accepted socket
 * and an outgoing one both end up in Adopt, which gives each a fresh framer; Next then pulls the
 * socket's bytes through that framer. Every teardown passes through ReleasePeer, which forgets the
 * socket before closing it. The framer is dropped separately, so messages received before a
 * hang-up can still be read.
 */
#include "net/transport/net_link.h"

#include <sys/socket.h>
#include <sys/types.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <cerrno>

namespace sq::net {
namespace {

// IPv4 addresses, also when one of them comes mapped into IPv6.
bool SameHost(const QHostAddress& a, const QHostAddress& b) {
  return a.isEqual(b, QHostAddress::ConvertV4MappedToIPv4);
}

}  // namespace

NetLink::NetLink(QObject* parent) : QObject(parent) {
  connectTimer_.setSingleShot(true);
  connect(&connectTimer_, &QTimer::timeout, this, &NetLink::OnConnectTimeout);
}

NetLink::~NetLink() { Close(); }

bool NetLink::Listen(quint16 port, QString* error) {
  if (role_ == Role::Waiting && server_ && server_->isListening() && server_->serverPort() == port) {
    return true;
  }
  Close();
  server_ = new QTcpServer(this);
  connect(server_, &QTcpServer::newConnection, this, &NetLink::OnNewConnection);
  if (!server_->listen(QHostAddress::AnyIPv4, port)) {
    if (error) *error = server_->errorString();
    delete server_;
    server_ = nullptr;
    return false;
  }
  role_ = Role::Waiting;
  return true;
}

quint16 NetLink::ListeningPort() const {
  return server_ && server_->isListening() ? server_->serverPort() : 0;
}

void NetLink::ConnectTo(quint32 ipv4, quint16 port) {
  Close();
  role_ = Role::Connecting;
  auto* socket = new QTcpSocket(this);
  // The socket becomes peer_ before any connection exists; until OnConnected, connecting_ keeps
  // HasPeer, Send and Next from using it.
  peer_ = socket;
  connecting_ = true;
  connect(socket, &QTcpSocket::connected, this, &NetLink::OnConnected);
  connect(socket, &QTcpSocket::errorOccurred, this, &NetLink::OnSocketError);
  connectTimer_.start(connectTimeoutMs_);
  socket->connectToHost(QHostAddress(ipv4), port);
}

void NetLink::Close() {
  ReleasePeer();
  framer_.reset();
  if (server_) {
    server_->disconnect(this);
    server_->close();  // frees the port at once
    server_->deleteLater();
    server_ = nullptr;
  }
  role_ = Role::None;
}

void NetLink::DropPeer() {
  ReleasePeer();
  framer_.reset();
}

bool NetLink::HasPeer() const {
  return peer_ && !connecting_ && peer_->state() == QAbstractSocket::ConnectedState;
}

QHostAddress NetLink::PeerHostAddress() const {
  return peer_ ? peer_->peerAddress() : QHostAddress();
}

bool NetLink::Send(const void* data, std::size_t size) {
  if (!HasPeer()) return false;
  const auto n = static_cast<qint64>(size);
  return peer_->write(static_cast<const char*>(data), n) == n;
}

std::optional<Message> NetLink::Next() {
  // Close and DropPeer discard the framer, so unread messages go with it; after OnDisconnected it
  // remains and goes on serving what was received.
  if (!framer_) return std::nullopt;
  if (peer_ && !connecting_) {
    const QByteArray bytes = peer_->readAll();
    framer_->Feed(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  return framer_->Next();
}

void NetLink::OnNewConnection() {
  // server_ is tested on each round because a PeerJoined handler may call Close, which sets it to
  // null.
  while (server_ && server_->hasPendingConnections()) {
    QTcpSocket* socket = server_->nextPendingConnection();
    if (peer_ && !PeerHungUp() && !SameHost(socket->peerAddress(), peer_->peerAddress())) {
      // One peer at a time: a program elsewhere cannot join or take over.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // The peer connects again for its next game, maybe before its last
    // connection is closed or that closing has been handled: the new
    // connection replaces the old one.
    ReleasePeer();
    Adopt(socket, MessageFramer::Stream::FromConnectingSide);
    emit PeerJoined();
  }
}

void NetLink::OnConnected() {
  connectTimer_.stop();
  connecting_ = false;
  Adopt(peer_, MessageFramer::Stream::FromWaitingSide);
  emit Connected();
}

void NetLink::OnSocketError() {
  auto* socket = qobject_cast<QTcpSocket*>(sender());
  // Ignores an error from a socket that has already been replaced.
  if (!socket || socket != peer_) return;
  if (connecting_) {
    // The text is copied first, since ReleasePeer aborts the socket and lets go of it.
    const QString reason = socket->errorString();
    ReleasePeer();
    role_ = Role::None;
    emit ConnectFailed(reason);
    return;
  }
  // An error that leaves the socket connected or closing does not end the peer here; the
  // disconnected signal does that. OnDisconnected clears peer_ and cuts the signals, so PeerClosed
  // is emitted once per connection.
  if (socket->state() == QAbstractSocket::UnconnectedState) OnDisconnected();
}

void NetLink::OnDisconnected() {
  if (!peer_ || connecting_) return;
  if (framer_) {
    // Moves the last bytes into the framer while the socket is still reachable; Next cannot read
    // them from it after the release.
    const QByteArray rest = peer_->readAll();
    framer_->Feed(rest.constData(), static_cast<std::size_t>(rest.size()));
  }
  ReleasePeer();
  // Emitted last, so a handler sees HasPeer as false and can open a new connection without this
  // method tearing it down.
  emit PeerClosed();
}

void NetLink::OnConnectTimeout() {
  if (!connecting_) return;
  ReleasePeer();
  role_ = Role::None;
  emit ConnectFailed(tr("Connection timed out"));
}

void NetLink::Adopt(QTcpSocket* socket, MessageFramer::Stream stream) {
  socket->setParent(this);
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);  // moves go out at once
  // While a dialog holds the messages back, a flooding peer is slowed down
  // by TCP instead of filling memory.
  socket->setReadBufferSize(4096);
  peer_ = socket;
  // A new framer drops any partial message of the previous connection and, on the waiting side,
  // expects a start byte again.
  framer_ = std::make_unique<MessageFramer>(stream);
  // An outgoing socket still carries the connections made in ConnectTo; without this,
  // OnSocketError would run twice for each error.
  socket->disconnect(this);
  connect(socket, &QTcpSocket::errorOccurred, this, &NetLink::OnSocketError);
  connect(socket, &QTcpSocket::disconnected, this, &NetLink::OnDisconnected);
  connect(socket, &QTcpSocket::readyRead, this, &NetLink::DataArrived);
}

void NetLink::ReleasePeer() {
  connectTimer_.stop();
  connecting_ = false;
  if (!peer_) return;
  QTcpSocket* socket = peer_;
  // Cleared, and the signals cut, before the socket is closed: closing or aborting can emit
  // signals at once, which would otherwise re-enter OnDisconnected and report a close that this
  // side made.
  peer_ = nullptr;
  socket->disconnect(this);
  if (socket->state() == QAbstractSocket::ConnectedState) {
    socket->flush();  // what was sent still goes out before the close
    socket->close();
  } else {
    socket->abort();
  }
  socket->deleteLater();
}

// Asks the system directly, because Qt's socket state changes only once the event loop has handled
// the close. The peek leaves the byte in place for the real read and does not block. Waiting data
// or EAGAIN means the peer still counts as connected, so unread bytes hide a close behind them.
bool NetLink::PeerHungUp() const {
  if (!peer_ || peer_->state() != QAbstractSocket::ConnectedState) return true;
  const qintptr fd = peer_->socketDescriptor();
  if (fd < 0) return true;
  char byte;
  const ssize_t n = ::recv(static_cast<int>(fd), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  if (n == 0) return true;  // the peer's end has closed
  return n < 0 && errno != EAGAIN && errno != EWOULDBLOCK;
}

}  // namespace sq::net
