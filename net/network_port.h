// The TCP port of a network game, kept in the options file.
#pragma once

#include <cstdint>
#include <string>

namespace sq::net {

// "Port" in section "Network" of the options file at iniPath. The value is
// decimal, or hexadecimal after a leading "0x"; a missing file or key, a
// text that is not a number, and a number outside 1..65535 give the default
// port. The file is only read.
std::uint16_t ReadNetworkPort(const std::string& iniPath);

// The same rule on the key's text alone.
std::uint16_t PortFromText(const char* text);

}  // namespace sq::net
