#include "ui/window/peer_message_hold.h"

namespace sq {

void PeerMessageHold::RunDeferred() {
  while (!deferred_.empty() && !playerDialogOpen_()) {
    // Taken off first: a step may queue another, or run this again.
    const std::function<void()> step = std::move(deferred_.front());
    deferred_.pop_front();
    step();
  }
}

}  // namespace sq
