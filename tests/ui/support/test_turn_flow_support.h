// Support for the tests that drive the real main window and its dialogs:
// a program folder of their own, a started window, answers for the modal
// dialogs, and clicks through the window as the mouse would make them.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "core/board.h"

class TForm1;

namespace sq::test {

// The body of main(): runs `tests` in a copy of the program's folder (the
// executable hard-linked or copied, with images/, sounds/ and scenario/) in
// a fresh temporary folder, HOME and every XDG_* variable pointing inside it.
// The copy is removed afterwards; the tests' exit code is returned.
int RunInTempCopy(int argc, char** argv, const std::function<int(int, char**)>& tests);

// The folder the program runs from (its AppPath).
std::string ProgramFolder();

// Answers each modal dialog once it is up. Dialogs are answered from a
// queue of answers; an empty queue answers every dialog with Enter.
// Every showing is written to `log`:
//   "Q:<picture>" / "A:<picture>"  TForm2 as a question / an announcement
//   "TForm4", "TForm3"             the new-game and top-ten dialogs
// with a trailing "*" when it was shown while `insideClick` was set.
class DialogScript : public QObject {
 public:
  using Answer = std::function<void(QDialog*)>;

  DialogScript();
  ~DialogScript() override;

  void Push(Answer answer) { answers_.push_back(std::move(answer)); }
  bool AllUsed() const { return answers_.empty(); }

  QStringList log;
  bool insideClick = false;

  // Ready-made answers.
  static Answer PressEnter();
  static Answer PressEscape();
  static Answer ClickYes();  // the dialog's imgYes, clicked through its window
  static Answer ClickNo();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AnswerDialog(QDialog* dialog);
  std::deque<Answer> answers_;
};

// The main window, shown and through its start-up, with errors recorded
// instead of shown in a box.
class Program {
 public:
  // `ini`, when given, is the sq.ini the window starts with.
  explicit Program(const QByteArray& ini = {});
  ~Program();

  TForm1& form() { return *form_; }
  TForm1* operator->() { return form_.get(); }
  DialogScript& dialogs() { return *dialogs_; }

  // Error texts reported since the start (or the last Clear()).
  QStringList errors;

  // Fixes the random draws: who begins (0 human, 1 computer) and the
  // order r (1..4) of the computer's four searches.
  void FixDraws(int firstPlayer, int searchOrder = 1);

  // Mouse through the window, at window coordinates.
  void MoveTo(QPoint at);
  void LeftClick(QPoint at);
  void RightClick(QPoint at);
  static QPoint BoxCentre(int x, int y) { return {8 + 40 * x + 20, 48 + 40 * y + 20}; }
  QPoint Centre(QWidget* control) const;

  // Turns the direction cursor with right clicks on box (x, y) until it
  // draws `side`.
  void TurnCursorTo(int x, int y, int side);
  // The player's move: pointer over the box, the cursor turned, a left click.
  void Draw(int x, int y, int side);

  // A game through the new-game button: yes to the question, Enter in the
  // new-game dialog, yes to the announcement.
  void NewGame(int firstPlayer, int searchOrder = 1);
  // A game of two players at this computer through the new-game button: the
  // friend's item chosen in the new-game dialog with both names typed.
  void NewTwoPlayerGame(const QString& first, const QString& second);

  // Sounds on, with the sound files gone: every sound asked for is reported
  // as an error naming its file, and nothing plays.
  void SoundsReportedAsErrors();
  // The sounds asked for, by file name, from the recorded errors.
  QStringList SoundsAsked() const;

 private:
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<DialogScript> dialogs_;
};

// Names a parameterised case after its `what`, blanks as underscores.
struct CaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    std::string name = info.param.what;
    for (char& c : name) {
      if (c == ' ') c = '_';
    }
    return name;
  }
};

// Prints a parameterised case as its `what` in test names and messages.
template <class Case>
  requires requires(const Case& c) { c.what; }
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.what;
}

// Types text into a control key by key, also characters that have no key
// of their own on the keyboard.
void TypeText(QWidget* control, const QString& text);

// The number of lines drawn on a board, each shared line counted once.
int LinesDrawn(const BoardBytes& board);

// Whether the side of box (x, y) is drawn on this board.
bool HasSide(const BoardBytes& board, int x, int y, int side);

}  // namespace sq::test
