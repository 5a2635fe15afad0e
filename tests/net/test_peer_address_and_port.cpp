// The peer's address from the new-game dialog and the port from sq.ini.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "net/net_messages.h"
#include "net/network_port.h"
#include "net/peer_address.h"

namespace sq::net {
namespace {

TEST(PeerAddress, DottedQuads) {
  struct Case {
    std::string text;
    std::optional<std::uint32_t> address;
  } cases[] = {
      {"127.0.0.1", 0x7F000001},
      {"192.168.1.20", 0xC0A80114},
      {"010.000.000.255", 0x0A0000FF},  // the mask's three places, decimal
      {"0.0.0.0", 0},
      {"...", std::nullopt},  // the untouched field
      {"", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1.2.3.4.", std::nullopt},
      {"1.2.3.4.5", std::nullopt},
      {"1.2.3.256", std::nullopt},
      {"1.2.3.0004", std::nullopt},
      {"1..3.4", std::nullopt},
      {"1.2.3.4 ", std::nullopt},
      {"a.b.c.d", std::nullopt},
      {"-1.2.3.4", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDottedAddress(c.text), c.address) << c.text;
}

// The whole text has to be a number from 1 to 65535, with blanks around it allowed. 0x1388 is 4096
// + 768 + 128 + 8 = 5000. One past the range, 65536, gives the default and must not wrap to 0.
TEST(NetworkPort, KeyText) {
  struct Case {
    const char* text;
    std::uint16_t port;
  } cases[] = {
      {nullptr, kDefaultPort}, {"", kDefaultPort},     {"5000", 5000},
      {" 5000 ", 5000},        {"0x1388", 5000},       {"0X1388", 5000},
      {"65535", 65535},        {"65536", kDefaultPort}, {"0", kDefaultPort},
      {"-1", kDefaultPort},    {"50a", kDefaultPort},   {"0x", kDefaultPort},
      {"0xg1", kDefaultPort},  {"99999999999999999999", kDefaultPort},
  };
  // A null pointer must not be streamed as text, so the message names that case itself.
  for (const Case& c : cases) EXPECT_EQ(PortFromText(c.text), c.port) << (c.text ? c.text : "(none)");
}

class PortFile : public ::testing::Test {
 protected:
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                               ("sq-port-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  // Built from dir_, so it has to stay declared after it.
  std::string ini_ = (dir_ / "sq.ini").string();
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // next read. Each call replaces the former content.
  void Write(const std::string& text) { std::ofstream(ini_, std::ios::binary) << text; }
};

TEST_F(PortFile, ReadFromTheNetworkSection) {
  // 0xBEEF is 48879, which would turn negative in a signed 16-bit number.
  Write("[Options]\nHints=1\nSound=0\n[Network]\nPort=0xBEEF\n");
  EXPECT_EQ(ReadNetworkPort(ini_), 0xBEEF);
}

TEST_F(PortFile, DefaultWithoutFileSectionOrKey) {
  // Nothing has been written yet, so this is the case without a file.
  EXPECT_EQ(ReadNetworkPort(ini_), kDefaultPort);
  Write("[Options]\nPort=5000\n");  // the key in another section does not count
  EXPECT_EQ(ReadNetworkPort(ini_), kDefaultPort);
  Write("[Network]\nPort=not a port\n");
  EXPECT_EQ(ReadNetworkPort(ini_), kDefaultPort);
}

TEST_F(PortFile, AFolderNamedLikeTheFileGivesTheDefault) {
  // The path exists but cannot be read as a file, which must end in the default and not in an
  // exception.
  std::filesystem::create_directories(ini_);
  EXPECT_EQ(ReadNetworkPort(ini_), kDefaultPort);
}

TEST_F(PortFile, ReadingLeavesTheFileAsItWas) {
  const std::string text = "; comment\n[Options]\nHints=1\n\n[Network]\nPort=6000\nOther=x\n";
  Write(text);
  EXPECT_EQ(ReadNetworkPort(ini_), 6000);
  // Read back in binary, so a lost comment, blank line or foreign key, or a changed line end,
  // would show.
  std::ifstream in(ini_, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
}

}  // namespace
}  // namespace sq::net
