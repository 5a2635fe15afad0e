// Runs the window tests offscreen from a copy of the program folder, with no
// sound device (so sounds that are on fail in a known way).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "tests/ui/support/ui_test_support.h"
#include "ui/platform/program_resources.h"

int main(int argc, char** argv) {
  return sq::uitest::RunFromTempCopy(argc, argv, [](int count, char** args) {
    ::testing::InitGoogleTest(&count, args);
    // No PulseAudio server: PlayWAV with sounds on meets "no device".
    setenv("PULSE_SERVER", "unix:/nonexistent/squarrel-no-sound", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // also when CTest lists the tests
    QApplication app(count, args);
    InitSquarrelResources();
    return RUN_ALL_TESTS();
  });
}
