// The player's clicks and keys that come while the window is busy (the
// expert thinking), kept in their order and handed on once it is free, as
// if they had waited in the queue of a window that was not answering.
#pragma once

#include <QEvent>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

namespace sq {

class HeldInput {
 public:
  // Mouse buttons and moves, the wheel and keys wait; entering and leaving
  // a control does not, so the hover faces follow the pointer.
  static bool Waits(QEvent::Type type);

  // Keeps a copy of `event` for `receiver`.
  void Hold(QObject* receiver, const QEvent& event);
  bool Empty() const { return events_.empty(); }
  // Sends the kept events in their order to those of their receivers that
  // still exist.
  void Replay();
  void Drop() { events_.clear(); }

 private:
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> events_;
};

}  // namespace sq
