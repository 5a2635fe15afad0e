// Cutting a byte stream back into the start and move messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/message_framer.h"

namespace sq::net {
namespace {

using Bytes = std::vector<Byte>;
using Stream = MessageFramer::Stream;

// Messages as text: "S0" for a start message, "M1234" for a move.
std::string Show(const Message& m) {
  if (m.kind == Message::Kind::Start) return "S" + std::to_string(m.first);
  std::string s = "M";
  for (Byte b : m.move) s += std::to_string(b);
  return s;
}

// Feeds the chunks one by one, taking out every whole message after each.
std::vector<std::string> Frame(Stream stream, const std::vector<Bytes>& chunks, MessageFramer* out = nullptr) {
  MessageFramer framer(stream);
  std::vector<std::string> got;
  for (const Bytes& chunk : chunks) {
    framer.Feed(chunk.data(), chunk.size());
    while (auto m = framer.Next()) got.push_back(Show(*m));
  }
  if (out) *out = framer;
  return got;
}

std::vector<Bytes> OneByOne(const Bytes& all) {
  std::vector<Bytes> chunks;
  for (Byte b : all) chunks.push_back({b});
  return chunks;
}

// A start message 0, then two moves whose first bytes (0 and 1) look like
// start messages themselves.
const Bytes kGame = {0, 0, 1, 2, 0, 1, 3, 4, 1};

TEST(MessageFramer, SameMessagesHoweverTheBytesArrive) {
  const std::vector<std::string> expected = {"S0", "M0120", "M1341"};
  struct Case {
    const char* name;
    std::vector<Bytes> chunks;
  } cases[] = {
      {"one message per chunk", {{0}, {0, 1, 2, 0}, {1, 3, 4, 1}}},
      {"byte by byte", OneByOne(kGame)},
      {"all joined", {kGame}},
      {"start joined to half a move", {{0, 0, 1}, {2, 0, 1, 3}, {4, 1}}},
      {"with empty chunks", {{}, {0, 0}, {}, {1, 2, 0, 1, 3, 4}, {1}, {}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Frame(Stream::FromConnectingSide, c.chunks), expected) << c.name;
  }
}

TEST(MessageFramer, OnlyTheFirstByteOfAConnectionIsAStartMessage) {
  // A lone byte later in the stream is the beginning of a move, not a new
  // start message: it waits for the three bytes that complete it.
  MessageFramer framer(Stream::FromConnectingSide);
  const Bytes first = {1, 1};
  framer.Feed(first.data(), first.size());
  ASSERT_EQ(Show(*framer.Next()), "S1");
  EXPECT_FALSE(framer.Next().has_value());
  EXPECT_EQ(framer.Pending(), 1u);
  const Bytes rest = {2, 3, 0};
  framer.Feed(rest.data(), rest.size());
  EXPECT_EQ(Show(*framer.Next()), "M1230");
  EXPECT_EQ(framer.Pending(), 0u);
}

TEST(MessageFramer, TheWaitingSideSendsMovesOnly) {
  EXPECT_EQ(Frame(Stream::FromWaitingSide, OneByOne({0, 1, 2, 0, 8, 8, 4, 1})),
            (std::vector<std::string>{"M0120", "M8841"}));
  EXPECT_EQ(Frame(Stream::FromWaitingSide, {{1}}), std::vector<std::string>{});
}

TEST(MessageFramer, AnIncompleteMoveIsKeptUntilItsLastByte) {
  MessageFramer framer(Stream::FromWaitingSide);
  EXPECT_TRUE(Frame(Stream::FromWaitingSide, {{4, 4, 1}}, &framer).empty());
  EXPECT_EQ(framer.Pending(), 3u);
}

}  // namespace
}  // namespace sq::net
