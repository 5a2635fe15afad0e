#include "ui/window/thinking_gate.h"

#include <QMetaObject>
#include <QThread>
#include <QWidget>
#include <stdexcept>

#include "ui/window/off_thread_work.h"

ThinkingGate::ThinkingGate(QWidget* window) : QObject(window), window_(window) {}

void ThinkingGate::Think(const std::function<void()>& search) {
  // The expert's tables serve one search at a time. Every route into a
  // handler waits while one runs, so a second search asked for now would be
  // a handler that came past the gate, working on a position the answer is
  // about to change: refused, never run beside the first or after it.
  if (QThread::currentThread() != thread())
    throw std::logic_error("A search asked for off the window's thread.");
  if (thinking_) throw std::logic_error("The expert is still thinking.");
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

bool ThinkingGate::Hold(QObject* watched, QEvent* event) {
  if (!thinking_ || !sq::HeldInput::Waits(event->type()) || !watched->isWidgetType()) return false;
  if (static_cast<QWidget*>(watched)->window() != window_) return false;
  held_.Hold(watched, *event);
  return true;
}

void ThinkingGate::Run(const std::function<void()>& handler) {
  if (!thinking_) {
    handler();
    return;
  }
  held_.Hold(handler);
}

bool ThinkingGate::PutOffClose() {
  // The board is still in use by the move being thought about.
  if (!thinking_) return false;
  closeAfterThought_ = true;
  return true;
}

void ThinkingGate::AfterThought() {
  // Once the handler that asked for the search has drawn the answer and
  // returned; the answer may need more thought first (a box taken, then
  // another line).
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (thinking_) return;  // a later thought hands the input on
        if (closeAfterThought_) {
          // The player asked to close: what they did before goes with it.
          held_.Drop();
          closeAfterThought_ = false;
          window_->close();
          return;
        }
        held_.Replay();
      },
      Qt::QueuedConnection);
}
