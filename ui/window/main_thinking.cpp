// The expert thinks on a worker thread. Meanwhile the window paints and its
// buttons light up under the pointer, but the player's clicks and keys wait
// until the answer is drawn, as they would in the queue of a window busy
// with the answer: no line, undo, load or save sees a half-made answer.
#include <QMetaObject>

#include "ui/window/main.h"
#include "ui/window/off_thread_work.h"

void TForm1::Think(const std::function<void()>& search) {
  // Never two searches at once: input waits, so only the answer being made
  // can ask for one.
  if (thinking_) {
    search();
    return;
  }
  thinking_ = true;
  try {
    sq::RunOffThread(search);
  } catch (...) {
    thinking_ = false;
    AfterThought();
    throw;
  }
  thinking_ = false;
  AfterThought();
}

bool TForm1::HoldWhileThinking(QObject* watched, QEvent* event) {
  if (!thinking_ || !sq::HeldInput::Waits(event->type()) || !watched->isWidgetType()) return false;
  if (static_cast<QWidget*>(watched)->window() != this) return false;
  heldInput_.Hold(watched, *event);
  return true;
}

void TForm1::AfterThought() {
  // Once the handler that asked for the search has drawn the answer and
  // returned; the answer may need more thought first (a box taken, then
  // another line).
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (thinking_) return;  // a later thought hands the input on
        if (closeAfterThought_) {
          // The player asked to close: what they did before goes with it.
          heldInput_.Drop();
          closeAfterThought_ = false;
          close();
          return;
        }
        heldInput_.Replay();
      },
      Qt::QueuedConnection);
}
