#include "ui/window/thinking_gate.h"

#include <QMetaObject>
#include <QWidget>

#include "ui/window/off_thread_work.h"

ThinkingGate::ThinkingGate(QWidget* window) : QObject(window), window_(window) {}

void ThinkingGate::Think(const std::function<void()>& search) {
  const auto guarded = [this, &search] {
    const std::lock_guard<std::mutex> alone(searching_);
    search();
  };
  // Input waits, so only the answer being made, or a handler that came past
  // the gate, can ask for a search now: it waits for the running one here.
  if (thinking_) {
    guarded();
    return;
  }
  thinking_ = true;
  try {
    sq::RunOffThread(guarded);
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
