// Where sq.ini and top10.dat go: beside the program when its folder is
// writable, in the user's own folders otherwise, and always there for an
// install for all users.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "persist/data_paths.h"
#include "tests/persist/temp_home.h"

namespace {

TEST(DataPathsTest, AWritableProgramFolderKeepsTheFilesUnlessInstalledForAllUsers) {
  QTemporaryDir app;
  ASSERT_TRUE(app.isValid());
  const QString folder = app.path();
  EXPECT_EQ(sq::OptionsFilePath(folder), folder + "/sq.ini");
  EXPECT_EQ(sq::Top10FilePath(folder), folder + "/top10.dat");

  sq::test::WriteBytes((folder + "/" + sq::kAllUsersMarker).toStdString(), "");
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  EXPECT_EQ(sq::OptionsFilePath(folder), config + "/squarrel/sq.ini");
  EXPECT_EQ(sq::Top10FilePath(folder), data + "/squarrel/top10.dat");
  EXPECT_TRUE(QDir(config + "/squarrel").exists()) << "the user's folder is made for the first write";
  EXPECT_TRUE(config.startsWith(QString::fromStdString(sq::test::TempHome()))) << "never the real home";
}

}  // namespace
