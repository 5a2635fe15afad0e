// The two messages that pass between two copies of the program, and the port.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sq::net {

using Byte = std::uint8_t;

// The waiting side listens here unless sq.ini says otherwise.
inline constexpr std::uint16_t kDefaultPort = 47171;

// Start message: one byte, the connecting side's FirstPlayer (0 = the
// connecting side moves first, 1 = the waiting side does).
inline constexpr std::size_t kStartMessageSize = 1;

// Move message: X, Y, Side, Again - the layout of LastMove.
inline constexpr std::size_t kMoveMessageSize = 4;
using MoveBytes = std::array<Byte, kMoveMessageSize>;

struct Message {
  enum class Kind { Start, Move };
  Kind kind = Kind::Move;
  Byte first = 0;    // Start: who moves first
  MoveBytes move{};  // Move: X, Y, Side, Again
};

}  // namespace sq::net
