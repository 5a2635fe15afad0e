// The game state of one program run and the operations that change it.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <random>
#include <string>

#include "core/board.h"
#include "core/game_view.h"
#include "core/two_player_turns.h"

namespace sq {

class Game {
 public:
  // Draws an integer in lo..hi inclusive. The default re-seeds a standard
  // engine from the clock (to the millisecond) on every draw.
  using RandomDraw = std::function<int(int lo, int hi)>;

  explicit Game(GameView& view);

  // --- state, named as the game names it ---------------------------------
  BoardBytes Board{};
  BoardBytes UndoBoard{};

  Byte MoveError = 0;
  Byte HumanAgain = 0;
  Byte BoxTaken = 0;
  Byte ComputerAgain = 0;
  Byte MoveFound = 0;
  Byte GameStarted = 0;
  Byte HelpShown = 0;
  Byte FirstPlayer = 0;

  std::uint16_t MyScore = 0;
  std::uint16_t HisScore = 0;

  Byte NetworkGame = 0;
  Byte IWillConnect = 0;
  Byte NetTurn = 0;
  std::array<Byte, 4> LastMove{};  // X, Y, Side, Again
  std::string PeerAddress;

  std::string PlayerName;
  std::string AppPath;  // the program's folder, no trailing "/"

  // --- board model ------------------------------------------------------
  void PopolniPocetnaSostojbaNaMatrica();
  void DrawBox(int index);
  void IscrtajSostojbaNaMatrica();

  // --- line placement ---------------------------------------------------
  void SetSostojbaNaPole(int x, int y, int side, int who);
  void Greska();

  // --- score and end of game --------------------------------------------
  void IspisiRezultat();
  void DaliEKrajNaIgra();

  // --- computer move ----------------------------------------------------
  void KompjuterIgra();
  void IgrajEden();
  void IgrajDva();
  void IgrajTri();
  void IgrajCeteri();

  // --- expert computer --------------------------------------------------
  // 1: the computer's lines come from ExpertIgra instead of KompjuterIgra.
  Byte ExpertOn = 0;
  // One line of the expert, by the same contract as KompjuterIgra.
  void ExpertIgra();
  // The expert's tie-breaks follow this seed (by default, the clock at start).
  void SetExpertSeed(std::uint64_t seed);
  // Bounds the expert's thinking by positions (and playouts) alone, without
  // its clock, so that its lines are the same on every machine; 0 gives it
  // back its clock.
  void SetExpertNodeLimit(std::uint64_t nodes) { expertNodes_ = nodes; }

  // --- turn rules -------------------------------------------------------
  // A click out of turn in a network game.
  bool ClickOutOfTurn() const;
  // The human player's line, from the copy into UndoBoard to the end of the
  // computer's answer.
  void HumanMove(int x, int y, int side);
  // KompjuterIgra (ExpertIgra with ExpertOn) at least once, then again while
  // it took a box.
  void ComputerLoop();
  // A fresh 0 or 1 for who begins a game against the computer.
  Byte DrawFirstPlayer();
  // "you" or "opponent": who begins the game being started.
  std::string FirstMoverPicture() const;

  // --- two players at this computer ---------------------------------------
  // Off (the described game) unless a game of two players is running.
  TwoPlayerTurns Turns;
  // The new-game dialog's choice: the next new game is one of two players.
  Byte TwoPlayersChosen = 0;
  // The second player's name, as the new-game dialog gave it.
  std::string PlayerName2;
  // A game of two players is running (and no network game was chosen since).
  bool TwoPlayerGame() const { return Turns.On() && NetworkGame == 0; }
  // The line of the player to move, for that player's mark; a line that
  // takes no box passes the turn. The computer never moves.
  void TwoPlayerMove(int x, int y, int side);

  // --- helpers ----------------------------------------------------------
  std::string ImagePath(const std::string& name) const;  // AppPath/images/name.jpg
  std::string SoundPath(const std::string& name) const;  // AppPath/sounds/name.wav
  void SetRandomDraw(RandomDraw draw) { random_ = std::move(draw); }
  int Random(int lo, int hi) { return random_(lo, hi); }
  GameView& View() { return view_; }

 private:
  // Plays a sound; a failure is kept in pending_ so that the change under way
  // finishes before the error is reported by ReportPendingError().
  void PlayDeferred(const std::string& path);
  void ReportPendingError();
  // SetSostojbaNaPole without reporting a failed move sound (left in pending_).
  // beforeEndTest runs after an accepted line is drawn and scored, just
  // before the end-of-game test.
  void PlaceLine(int x, int y, int side, int who,
                 const std::function<void()>& beforeEndTest = {});
  // PlaceLine for the human side, copying Board into UndoBoard first; a
  // refused line leaves UndoBoard and the undo's turn as they were.
  void PlaceLineKeepingUndo(int x, int y, int side, int who,
                            const std::function<void()>& beforeEndTest = {});
  // Records an accepted local line of a network game and hands it to the
  // window to send.
  void RecordLocalLine(int x, int y, int side);
  // One of the four searches over the inner boxes; true when it drew a line.
  void SearchInner(int side);
  // One pass of the scan plan; true when it drew a line.
  bool RunScan(int scan);

  GameView& view_;
  RandomDraw random_;
  std::mt19937_64 expertRandom_;
  std::uint64_t expertNodes_ = 0;
  std::exception_ptr pending_;
};

}  // namespace sq
