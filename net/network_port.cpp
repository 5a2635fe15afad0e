/*
 * Turns the text of one options key into a port number, with every failing step ending in
 * kDefaultPort, so a caller gets a usable number and no error to handle.
 */
#include "net/network_port.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "net/net_messages.h"

namespace sq::net {

std::uint16_t PortFromText(const char* text) {
  if (text == nullptr) return kDefaultPort;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  std::size_t len = std::strlen(text);
  while (len > 0 && std::isspace(static_cast<unsigned char>(text[len - 1]))) --len;

  int base = 10;
  std::size_t i = 0;
  // The prefix counts only with something after it: a bare "0x" stays decimal and is refused at
  // the x.
  if (len > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    i = 2;
  }
  if (i == len) return kDefaultPort;
  unsigned long value = 0;
  for (; i < len; ++i) {
    const int c = static_cast<unsigned char>(text[i]);
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && std::isxdigit(c)) {
      digit = std::tolower(c) - 'a' + 10;
    } else {
      return kDefaultPort;
    }
    value = value * base + digit;
    // Checked after each digit, so value is at most 65535 before the next multiplication and
    // cannot overflow: "65536" goes from 6553 to 65536 and is refused there.
    if (value > 65535) return kDefaultPort;
  }
  if (value == 0) return kDefaultPort;
  return static_cast<std::uint16_t>(value);
}

std::uint16_t ReadNetworkPort(const std::string& iniPath) {
  // Read the text ourselves: SimpleIni's own file loading trusts the size a
  // seek reports, which is garbage for a folder named sq.ini.
  std::error_code error;
  if (!std::filesystem::is_regular_file(iniPath, error)) return kDefaultPort;
  std::ifstream file(iniPath, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!file && !file.eof()) return kDefaultPort;
  CSimpleIniA ini;
  if (ini.LoadData(text.data(), text.size()) < 0) return kDefaultPort;
  // A missing key comes back as the null default, which PortFromText turns into the default port.
  return PortFromText(ini.GetValue("Network", "Port", nullptr));
}

}  // namespace sq::net
