#include "net/peer_address.h"

namespace sq::net {

std::optional<std::uint32_t> ParseDottedAddress(const std::string& text) {
  std::uint32_t address = 0;
  int groups = 0;
  std::size_t i = 0;
  while (true) {
    int digits = 0;
    unsigned value = 0;
    // Takes up to four digits, one more than allowed, so that "0001" fails on its digit count.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 4) {
      value = value * 10 + static_cast<unsigned>(text[i] - '0');
      ++digits;
      ++i;
    }
    if (digits == 0 || digits > 3 || value > 255) return std::nullopt;
    address = (address << 8) | value;
    ++groups;
    if (groups == 4) break;
    if (i >= text.size() || text[i] != '.') return std::nullopt;
    ++i;
  }
  if (i != text.size()) return std::nullopt;
  return address;
}

}  // namespace sq::net
