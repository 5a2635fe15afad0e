// The expert thinks on a worker thread. Meanwhile the window paints and its
// buttons light up under the pointer, but the player's clicks and keys, and
// any handler reached another way, wait until the answer is drawn, as they
// would in the queue of a window busy with the answer: no line, undo, load
// or save sees a half-made answer. A close asked for meanwhile comes once
// the answer is drawn.
#pragma once

#include <QObject>
#include <functional>

#include "ui/window/held_input.h"

class QEvent;
class QWidget;

class ThinkingGate : public QObject {
 public:
  // Guards the input of `window` and its controls.
  explicit ThinkingGate(QWidget* window);

  // Runs `search` on the worker thread and returns once it is done,
  // rethrowing what it threw. Searches never overlap: one asked for while
  // another runs (only a handler that came past the gate could ask), or
  // from another thread, is refused with std::logic_error and never runs.
  void Think(const std::function<void()>& search);
  bool Thinking() const { return thinking_; }

  // For the window's event filter: true when `event` for `watched` was
  // kept, to be sent once the answer is drawn.
  bool Hold(QObject* watched, QEvent* event);
  // A handler reached by another route than the window's input: runs now,
  // or waits in order with the held input while the expert thinks.
  void Run(const std::function<void()>& handler);
  // For the window's close: true when the close waits for the answer; the
  // window is then closed again once it is drawn.
  bool PutOffClose();

 private:
  void AfterThought();

  QWidget* window_;
  bool thinking_ = false;
  bool closeAfterThought_ = false;
  sq::HeldInput held_;
};
