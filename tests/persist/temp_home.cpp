/*
 * Builds one temporary home per test process and points HOME and the XDG variables at it. The
 * first call to TempHome does the work, and later calls return the same path. A gtest environment
 * registered during static initialisation makes sure of a call before the first test and removes
 * the folder after the last.
 */
#include "temp_home.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace sq::test {
namespace {

class TempHomeEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { TempHome(); }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(TempHome(), ignored);
  }
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TempHomeEnvironment);

}  // namespace

const std::string& TempHome() {
  static const std::string home = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "sq-home-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) std::abort();
    chmod(pattern.c_str(), 0755);  // a test may run a step as another user
    for (const char* dir : {"data", "config", "cache", "state", "runtime", "dirs", "cdirs"})
      std::filesystem::create_directories(pattern + "/" + dir);
    // The XDG rules require a runtime folder that its owner alone can enter.
    chmod((pattern + "/runtime").c_str(), 0700);
    setenv("HOME", pattern.c_str(), 1);
    setenv("XDG_DATA_HOME", (pattern + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (pattern + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (pattern + "/cache").c_str(), 1);
    setenv("XDG_STATE_HOME", (pattern + "/state").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (pattern + "/runtime").c_str(), 1);
    setenv("XDG_DATA_DIRS", (pattern + "/dirs").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (pattern + "/cdirs").c_str(), 1);
    return pattern;
  }();
  return home;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace sq::test
