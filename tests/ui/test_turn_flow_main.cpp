// The turn-flow and new-game dialog tests run the real windows offscreen,
// from a copy of the program folder in a temporary home.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/ui/support/test_turn_flow_support.h"

int main(int argc, char** argv) {
  return sq::test::RunInTempCopy(argc, argv, [](int count, char** args) {
    // Offscreen also when the test list is asked for at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(count, args);
    ::testing::InitGoogleTest(&count, args);
    return RUN_ALL_TESTS();
  });
}
