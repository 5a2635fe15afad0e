// The program: the main window (which creates the three dialogs) and the event loop.
#include <QApplication>

#include "persist/command_line.h"
#include "ui/platform/program_resources.h"
#include "ui/window/main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The game file on the command line is opened by the bytes given.
  sq::KeepCommandLine(&argc, argv);
  QApplication::setApplicationName(QStringLiteral("squarrel"));
  InitSquarrelResources();
  TForm1 form1;  // sets the program icon once its first frame is up
  form1.show();
  return app.exec();
}
