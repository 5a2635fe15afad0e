// The network module: a NetLink behind the Transport interface, made by the
// function the module exports, beside the interface version it was built for.
#include <QHostAddress>
#include <QHostInfo>
#include <utility>

#include "net/transport.h"
#include "net/transport/net_link.h"

namespace sq::net {
namespace {

// The name a reverse lookup found, or nothing: the lookup answers with the
// address itself when no name is known.
QString PeerName(const QHostInfo& info, const QHostAddress& address) {
  if (info.error() != QHostInfo::NoError) return QString();
  const QString name = info.hostName();
  if (name.isEmpty() || QHostAddress(name) == address) return QString();
  return name;
}

Transport::Role RoleOf(NetLink::Role role) {
  switch (role) {
    case NetLink::Role::Waiting: return Transport::Role::Waiting;
    case NetLink::Role::Connecting: return Transport::Role::Connecting;
    case NetLink::Role::None: break;
  }
  return Transport::Role::None;
}

class LinkTransport final : public Transport {
 public:
  explicit LinkTransport(Events events) : events_(std::move(events)) {
    // The link is the context of these connections, so none outlives it.
    QObject::connect(&link_, &NetLink::Connected, &link_, [this] { Fire(events_.connected); });
    QObject::connect(&link_, &NetLink::ConnectFailed, &link_, [this](const QString& reason) {
      if (events_.connectFailed) events_.connectFailed(reason);
    });
    QObject::connect(&link_, &NetLink::PeerJoined, &link_, [this] { Fire(events_.peerJoined); });
    QObject::connect(&link_, &NetLink::DataArrived, &link_, [this] { Fire(events_.dataArrived); });
    QObject::connect(&link_, &NetLink::PeerClosed, &link_, [this] { Fire(events_.peerClosed); });
  }

  Role role() const override { return RoleOf(link_.role()); }
  bool Listen(quint16 port, QString* error) override { return link_.Listen(port, error); }
  quint16 ListeningPort() const override { return link_.ListeningPort(); }
  void ConnectTo(quint32 ipv4, quint16 port) override { link_.ConnectTo(ipv4, port); }
  void SetConnectTimeout(int milliseconds) override { link_.SetConnectTimeout(milliseconds); }
  void Close() override { link_.Close(); }
  void DropPeer() override { link_.DropPeer(); }
  bool HasPeer() const override { return link_.HasPeer(); }
  bool Send(const void* data, std::size_t size) override { return link_.Send(data, size); }
  std::optional<Message> Next() override { return link_.Next(); }

  void LookUpPeerName(QObject* context, std::function<void(const QString&)> done) override {
    const QHostAddress address = link_.PeerHostAddress();
    QHostInfo::lookupHost(address.toString(), context,
                          [address, done = std::move(done)](const QHostInfo& info) {
                            done(PeerName(info, address));
                          });
  }

 private:
  static void Fire(const std::function<void()>& event) {
    if (event) event();
  }

  Events events_;
  NetLink link_;
};

}  // namespace
}  // namespace sq::net

extern "C" Q_DECL_EXPORT int squarrel_transport_version() { return sq::net::kTransportVersion; }
extern "C" Q_DECL_EXPORT sq::net::Transport* squarrel_new_transport(sq::net::Transport::Events events) {
  return new sq::net::LinkTransport(std::move(events));
}
