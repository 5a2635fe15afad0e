// The zoom tests run the real window on the X display when there is one
// (under Xvfb in the test run), offscreen otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/ui/support/test_turn_flow_support.h"

int main(int argc, char** argv) {
  return sq::test::RunInTempCopy(argc, argv, [](int count, char** args) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(count, args);
    ::testing::InitGoogleTest(&count, args);
    return RUN_ALL_TESTS();
  });
}
