// The window's zoom: the size the player chose (sq.ini "Zoom", the keys
// Ctrl+Plus or Ctrl+=, Ctrl+Minus, Ctrl+0), the largest step up to it that
// fits the window's screen, and the window placed again at it, also when
// it moves to a screen of another size or ratio.
#pragma once

#include <QObject>
#include <QSize>
#include <functional>

class QKeyEvent;
class QWidget;

class WindowZoom : public QObject {
 public:
  // What the window does around a new zoom, in this order.
  struct Steps {
    std::function<void()> placeDialogs;  // its dialogs placed again
    std::function<void()> showTurn;      // the turn, its cursors' colour
    std::function<void()> showBoard;     // what lies over the board
    std::function<void()> keepChoice;    // a choice written to sq.ini
  };
  // Sets the zoom for `window` of `layoutSize` at `chosen` percent, as far
  // as it fits, before its controls are placed.
  WindowZoom(QWidget* window, QSize layoutSize, int chosen, Steps steps);

  int Chosen() const { return chosen_; }
  int Shown() const { return shown_; }
  // The choice read from sq.ini; shown at the next change.
  void SetChosen(int percent) { chosen_ = percent; }

  // The zoom keys; true when the key was one of them.
  bool KeyPress(const QKeyEvent* event);
  // Chooses a size, shows the window at it (as far as it fits) and keeps it.
  void Choose(int percent);
  // Fits the chosen zoom to the screen and places everything again at it.
  void Show();
  // From the window's first showing on: a move to another screen shows it
  // again for that screen.
  void WatchScreen();

 private:
  // The screen's ratio or the zoom changed: cursors drawn again for it.
  void InstallCursorsAtRatio();
  void KeepOnScreen();

  QWidget* window_;
  QSize layoutSize_;
  Steps steps_;
  int chosen_;
  int shown_;
  bool watchingScreen_ = false;
};
