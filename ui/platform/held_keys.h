// A held key repeats; the repeats of Enter and Esc answer no dialog, or an
// Enter held on the game's last line would close the result and the top-ten
// table before they were seen. Only a fresh press answers.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace sq {

// A repeat of Enter (either key) or Esc.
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
