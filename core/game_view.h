// What the game core needs of the window that shows it.
#pragma once

#include <functional>
#include <string>

namespace sq {

class GameView {
 public:
  virtual ~GameView() = default;

  // Plays a WAV file when sounds are on; throws std::exception naming the
  // file or the device when it cannot.
  virtual void PlayWAV(const std::string& path) = 0;

  // Loads a picture file into the box control of the given Board index;
  // throws std::exception naming the file when it cannot.
  virtual void LoadBoxPicture(int index, const std::string& path) = 0;

  // The two score captions, shown as they are given.
  virtual void SetScoreCaptions(const std::string& my, const std::string& his) = 0;
  virtual std::string MyScoreCaption() const = 0;
  virtual std::string HisScoreCaption() const = 0;

  // Shows the picture message dialog modally in announcement mode.
  virtual void Announce(const std::string& picturePath) = 0;

  // Enters the finished game into the top-ten table when it qualifies.
  virtual void GameOver() = 0;

  // A local line of a network game was accepted and recorded in LastMove;
  // the window sends it to the peer. Called by Game::HumanMove only.
  virtual void LocalLineAccepted() {}

  // A line was drawn on Board for `who` (1 the local player, 2 the computer
  // or the peer), before its boxes are redrawn. Refused lines never come here.
  virtual void LineDrawn(int /*x*/, int /*y*/, int /*side*/, int /*who*/) {}

  // Two players at this computer: the turn passed to the other player.
  virtual void TurnPassed() {}
  // Two players at this computer: the last box is taken and `winner` (1 or
  // 2) has won. Nothing goes into the top ten.
  virtual void AnnounceWinner(int /*winner*/) {}

  // Runs one search of the expert computer, which touches nothing of the
  // game, and returns once it is done. The window runs it on a worker
  // thread, painting meanwhile and keeping the player's input until the
  // answer is drawn.
  virtual void Think(const std::function<void()>& search) { search(); }
};

}  // namespace sq
