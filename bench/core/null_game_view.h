// A window that draws and plays nothing but keeps the score captions, which
// the computer's turn reads back: the core alone, for timing and matches.
#pragma once

#include <string>

#include "core/game_view.h"

namespace sq::bench {

class NullView : public sq::GameView {
 public:
  void PlayWAV(const std::string&) override {}
  void LoadBoxPicture(int, const std::string&) override {}
  void SetScoreCaptions(const std::string& m, const std::string& h) override {
    my = m;
    his = h;
  }
  std::string MyScoreCaption() const override { return my; }
  std::string HisScoreCaption() const override { return his; }
  void Announce(const std::string&) override {}
  void GameOver() override {}
  std::string my = "0000", his = "0000";
};

}  // namespace sq::bench
