// A held key repeats; the repeats of Enter and Esc answer no dialog, or an
// Enter held on the game's last line would close the result and the top-ten
// table before they were seen. Only a fresh press answers.
//
// On X11 the server repeats a held key as a release and a press, both
// stamped with the same time. Qt's xcb platform calls such a press a repeat
// (QKeyEvent::isAutoRepeat) only when it finds the press already waiting
// behind the release; now and then the press has not come in yet, and the
// pair arrives as a plain release and a fresh press, about once in twenty
// repeats. So a press that follows a release of its key within a couple of
// milliseconds counts as a repeat too: no finger lets a key go and presses
// it again that fast.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace sq {

// A repeat of Enter (either key) or Esc: marked as one, or pressed again
// right at the time of its last release. Events without a time stamp (made
// by a program, not typed) count by their mark alone.
bool IsRepeatedAnswerKey(const QKeyEvent& event);

// Drops those repeats on their way to one window and its controls (a dialog
// whose key handling is Qt's own), for as long as this lives.
class RepeatedAnswerKeysDropped final : public QObject {
 public:
  explicit RepeatedAnswerKeysDropped(QWidget* window);
  ~RepeatedAnswerKeysDropped() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
};

}  // namespace sq
