// Support for the tests that run real main windows against each other or
// against a stand-in peer: a program folder of their own, the windows with
// their sounds recorded, and a watcher of the dialogs and boxes they show.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "ui/window/main.h"

namespace sq::test {

// The body of main(): runs `tests` from a copy of the program's folder (the
// executable with images/ and sounds/) in a fresh temporary folder, with HOME
// and every XDG_* variable inside it; removes the copy afterwards.
int RunInTempCopy(int argc, char** argv, const std::function<int(int, char**)>& tests);

// Runs the event loop until `done` holds or `ms` have passed.
bool WaitUntil(const std::function<bool()>& done, int ms = 10000);

// A TCP port that nothing listens on right now.
quint16 FreePort();

// Writes the options file of the program folder with the network port.
void WriteNetworkPort(quint16 port);

// The main window with every sound it asks for recorded (by file name)
// instead of played.
class NetForm : public TForm1 {
 public:
  QStringList sounds;
  void PlayWAV(const std::string& path) override;

  // Pointer over box (x, y), the direction cursor on `side`, a left click:
  // the player's move as the board handlers receive it.
  void Click(int x, int y, int side);
  // Shown and through its start-up.
  void Start();
};

// Watches every dialog and message box. Message boxes are recorded and
// answered with OK; the top-ten dialog is closed; the picture message
// dialog is left to the program to close, and is only closed here when it
// is still open after three seconds.
class DialogWatcher : public QObject {
 public:
  struct Showing {
    const TForm1* owner;
    QString picture;  // file name without ".jpg"
    bool announcement;
    qint64 shownAt = 0, hiddenAt = -1;  // ms on the watcher's clock
    bool leftOpen = false;              // still open after 3 s: closed here
  };
  DialogWatcher();
  ~DialogWatcher() override;

  // Answers questions (TForm2 with its "no" button) and the new-game
  // dialog once they are up; without it they are left open.
  std::function<void(QDialog*)> answer;

  QStringList messageBoxes;  // the text of each
  std::vector<Showing> showings;
  // Announcements shown by one window, in order.
  QStringList Announced(const TForm1& owner) const;
  // Announcements the program did not close: the watcher closed them after
  // three seconds.
  int AnnouncementsLeftOpen() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QElapsedTimer clock_;
};

// Error reports recorded instead of shown, while it lives.
class ErrorLog {
 public:
  ErrorLog();
  ~ErrorLog();
  QStringList texts;
};

// The lines that can still be drawn on a board: (x, y, side) with the side
// seen from the box that has it undrawn.
std::vector<std::array<int, 3>> FreeLines(const BoardBytes& board);

}  // namespace sq::test
