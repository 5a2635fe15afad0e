// Reading and writing game files on disk.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>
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
    // For a parameterised test the name contains a slash and the case, so each case gets a nested
    // folder of its own. That is why the whole chain of folders is created.
    dir_ = test::TempHome() + "/games-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir_);
    // Set explicitly because the umask may have removed bits, and checks that run as another user
    // must be able to enter the folder.
    chmod(dir_.c_str(), 0755);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  static QString Q(const std::string& s) { return QString::fromStdString(s); }

  // The bytes run from 200 down to 101. They are all different and none is zero, so a shifted,
  // repeated or blank record cannot pass for this one.
  static GameRecord Numbered() {
    GameRecord r;
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = static_cast<Byte>(200 - i);
    return r;
  }

  std::string dir_;
};

TEST_F(GameFileTest, SaveWritesExactlyTheRecordAndReplacesAnOldFile) {
  // The old file is longer than a record, so a save that only overwrote its beginning would leave
  // 300 bytes.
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

// A file that cannot be opened or created is reported by false, not by an exception, and a failed
// load leaves the caller's record as it was.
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
  // The exception is caught by hand because its text has to name the file. The record must stay
  // whole even though 50 bytes could have been read into it.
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
  // Each byte holds its own index, so record[99] being 99 shows that reading starts at the
  // beginning; the last 50 bytes are ignored.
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
    // The group has to be changed first, since the process loses the right to do so once it has
    // given up root.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
    GameRecord record{};
    // Exceptions are turned into a code here; otherwise one would travel up into the child's copy
    // of the whole test program.
    try {
      if (!ReadGameFile(Q(Path("scenario.sqg")), record)) return 1;
    } catch (...) {
      return 4;
    }
    return record[0] == 5 ? 0 : 2;
  });
  EXPECT_EQ(result, 0) << "1: not opened, 2: wrong bytes, 3: no user to run as, 4: error";
}

// Runs `body` in a child that is stopped after five seconds, so a call that
// would wait for good fails the test instead of hanging it.
int WithinFiveSeconds(const std::function<int()>& body) {
  return test::InChild([&] {
    // The alarm is set after the fork and so concerns only the child. Its signal ends the child,
    // which InChild then reports as 99.
    alarm(5);
    return body();
  });
}

// Counts whatever lies directly in the folder, so a temporary file left behind by a save is
// noticed under any name.
std::size_t FilesIn(const std::string& dir) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

// A folder where no new file can be made: a game file there that may be
// written is saved in place, as saves did before they went through a new file
// beside the old one; a file that may not be written, or none, is refused.
// Root may write anywhere, so the save runs as an unprivileged user there.
struct ReadOnlyFolderCase {
  const char* what;
  int fileMode;  // -1: no file
  bool saved;
};

void PrintTo(const ReadOnlyFolderCase& c, std::ostream* out) { *out << c.what; }

class ReadOnlyFolderTest : public GameFileTest,
                           public ::testing::WithParamInterface<ReadOnlyFolderCase> {};

TEST_P(ReadOnlyFolderTest, SavesInPlaceOnlyOverAWritableFile) {
  const ReadOnlyFolderCase& c = GetParam();
  const std::string path = Path("game.sqg");
  const std::string old(100, '\7');
  if (c.fileMode >= 0) {
    WriteBytes(path, old);
    // Under root the file belongs to root while the save runs as another user, so the bits for
    // others decide: 0666 lets it write, 0444 does not.
    chmod(path.c_str(), static_cast<mode_t>(c.fileMode));
  }
  // The folder is closed only after the game file exists, because creating that file needs a
  // writable folder.
  chmod(dir_.c_str(), 0555);
  const int result = test::InChild([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
    try {
      return WriteGameFile(Q(path), Numbered()) ? 0 : 1;
    } catch (...) {
      return 2;
    }
  });
  // Opened again before anything is checked, so an early return cannot leave behind a folder that
  // is hard to clear.
  chmod(dir_.c_str(), 0755);
  EXPECT_EQ(result, c.saved ? 0 : 1) << "0: saved, 1: refused, 2: write error, 3: no user to run as";
  if (c.fileMode < 0) {
    EXPECT_EQ(FilesIn(dir_), 0u);
    return;
  }
  EXPECT_EQ(FilesIn(dir_), 1u) << "nothing but the game file";
  const std::string bytes = ReadBytes(path);
  if (c.saved) {
    ASSERT_EQ(bytes.size(), 100u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 200);
  } else {
    EXPECT_EQ(bytes, old);
  }
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask drops the file type and keeps the permission and set-ID bits. A save in place must
  // not change them, and neither must a refusal.
  EXPECT_EQ(info.st_mode & 07777, static_cast<mode_t>(c.fileMode));
}

INSTANTIATE_TEST_SUITE_P(
    GameFile, ReadOnlyFolderTest,
    ::testing::Values(ReadOnlyFolderCase{"writable_file", 0666, true},
                      ReadOnlyFolderCase{"read_only_file", 0444, false},
                      ReadOnlyFolderCase{"no_file", -1, false}),
    [](const auto& info) { return std::string(info.param.what); });

// Saving over a file through a new one keeps the old file's permission bits,
// whoever owns it.
TEST_F(GameFileTest, ASaveKeepsThePermissionBitsOfTheFileItReplaces) {
  const struct {
    mode_t mode;
    bool otherOwner;  // owned by another user (when the test may give it away)
  } cases[] = {{0600, false}, {0640, false}, {0604, false}, {0660 | S_ISGID, false},
               {0444, true},  {0640, true}};
  for (const auto& c : cases) {
    std::ostringstream what;
    what << "mode " << std::oct << c.mode << (c.otherOwner ? ", owned by another user" : "");
    SCOPED_TRACE(what.str());
    const std::string path = Path("kept.sqg");
    // The cases share one name, and a file left by the case before would bring along its owner and
    // mode.
    std::filesystem::remove(path);
    WriteBytes(path, std::string(100, '\1'));
    if (c.otherOwner) {
      if (geteuid() != 0) continue;  // only root may give a file away
      // The owner is changed before the mode, because chown may clear the set-ID bits.
      ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    ASSERT_TRUE(WriteGameFile(Q(path), Numbered()));
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // A newly created file is subject to the umask: with 022, a mode of 0660 would become 0640.
    // The bits therefore have to be carried over explicitly, including S_ISGID.
    EXPECT_EQ(info.st_mode & 07777, c.mode) << std::oct << (info.st_mode & 07777);
    EXPECT_EQ(static_cast<unsigned char>(ReadBytes(path)[0]), 200);
  }
}

// Names that are not regular files once links are followed: none is opened
// for a load or replaced by a save, and none makes either wait.
struct NotAFileCase {
  const char* what;
  std::function<std::string(const std::string& dir)> make;  // gives the path
};

void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.what; }

std::string Fifo(const std::string& dir) {
  const std::string path = dir + "/pipe.sqg";
  // mkfifo fails when the name exists, so a pipe from an earlier call is removed first.
  std::filesystem::remove(path);
  // An ASSERT returns without a value and cannot be used in a function that gives back a path.
  EXPECT_EQ(mkfifo(path.c_str(), 0644), 0);
  return path;
}

class NotAFileTest : public GameFileTest, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotAFileTest, IsRefusedAtOnceAndLeftAlone) {
  const std::string path = GetParam().make(dir_);
  struct stat before {};
  // stat follows links, so in the link case the pipe behind the link is compared before and after.
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  // Opening a pipe for reading normally waits for a writer, and there is none here. The load has
  // to find out what the name is without getting stuck on it.
  const int loaded = WithinFiveSeconds([&] {
    GameRecord record = Numbered();
    try {
      if (ReadGameFile(Q(path), record)) return 1;
    } catch (...) {
      return 3;
    }
    return record == Numbered() ? 0 : 2;
  });
  EXPECT_EQ(loaded, 0) << "1: loaded, 2: record changed, 3: read error instead of a refusal, "
                          "99: the load waited";
  const int saved = WithinFiveSeconds([&] {
    try {
      return WriteGameFile(Q(path), Numbered()) ? 1 : 0;
    } catch (...) {
      return 2;
    }
  });
  EXPECT_EQ(saved, 0) << "1: saved, 2: write error instead of a refusal, 99: the save waited";
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode) << "still what it was";
  // The same inode shows that no new file was put in its place, which equal mode bits alone would
  // not prove.
  EXPECT_EQ(after.st_ino, before.st_ino);
}

// The devices fail in different ways if taken for files. /dev/null gives no bytes, so a load would
// report a short file (3), and it swallows a save; /dev/zero gives as many bytes as asked for, so
// a load would seem to succeed (1).
INSTANTIATE_TEST_SUITE_P(
    GameFile, NotAFileTest,
    ::testing::Values(
        NotAFileCase{"named_pipe", Fifo},
        NotAFileCase{"link_to_a_named_pipe",
                     [](const std::string& dir) {
                       const std::string link = dir + "/link.sqg";
                       // Removes the link itself and not its target; the pipe is renewed by Fifo
                       // in the next statement.
                       std::filesystem::remove(link);
                       std::filesystem::create_symlink(Fifo(dir), link);
                       return link;
                     }},
        NotAFileCase{"device", [](const std::string&) { return std::string("/dev/null"); }},
        NotAFileCase{"endless_device", [](const std::string&) { return std::string("/dev/zero"); }},
        NotAFileCase{"folder", [](const std::string& dir) { return dir; }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(GameFileTest, ALinkToAGameFileLoadsAndSavesThroughToTheFile) {
  WriteBytes(Path("real.sqg"), std::string(100, '\3'));
  std::filesystem::create_symlink(Path("real.sqg"), Path("link.sqg"));
  GameRecord record{};
  ASSERT_TRUE(ReadGameFile(Q(Path("link.sqg")), record));
  EXPECT_EQ(record[0], 3);

  ASSERT_TRUE(WriteGameFile(Q(Path("link.sqg")), Numbered()));
  // Putting a new file under the link's own name would replace the link and leave real.sqg with
  // the old game, so the save has to work on the link's target.
  EXPECT_TRUE(std::filesystem::is_symlink(Path("link.sqg"))) << "the link stays a link";
  EXPECT_EQ(ReadBytes(Path("real.sqg")).size(), 100u);
  EXPECT_EQ(static_cast<unsigned char>(ReadBytes(Path("real.sqg"))[0]), 200);
}

TEST_F(GameFileTest, ANameThatIsNotUtf8LoadsByItsBytes) {
  // The byte E9 followed by a dot is not valid UTF-8. Passing through Q would replace it and lose
  // the name, so the load below is given the raw bytes.
  const std::string name = Path("caf\xE9.sqg");
  WriteBytes(name, std::string(100, '\4'));
  GameRecord record{};
  ASSERT_TRUE(ReadGameFile(QByteArray::fromStdString(name), record));
  EXPECT_EQ(record[99], 4);
}

// A file-size limit makes the write fail part-way, as a full disk would.
struct FailedSaveCase {
  const char* what;
  bool oldFile;
  rlim_t limit;
};

void PrintTo(const FailedSaveCase& c, std::ostream* out) { *out << c.what; }

class FailedSaveTest : public GameFileTest, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSaveTest, LeavesTheOldFileOrNone) {
  const std::string path = Path("game.sqg");
  const std::string old(100, '\7');
  if (GetParam().oldFile) WriteBytes(path, old);
  const int result = test::InChild([&] {
    // By default this signal kills the process at the limit. When it is ignored, the write returns
    // an error instead, which the save can then report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{GetParam().limit, GetParam().limit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    try {
      // The limit applies to the data and not to creating a file, so even a limit of 0 must lead
      // to an exception and not to false.
      if (!WriteGameFile(Q(path), Numbered())) return 4;
    } catch (const std::runtime_error& e) {
      // The text must contain the name the caller asked for; the name of a temporary file would
      // not do.
      return std::string(e.what()).find(path) != std::string::npos ? 0 : 2;
    }
    return 1;
  });
  EXPECT_EQ(result, 0) << "1: no error, 2: error without the file name, 3: no limit, 4: not created";
  if (GetParam().oldFile) {
    EXPECT_EQ(ReadBytes(path), old);
    // The part already written must be gone as well, not just kept away from the old file.
    EXPECT_EQ(FilesIn(dir_), 1u) << "nothing but the old file";
  } else {
    EXPECT_EQ(FilesIn(dir_), 0u) << "no file at all";
  }
}

// A record has 100 bytes: with a limit of 0 the first byte already fails, and with 50 the write
// stops after half of them.
INSTANTIATE_TEST_SUITE_P(
    GameFile, FailedSaveTest,
    ::testing::Values(FailedSaveCase{"over_an_old_file_nothing_fits", true, 0},
                      FailedSaveCase{"over_an_old_file_half_fits", true, 50},
                      FailedSaveCase{"new_file", false, 50}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace sq
