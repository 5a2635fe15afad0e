// A window stand-in that records what the core asks of it.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game.h"

namespace sq::test {

class RecordingView : public GameView {
 public:
  std::vector<std::string> sounds;
  std::vector<int> drawn;            // Board indices, in drawing order
  std::vector<std::string> pictures; // the file of each drawing
  std::string my = "0", his = "0000";
  std::vector<std::string> events;   // captions, announcements, GameOver in order
  std::vector<std::string> announced;
  int gameOvers = 0;
  int localLines = 0;
  std::string failingSound;   // PlayWAV throws for a path ending in this
  std::string failingPicture; // LoadBoxPicture throws for a path ending in this
  std::function<void()> onAnnounce;

  void PlayWAV(const std::string& path) override {
    if (!failingSound.empty() && path.ends_with(failingSound))
      throw std::runtime_error("cannot play " + path);
    sounds.push_back(path);
  }
  void LoadBoxPicture(int index, const std::string& path) override {
    if (!failingPicture.empty() && path.ends_with(failingPicture))
      throw std::runtime_error("cannot open " + path);
    drawn.push_back(index);
    pictures.push_back(path);
  }
  void SetScoreCaptions(const std::string& m, const std::string& h) override {
    my = m;
    his = h;
    events.push_back("score " + m + " " + h);
  }
  std::string MyScoreCaption() const override { return my; }
  std::string HisScoreCaption() const override { return his; }
  void Announce(const std::string& picture) override {
    announced.push_back(picture);
    events.push_back("announce " + picture);
    if (onAnnounce) onAnnounce();
  }
  void GameOver() override {
    ++gameOvers;
    events.push_back("gameover");
  }
  void LocalLineAccepted() override {
    ++localLines;
    events.push_back("local line");
  }

  void Clear() {
    sounds.clear();
    drawn.clear();
    pictures.clear();
    events.clear();
    announced.clear();
  }
};

// A game with the program folder "/app" and the starting frame on the board.
struct GameFixture {
  RecordingView view;
  Game game{view};
  GameFixture() {
    game.AppPath = "/app";
    game.PopolniPocetnaSostojbaNaMatrica();
  }
  Byte& At(int x, int y) { return game.Board[BoardIndex(x, y)]; }
};

}  // namespace sq::test
