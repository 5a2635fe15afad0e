/*
 * Queues raw bytes as they arrive and hands back at most one whole message per call, so a caller
 * drains it by calling Next until nothing comes back.
 */
#include "net/message_framer.h"

namespace sq::net {

void MessageFramer::Feed(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const Byte*>(data);
  buffer_.insert(buffer_.end(), bytes, bytes + size);
}

std::optional<Message> MessageFramer::Next() {
  Message m;
  if (stream_ == Stream::FromConnectingSide && !startTaken_) {
    if (buffer_.empty()) return std::nullopt;
    m.kind = Message::Kind::Start;
    m.first = buffer_.front();
    buffer_.pop_front();
    startTaken_ = true;
    return m;
  }
  // With 3 bytes queued nothing is taken out, so a later Feed can complete the move.
  if (buffer_.size() < kMoveMessageSize) return std::nullopt;
  m.kind = Message::Kind::Move;
  for (Byte& b : m.move) {
    b = buffer_.front();
    buffer_.pop_front();
  }
  return m;
}

}  // namespace sq::net
