// Reading and writing the top-ten file on disk.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QString>
#include <csignal>
#include <filesystem>
#include <random>

#include "child_process.h"
#include "persist/top10_file.h"
#include "persist/top10_text.h"
#include "temp_home.h"

namespace sq {
namespace {

using test::ReadBytes;
using test::WriteBytes;

class Top10FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::TempHome() + "/top10-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir_);
    path_ = dir_ + "/top10.dat";
  }
  QString Q() const { return QString::fromStdString(path_); }
  std::string dir_, path_;
};

TEST_F(Top10FileTest, MissingFileGivesNothing) { EXPECT_FALSE(ReadTop10File(Q())); }

TEST_F(Top10FileTest, WrittenTableReadsBack) {
  Top10Table table = DefaultTop10();
  table[0] = "\xC9lodie";  // Latin-1 bytes as they stand
  WriteTop10File(Q(), table);
  EXPECT_EQ(ReadBytes(path_), FormatTop10(table));
  EXPECT_EQ(ReadTop10File(Q()), table);
  // Nothing but the table is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(Top10FileTest, AFailedWriteLeavesTheOldTableWhole) {
  WriteTop10File(Q(), DefaultTop10());
  const std::string before = ReadBytes(path_);

  Top10Table other = DefaultTop10();
  other[0] = std::string(4000, 'Z');
  // A file-size limit makes the write fail part-way, as a full disk would.
  const int result = test::InChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64, 64};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    try {
      WriteTop10File(Q(), other);
    } catch (const std::runtime_error& e) {
      return std::string(e.what()).find(path_) != std::string::npos ? 0 : 2;
    }
    return 1;
  });
  EXPECT_EQ(result, 0) << "1: no error, 2: error without the file name, 3: no limit";
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(Top10FileTest, AFileThatCannotBeWrittenIsAnError) {
  const std::string blocker = dir_ + "/file";
  WriteBytes(blocker, "x");
  EXPECT_THROW(WriteTop10File(QString::fromStdString(blocker + "/top10.dat"), DefaultTop10()),
               std::runtime_error);
}

TEST_F(Top10FileTest, DamagedFilesReadWithoutFailing) {
  // Garbage, a short file and NUL bytes: all read, taken as they stand.
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    std::string bytes(random() % 600, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    WriteBytes(path_, bytes);
    ASSERT_TRUE(ReadTop10File(Q()));
  }
  // Lines after the twentieth, however many, are not read.
  std::string big = FormatTop10(DefaultTop10());
  big += std::string(3 << 20, 'x');
  WriteBytes(path_, big);
  EXPECT_EQ(ReadTop10File(Q()), DefaultTop10());
  // A huge first line is cut, not read whole.
  WriteBytes(path_, std::string(3 << 20, 'y'));
  const auto cut = ReadTop10File(Q());
  ASSERT_TRUE(cut);
  EXPECT_LT((*cut)[0].size(), std::size_t{3} << 20);

  WriteBytes(path_, ScrambleLine("Ann") + "\r\n" + ScrambleLine("700") + "\r\n");
  const auto table = ReadTop10File(Q());
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)[0], "Ann");
  EXPECT_EQ((*table)[1], "700");
  EXPECT_EQ((*table)[2], "");
  EXPECT_EQ((*table)[19], "");
}

}  // namespace
}  // namespace sq
