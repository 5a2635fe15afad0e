#include "ui/window/held_input.h"

#include <QCoreApplication>

namespace sq {

bool HeldInput::Waits(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

void HeldInput::Hold(QObject* receiver, const QEvent& event) {
  events_.emplace_back(receiver, std::unique_ptr<QEvent>(event.clone()));
}

void HeldInput::Replay() {
  // Taken first: what is sent may hold new input of its own.
  auto events = std::exchange(events_, {});
  for (auto& [receiver, event] : events) {
    if (receiver) QCoreApplication::sendEvent(receiver, event.get());
  }
}

}  // namespace sq
