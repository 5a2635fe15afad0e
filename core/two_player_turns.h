// Two players at one computer: who draws now, who begins the next game, and
// whose turn an undo gives back. Plain rules, no board: the game tells it
// what each line did.
#pragma once

#include <cstdint>

namespace sq {

class TwoPlayerTurns {
 public:
  // The players: 1 the first (boxes 255), 2 the second (boxes 254).
  static constexpr int kFirst = 1;
  static constexpr int kSecond = 2;

  // True while the running game is one of two players at this computer.
  bool On() const { return on_; }
  // The player who draws the next line.
  int Mover() const { return mover_; }
  // The player who begins the next game started with StartGame.
  int NextStarter() const { return nextStarter_; }

  // A game of two players begins: the starter moves, and the next game the
  // other player begins. Returns the starter.
  int StartGame() {
    on_ = true;
    mover_ = nextStarter_;
    undoMover_ = mover_;
    nextStarter_ = Other(nextStarter_);
    return mover_;
  }
  // A game against the computer or over the network begins.
  void Stop() { on_ = false; }
  // A loaded position goes on with the first player.
  void Loaded() {
    mover_ = kFirst;
    undoMover_ = kFirst;
  }

  // Before a line is tried: an undo gives the turn back to this mover.
  void LineTried() { undoMover_ = mover_; }
  // After the line: a drawn line that took no box passes the turn. Returns
  // true when the turn passed.
  bool LineDone(bool drawn, bool tookBox) {
    if (!drawn || tookBox) return false;
    mover_ = Other(mover_);
    return true;
  }
  // Undo: the player who drew the last line draws again.
  void Undo() { mover_ = undoMover_; }

  static int Other(int player) { return player == kFirst ? kSecond : kFirst; }

 private:
  bool on_ = false;
  int mover_ = kFirst;
  int undoMover_ = kFirst;
  int nextStarter_ = kFirst;
};

}  // namespace sq
