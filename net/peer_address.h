// The peer's address as typed in the new-game dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sq::net {

// "a.b.c.d" with four groups of one to three decimal digits, each 0..255
// (leading zeros read as decimal: "010" is 10). The IPv4 address in host
// order, or nothing when the text is not such an address ("..." when the
// field was left empty, a missing group, a group over 255).
std::optional<std::uint32_t> ParseDottedAddress(const std::string& text);

}  // namespace sq::net
