// The coach: a hint on request (key I, the bulb), and a note when a line of
// the player's gives boxes away in an endgame the expert values exactly.
// Both mark a line in the hint colour until the player's next line. A hint
// keeps the game out of the top ten.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "core/board.h"
#include "ui/widgets/move_highlight.h"

class QLabel;
class TGlintImage;

class Coach {
 public:
  // Runs a search and returns once it is done: the window thinks on the
  // expert's worker thread meanwhile, a test runs it inline.
  using RunSearch = std::function<void(const std::function<void()>& search)>;
  // Marks the coach's line on the board; nullopt takes it away.
  using ShowLine = std::function<void(std::optional<sq::BoardLine> line)>;

  // `bulb` asks for the hint (the window connects it); `note` shows what
  // the coach says, to eyes and screen readers.
  Coach(TGlintImage* bulb, QLabel* note, RunSearch runSearch, ShowLine showLine);

  TGlintImage* Bulb() const { return bulb_; }
  const QLabel* Note() const { return note_; }

  // [Options] Coach: the notes on costly lines; hints are always there.
  void SetOn(bool on) { on_ = on; }
  bool On() const { return on_; }

  // A hint was shown in this game; a new game starts without.
  bool HintUsed() const { return hintUsed_; }
  void NewGame() { hintUsed_ = false; }
  // A loaded game that had a hint goes on as one.
  void HintCarried() { hintUsed_ = true; }

  // What the coach needs to know of the game.
  struct Game {
    const sq::BoardBytes& board;
    bool inPlay;
    bool network;  // a hint would help one side against a person
  };
  // Marks the best line for the player to move.
  void Hint(const Game& game);
  // After the player's line (x, y, side) drawn on `game.board`, as it stood
  // before: a note and the better line when it gave boxes away.
  void Judge(const Game& game, int x, int y, int side);
  // The line and the note go (a line drawn, a new game, a load, an undo).
  void Clear();

 private:
  // `note` shown, `spoken` for screen readers.
  void Show(int line, const QString& note, const QString& spoken);

  TGlintImage* bulb_;
  QLabel* note_;
  RunSearch runSearch_;
  ShowLine showLine_;
  bool on_ = true;
  bool hintUsed_ = false;
  bool lineShown_ = false;
};
