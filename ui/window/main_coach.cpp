// The coach's bulb, and what the coach sees of the game.
#include "ui/window/main.h"

void TForm1::imgIdeaClick() {
  PlayWAV(game.SoundPath("squarrel"));
  coach_->Hint(CoachSees());
}

Coach::Game TForm1::CoachSees() const {
  return {game.Board, game.GameStarted != 0, game.NetworkGame != 0};
}
