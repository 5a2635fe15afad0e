#include "ui/window/held_input.h"

#include <QCoreApplication>
#include <utility>

#include "ui/widgets/picture.h"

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
      // A screen reader's press on a control.
      return type == Picture::ReaderPressEvent();
  }
}

void HeldInput::Hold(QObject* receiver, const QEvent& event) {
  held_.push_back({receiver, std::unique_ptr<QEvent>(event.clone()), {}});
}

void HeldInput::Hold(std::function<void()> handler) {
  held_.push_back({nullptr, nullptr, std::move(handler)});
}

void HeldInput::Replay() {
  // Taken first: what is sent may hold new input of its own.
  auto held = std::exchange(held_, {});
  for (Held& h : held) {
    if (h.handler) {
      h.handler();
    } else if (h.receiver) {
      QCoreApplication::sendEvent(h.receiver, h.event.get());
    }
  }
}

}  // namespace sq
