// Cuts one connection's byte stream back into whole messages.
//
// The messages carry no header or length, so the rule rests on who sends
// what and when:
//   - the connecting side sends a start message exactly once per connection,
//     as the very first byte, right after the connection is made; a new game
//     from the connecting side opens a new connection;
//   - everything after that first byte, and everything the waiting side
//     sends, is a sequence of 4-byte move messages.
// So on the stream from the connecting side the first byte is the start
// message and every later message boundary starts a move; on the stream from
// the waiting side every boundary starts a move. How the bytes were split or
// joined on the way makes no difference.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "net/net_messages.h"

namespace sq::net {

class MessageFramer {
 public:
  enum class Stream {
    FromConnectingSide,  // a start byte, then moves (read by the waiting side)
    FromWaitingSide,     // moves only (read by the connecting side)
  };

  explicit MessageFramer(Stream stream) : stream_(stream) {}

  void Feed(const void* data, std::size_t size);

  // The next whole message, or nothing while its bytes are still on the way.
  std::optional<Message> Next();

  // Bytes received that do not form a whole message yet.
  std::size_t Pending() const { return buffer_.size(); }

 private:
  Stream stream_;
  bool startTaken_ = false;
  std::deque<Byte> buffer_;
};

}  // namespace sq::net
