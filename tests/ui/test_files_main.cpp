// The game-file and top-ten tests run the real windows offscreen, from a copy
// of the program folder in a temporary home.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <array>
#include <string>
#include <vector>

#include "persist/command_line.h"
#include "tests/ui/support/test_files_support.h"

namespace {

// QCoreApplication keeps referring to the count and the array it was given,
// so a test can change the command line it reports.
int gCount = 0;
std::array<char*, 64> gArguments{};
std::vector<std::string> gStorage;

}  // namespace

void sq::test::SetCommandLine(const QStringList& arguments) {
  std::vector<std::string> bytes;
  for (const QString& argument : arguments) bytes.push_back(QFile::encodeName(argument).toStdString());
  SetCommandLineBytes(bytes);
}

void sq::test::SetCommandLineBytes(const std::vector<std::string>& arguments) {
  gStorage = arguments;
  gCount = 0;
  for (std::string& argument : gStorage) {
    if (gCount + 1 >= static_cast<int>(gArguments.size())) break;
    gArguments[gCount++] = argument.data();
  }
  gArguments[gCount] = nullptr;
}

int main(int argc, char** argv) {
  return sq::test::RunInTempCopy(argc, argv, [](int count, char** args) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    gCount = 0;
    for (int i = 0; i < count && i + 1 < static_cast<int>(gArguments.size()); ++i)
      gArguments[gCount++] = args[i];
    QApplication app(gCount, gArguments.data());
    // The program reads its command line from the same array, as bytes.
    sq::KeepCommandLine(&gCount, gArguments.data());
    // Takes the test options out, so the program sees no command line.
    ::testing::InitGoogleTest(&gCount, gArguments.data());
    return RUN_ALL_TESTS();
  });
}
