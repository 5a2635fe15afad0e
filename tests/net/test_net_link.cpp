// The transport over loopback: one peer at a time, whole messages however the
// bytes travel, failures reported.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <functional>
#include <string>
#include <vector>

#include "net/transport/net_link.h"

namespace sq::net {
namespace {

// Processes events while it waits, because the Qt sockets in these tests make progress only when
// the event loop runs. The condition is tested before the clock, so one that already holds returns
// true without processing an event.
bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

// A start message 1 becomes "S1" and the move {4, 4, 1, 0} becomes "M4410". The numbers are run
// together without a separator, which is readable as long as each is a single digit.
std::string Show(const Message& m) {
  if (m.kind == Message::Kind::Start) return "S" + std::to_string(m.first);
  std::string s = "M";
  for (Byte b : m.move) s += std::to_string(b);
  return s;
}

// Takes messages from the link until `count` have come.
std::vector<std::string> Collect(NetLink& link, std::size_t count, int ms = 5000) {
  std::vector<std::string> got;
  // The result of the wait is dropped on purpose: after a timeout the caller gets what did come,
  // and its comparison shows the difference. Each pass drains the link, so more than `count`
  // messages can be returned, and a surplus fails the comparison too.
  WaitUntil([&] {
    while (auto m = link.Next()) got.push_back(Show(*m));
    return got.size() >= count;
  }, ms);
  return got;
}

// A raw client standing in for the other program, on 127.0.0.1 or another
// loopback address standing in for another machine.
struct RawPeer {
  QTcpSocket socket;
  // The bind fixes the source address, which is how a test chooses the machine the peer seems to
  // be. Connected means only that the handshake is done; the link may not have taken the
  // connection yet, so tests go on to wait for HasPeer or PeerJoined.
  bool Connect(quint16 port, const char* from = "127.0.0.1") {
    if (!socket.bind(QHostAddress(QString::fromLatin1(from)))) return false;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return WaitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; });
  }
  // A socket that has not begun to connect is unconnected as well, so this proves something only
  // after a connection attempt.
  bool ClosedByTheLink() {
    return WaitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
  }
  void Send(std::vector<Byte> bytes) {
    socket.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    socket.flush();
  }
};

class Waiting : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    // Port 0 lets the system pick a free port, so the tests need no fixed one; the real number is
    // read back below.
    ASSERT_TRUE(link.Listen(0, &error)) << error.toStdString();
    port = link.ListeningPort();
    ASSERT_NE(port, 0);
  }
  NetLink link;
  quint16 port = 0;
};

TEST_F(Waiting, MessagesComeWholeHoweverTheBytesAreSplit) {
  QSignalSpy joined(&link, &NetLink::PeerJoined);
  RawPeer peer;
  ASSERT_TRUE(peer.Connect(port));
  ASSERT_TRUE(WaitUntil([&] { return joined.count() == 1; }));
  EXPECT_TRUE(link.HasPeer());

  // Byte by byte, each byte in its own segment.
  for (Byte b : {1, 4, 4, 1, 0}) {
    peer.Send({b});
    // Waiting until the byte has left the socket's buffer, then pausing, keeps Qt from joining it
    // with the next one.
    WaitUntil([&] { return peer.socket.bytesToWrite() == 0; });
    QThread::msleep(5);
  }
  EXPECT_EQ(Collect(link, 2), (std::vector<std::string>{"S1", "M4410"}));
  // Three moves in one write.
  peer.Send({0, 1, 2, 0, 1, 1, 1, 1, 8, 8, 4, 0});
  // Twelve bytes make three moves of four. The first two begin with 0 and 1 but are not start
  // messages, since this connection's start was already taken.
  EXPECT_EQ(Collect(link, 3), (std::vector<std::string>{"M0120", "M1111", "M8840"}));
  // Half a move stays until the rest arrives.
  peer.Send({3, 3});
  // Nothing can complete here, so this check takes its full 200 ms; hence the short limit.
  EXPECT_TRUE(Collect(link, 1, 200).empty());
  peer.Send({3, 1});
  EXPECT_EQ(Collect(link, 1), (std::vector<std::string>{"M3331"}));
}

TEST_F(Waiting, APeerFromAnotherAddressIsTurnedAway) {
  RawPeer first, second;
  ASSERT_TRUE(first.Connect(port));
  // The link must hold the first peer before the second one tries, or the order of arrival would
  // be open.
  ASSERT_TRUE(WaitUntil([&] { return link.HasPeer(); }));
  ASSERT_TRUE(second.socket.bind(QHostAddress(QStringLiteral("127.0.0.2"))));
  // Connected directly and not through Connect(), which could miss a connected state that ends at
  // once.
  second.socket.connectToHost(QHostAddress::LocalHost, port);
  EXPECT_TRUE(second.ClosedByTheLink()) << "the second connection is closed";
  second.Send({0, 4, 4, 1, 0});

  first.Send({0, 4, 4, 1, 0});
  EXPECT_EQ(Collect(link, 2), (std::vector<std::string>{"S0", "M4410"}))
      << "the first peer plays on, and only its bytes count";
  EXPECT_TRUE(link.HasPeer());
  EXPECT_EQ(first.socket.state(), QAbstractSocket::ConnectedState);
}

TEST_F(Waiting, ThePeerConnectingAgainReplacesItsOpenConnection) {
  QSignalSpy joined(&link, &NetLink::PeerJoined);
  RawPeer last, next;
  ASSERT_TRUE(last.Connect(port, "127.0.0.3"));
  last.Send({0, 4, 4, 1, 0});
  ASSERT_EQ(Collect(link, 2), (std::vector<std::string>{"S0", "M4410"}));
  // The next game's connection, while the last one is still open.
  ASSERT_TRUE(next.Connect(port, "127.0.0.3"));
  ASSERT_TRUE(WaitUntil([&] { return joined.count() == 2; }));
  EXPECT_TRUE(last.ClosedByTheLink()) << "the old connection is closed";
  next.Send({1, 2, 2, 2, 0});
  // The leading 1 is read as a start message. Had the old stream gone on, 1, 2, 2, 2 would have
  // come out as the move M1222.
  EXPECT_EQ(Collect(link, 2), (std::vector<std::string>{"S1", "M2220"}));
  EXPECT_TRUE(link.HasPeer());
  EXPECT_EQ(link.PeerHostAddress(), QHostAddress(QStringLiteral("127.0.0.3")));
}

TEST_F(Waiting, APeerThatReconnectsStartsAfresh) {
  QSignalSpy joined(&link, &NetLink::PeerJoined);
  auto first = std::make_unique<RawPeer>();
  ASSERT_TRUE(first->Connect(port));
  // If the leftover 4, 4, 1 survived the reconnect, the next five bytes would give M4411 and M2220
  // instead of S1 and M2220.
  first->Send({0, 4, 4, 1});  // a start message and three bytes of a move
  ASSERT_EQ(Collect(link, 1), (std::vector<std::string>{"S0"}));
  first->socket.close();
  first.reset();
  // The new connection may well be seen before the old one's close.
  RawPeer again;
  ASSERT_TRUE(again.Connect(port));
  // Counts the joins because HasPeer could still be true for the old connection.
  ASSERT_TRUE(WaitUntil([&] { return joined.count() == 2; }));
  again.Send({1, 2, 2, 2, 0});
  EXPECT_EQ(Collect(link, 2), (std::vector<std::string>{"S1", "M2220"}))
      << "the new connection begins with its own start message";
}

TEST_F(Waiting, BytesSentBeforeTheCloseAreStillHandedOut) {
  QSignalSpy closed(&link, &NetLink::PeerClosed);
  RawPeer peer;
  ASSERT_TRUE(peer.Connect(port));
  ASSERT_TRUE(WaitUntil([&] { return link.HasPeer(); }));
  peer.Send({0, 5, 5, 2, 0});
  peer.socket.disconnectFromHost();
  // Nothing is taken from the link before the close is reported, so the messages below are read
  // after the peer has gone.
  ASSERT_TRUE(WaitUntil([&] { return closed.count() == 1; }));
  EXPECT_FALSE(link.HasPeer());
  EXPECT_EQ(Collect(link, 2), (std::vector<std::string>{"S0", "M5520"}));
  EXPECT_FALSE(link.Send("x", 1)) << "nothing to send to";
}

TEST_F(Waiting, ListeningAgainOnTheSamePortKeepsThePeer) {
  RawPeer peer;
  ASSERT_TRUE(peer.Connect(port));
  ASSERT_TRUE(WaitUntil([&] { return link.HasPeer(); }));
  QString error;
  EXPECT_TRUE(link.Listen(port, &error));
  EXPECT_TRUE(link.HasPeer());
  // After a close the port is free at once.
  link.Close();
  EXPECT_TRUE(WaitUntil([&] { return peer.socket.state() == QAbstractSocket::UnconnectedState; }));
  // The link ended the connection itself, so the system may still keep the old one in TIME_WAIT on
  // this port; listening must work all the same.
  EXPECT_TRUE(link.Listen(port, &error)) << error.toStdString();
}

TEST(Link, APortInUseIsReported) {
  QTcpServer other;
  ASSERT_TRUE(other.listen(QHostAddress::AnyIPv4, 0));
  NetLink link;
  QString error;
  EXPECT_FALSE(link.Listen(other.serverPort(), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(link.role(), NetLink::Role::None);
}

TEST(Link, TwoLinksTalkBothWays) {
  NetLink waiting, connecting;
  QString error;
  ASSERT_TRUE(waiting.Listen(0, &error));
  QSignalSpy connected(&connecting, &NetLink::Connected);
  QSignalSpy arrived(&connecting, &NetLink::DataArrived);
  connecting.ConnectTo(0x7F000001, waiting.ListeningPort());
  // Each side learns of the connection in its own time, so both are waited for.
  ASSERT_TRUE(WaitUntil([&] { return connected.count() == 1 && waiting.HasPeer(); }));
  EXPECT_EQ(connecting.role(), NetLink::Role::Connecting);
  EXPECT_EQ(connecting.PeerHostAddress().toIPv4Address(), 0x7F000001u);

  const Byte start[] = {1}, move[] = {2, 3, 4, 0};
  EXPECT_TRUE(connecting.Send(start, 1));
  EXPECT_TRUE(connecting.Send(move, 4));
  EXPECT_EQ(Collect(waiting, 2), (std::vector<std::string>{"S1", "M2340"}));

  const Byte answer[] = {1, 1, 2, 0};
  EXPECT_TRUE(waiting.Send(answer, 4));
  EXPECT_EQ(Collect(connecting, 1), (std::vector<std::string>{"M1120"}))
      << "the waiting side sends no start message";
  // TCP may deliver the four bytes in one piece or several, so only a minimum is certain.
  EXPECT_GE(arrived.count(), 1);
}

TEST(Link, AFailedConnectionIsReportedWithItsReason) {
  quint16 closedPort;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    // The probe closes at the end of this block, which leaves a port number where nobody listens
    // and the connection is refused.
    closedPort = probe.serverPort();
  }
  NetLink link;
  QSignalSpy failed(&link, &NetLink::ConnectFailed);
  link.ConnectTo(0x7F000001, closedPort);
  ASSERT_TRUE(WaitUntil([&] { return failed.count() == 1; }));
  EXPECT_FALSE(failed.at(0).at(0).toString().isEmpty());
  EXPECT_FALSE(link.HasPeer());
  EXPECT_EQ(link.role(), NetLink::Role::None);
}

TEST(Link, AConnectionThatHangsTimesOut) {
  // A listener that never accepts, with room for one waiting connection:
  // once a first client fills it, further handshakes go unanswered.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  // The zeroed port makes bind choose a free one; getsockname then reads it back.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), len), 0);
  ASSERT_EQ(::listen(fd, 0), 0);
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  const quint16 port = ntohs(addr.sin_port);
  std::vector<std::unique_ptr<QTcpSocket>> fillers;
  for (int i = 0; i < 3; ++i) {
    fillers.push_back(std::make_unique<QTcpSocket>());
    fillers.back()->connectToHost(QHostAddress::LocalHost, port);
  }
  // A condition that never holds turns this into a 200 ms pause with events running, in which the
  // fillers start their handshakes.
  WaitUntil([] { return false; }, 200);

  NetLink link;
  link.SetConnectTimeout(300);
  QSignalSpy failed(&link, &NetLink::ConnectFailed);
  link.ConnectTo(0x7F000001, port);
  // Stops on either outcome, as some systems complete the handshake despite the full queue; that
  // case is skipped below.
  const bool done = WaitUntil([&] { return failed.count() == 1 || link.HasPeer(); });
  ::close(fd);
  ASSERT_TRUE(done);
  if (link.HasPeer()) GTEST_SKIP() << "the system answered the handshake anyway";
  EXPECT_EQ(failed.at(0).at(0).toString(), "Connection timed out");
}

}  // namespace
}  // namespace sq::net

int main(int argc, char** argv) {
  // Qt's sockets and event processing need the application object, so it exists before the first
  // test runs.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
