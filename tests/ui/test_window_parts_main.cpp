// Runs the tests of the main window's parts offscreen, each part on a bare
// parent widget of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/platform/program_resources.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // also when CTest lists the tests
  QApplication app(argc, argv);
  InitSquarrelResources();
  return RUN_ALL_TESTS();
}
