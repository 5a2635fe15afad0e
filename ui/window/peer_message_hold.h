// When the network peer's messages may be applied to the board. They wait
// while a step that may open a dialog runs (a hold), and while a dialog of
// the player's is open; steps that came meanwhile (a connection made while a
// dialog was open) run in order once no dialog of the player's is open.
#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace sq {

class PeerMessageHold {
 public:
  // playerDialogOpen tells whether a dialog of the player's is open now.
  explicit PeerMessageHold(std::function<bool()> playerDialogOpen)
      : playerDialogOpen_(std::move(playerDialogOpen)) {}

  // Holds nest: the messages wait until each hold is released.
  void Hold() { ++holds_; }
  void Release() { --holds_; }

  // A hold for the length of a scope.
  class Scope {
   public:
    explicit Scope(PeerMessageHold& hold) : hold_(hold) { hold_.Hold(); }
    ~Scope() { hold_.Release(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    PeerMessageHold& hold_;
  };

  bool MayApply() const { return holds_ == 0 && !playerDialogOpen_(); }

  // Queues a step to run once no dialog of the player's is open.
  void Defer(std::function<void()> step) { deferred_.push_back(std::move(step)); }
  // Runs the queued steps in order until one opens a dialog; the rest run
  // at the next call, once that dialog has closed.
  void RunDeferred();

 private:
  std::function<bool()> playerDialogOpen_;
  std::deque<std::function<void()>> deferred_;
  int holds_ = 0;
};

}  // namespace sq
