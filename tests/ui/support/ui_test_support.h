// Support for the window tests: a program folder of their own, the error box
// recorded, modal dialogs answered while they are up.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

class TForm1;

namespace sq::uitest {

// The body of main(): copies this executable with images/, sounds/ and
// scenario/ into a fresh temporary folder, points HOME and every XDG_*
// variable inside it, runs the copy with the same arguments and removes the
// folder afterwards. A PulseAudio server reachable through the old
// XDG_RUNTIME_DIR stays reachable (PULSE_SERVER).
int RunFromTempCopy(int argc, char** argv, const std::function<int(int, char**)>& tests);

// The temporary folder of this run (holds bin/ and home/).
std::string TempRoot();

// The build's program folder the copy was made from.
std::string OriginalFolder();

// Runs the event loop for a while.
void Spin(int milliseconds);

// Waits until `done` holds, running events; false on time-out.
bool SpinUntil(const std::function<bool()>& done, int milliseconds = 5000);

// Records the texts of the error box while it lives.
class ErrorLog {
 public:
  ErrorLog();
  ~ErrorLog();
  QStringList texts;
  QString joined() const { return texts.join(QStringLiteral(" | ")); }
};

// Answers each modal dialog as it comes up, from a queue of actions (an
// empty queue answers with Esc), and writes what it saw into `log`:
//   "Q:<name>" / "A:<name>"  TForm2 as a question / announcement (picture
//                            file name without folder and ".jpg")
//   "TForm3", "TForm4", "open", "save"  the other dialogs
class ModalAnswerer : public QObject {
 public:
  using Action = std::function<void(QDialog*)>;
  ModalAnswerer();
  ~ModalAnswerer() override;

  void Push(Action action) { actions_.push_back(std::move(action)); }
  QStringList log;
  // Position of TForm2's yes button and visibility of its no button, as seen
  // at each showing of TForm2.
  QList<int> yesLeft;
  QList<bool> noVisible;

  static Action Enter();
  static Action Escape();
  static Action ClickYes();
  static Action ClickNo();
  static Action Close();  // closes without an answer (reject)

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Poll();
  QTimer timer_;
  QWidget* answered_ = nullptr;
  std::deque<Action> actions_;
};

// The decoded picture of a data file (AppPath/images/<name>.jpg) or resource.
QImage DataPicture(const TForm1& form, const char* name);

}  // namespace sq::uitest
