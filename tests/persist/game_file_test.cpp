// Reading and writing game files on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <filesystem>
#include <stdexcept>

#include "child_process.h"
#include "persist/game_file.h"
#include "temp_home.h"

namespace sq {
namespace {

using test::ReadBytes;
using test::WriteBytes;

class GameFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::TempHome() + "/games-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir_);
    chmod(dir_.c_str(), 0755);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  static QString Q(const std::string& s) { return QString::fromStdString(s); }

  static GameRecord Numbered() {
    GameRecord r;
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<Byte>(200 - i);
    return r;
  }

  std::string dir_;
};

TEST_F(GameFileTest, SaveWritesExactlyTheRecordAndReplacesAnOldFile) {
  WriteBytes(Path("old.sqg"), std::string(300, 'x'));
  ASSERT_TRUE(WriteGameFile(Q(Path("old.sqg")), Numbered()));
  const std::string bytes = ReadBytes(Path("old.sqg"));
  ASSERT_EQ(bytes.size(), 100u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 200);
  EXPECT_EQ(static_cast<unsigned char>(bytes[99]), 101);

  GameRecord read{};
  ASSERT_TRUE(ReadGameFile(Q(Path("old.sqg")), read));
  EXPECT_EQ(read, Numbered());
}

TEST_F(GameFileTest, FilesThatCannotBeOpenedOrCreated) {
  GameRecord record = Numbered();
  EXPECT_FALSE(ReadGameFile(Q(Path("missing.sqg")), record));
  EXPECT_FALSE(ReadGameFile(Q(dir_), record));  // a folder
  EXPECT_FALSE(WriteGameFile(Q(Path("no/such/folder/x.sqg")), record));
  EXPECT_FALSE(WriteGameFile(Q(dir_), record));
  EXPECT_EQ(record, Numbered());
}

TEST_F(GameFileTest, ShortFileIsAnErrorAndLeavesTheRecord) {
  WriteBytes(Path("short.sqg"), std::string(50, '\7'));
  GameRecord record = Numbered();
  try {
    ReadGameFile(Q(Path("short.sqg")), record);
    FAIL() << "a 50-byte file was loaded";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(Path("short.sqg")), std::string::npos) << e.what();
  }
  EXPECT_EQ(record, Numbered());
}

TEST_F(GameFileTest, LongFileGivesItsFirstHundredBytes) {
  std::string bytes(150, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
  WriteBytes(Path("long.sqg"), bytes);
  GameRecord record{};
  ASSERT_TRUE(ReadGameFile(Q(Path("long.sqg")), record));
  EXPECT_EQ(record[0], 0);
  EXPECT_EQ(record[99], 99);
}

TEST_F(GameFileTest, ReadOnlyScenarioLoads) {
  std::string bytes(100, '\0');
  bytes[0] = 5;
  WriteBytes(Path("scenario.sqg"), bytes);
  chmod(Path("scenario.sqg").c_str(), 0444);
  // Root may write any file, so the load runs as an unprivileged user there.
  const int result = test::InChild([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
    GameRecord record{};
    try {
      if (!ReadGameFile(Q(Path("scenario.sqg")), record)) return 1;
    } catch (...) {
      return 4;
    }
    return record[0] == 5 ? 0 : 2;
  });
  EXPECT_EQ(result, 0) << "1: not opened, 2: wrong bytes, 3: no user to run as, 4: error";
}

}  // namespace
}  // namespace sq
