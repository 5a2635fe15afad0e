// The player's clicks and keys that come while the window is busy (the
// expert thinking), kept in their order and handed on once it is free, as
// if they had waited in the queue of a window that was not answering.
// Handlers reached another way wait among them.
#pragma once

#include <QEvent>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace sq {

class HeldInput {
 public:
  // Mouse buttons and moves, the wheel, keys and a screen reader's press
  // wait; entering and leaving a control does not, so the hover faces
  // follow the pointer.
  static bool Waits(QEvent::Type type);

  // Keeps a copy of `event` for `receiver`.
  void Hold(QObject* receiver, const QEvent& event);
  // Keeps a handler to call in its turn.
  void Hold(std::function<void()> handler);
  bool Empty() const { return held_.empty(); }
  // Sends the kept events in their order to those of their receivers that
  // still exist, and calls the kept handlers in their turn.
  void Replay();
  void Drop() { held_.clear(); }

 private:
  struct Held {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;  // null for a handler
    std::function<void()> handler;
  };
  std::vector<Held> held_;
};

}  // namespace sq
