#include "core/network_play.h"

#include "core/rule_tables.h"

namespace sq {
namespace {

// Whether the line can be drawn on this board: both boxes it borders hold a
// code 0..14 that does not show it. A taken box, or a code that only a
// damaged board holds, refuses it.
bool LineFree(const BoardBytes& board, int x, int y, int side) {
  const Byte box = board[BoardIndex(x, y)];
  if (box > 14 || BoxAfter(box, side) == kRefused) return false;
  const int n = NeighbourIndex(x, y, side);
  if (n < 0) return true;
  // Adding a side never leaves a box empty: 0 means the neighbour shows the
  // line already.
  return board[n] <= 14 && NeighbourAfter(board[n], side) != 0;
}

}  // namespace

bool PeerOnTurn(const Game& game, NetRole local) {
  // The peer is the other role.
  return local == NetRole::Waiting ? game.NetTurn == 1 : game.NetTurn == 0;
}

bool LineCompletesBox(const BoardBytes& board, int x, int y, int side) {
  if (BoxAfter(board[BoardIndex(x, y)], side) == kMark) return true;
  const int n = NeighbourIndex(x, y, side);
  return n >= 0 && NeighbourAfter(board[n], side) == kMark;
}

PeerMoveFault CheckPeerMove(const Game& game, NetRole local, const std::array<Byte, 4>& move) {
  const auto [x, y, side, again] = move;
  if (game.NetworkGame != 1 || game.GameStarted != 1) return PeerMoveFault::NoGame;
  if (x >= kSize || y >= kSize || side < SideLeft || side > SideBottom || again > 1) {
    return PeerMoveFault::OutOfRange;
  }
  if (!PeerOnTurn(game, local)) return PeerMoveFault::OutOfTurn;
  if (!LineFree(game.Board, x, y, side)) return PeerMoveFault::LineDrawn;
  if (LineCompletesBox(game.Board, x, y, side) != (again == 1)) return PeerMoveFault::WrongAgain;
  return PeerMoveFault::None;
}

std::string DescribePeerMoveFault(PeerMoveFault fault, const std::array<Byte, 4>& move) {
  std::string text = "move X=" + std::to_string(move[0]) + " Y=" + std::to_string(move[1]) +
                     " Side=" + std::to_string(move[2]) + " Again=" + std::to_string(move[3]) + ": ";
  switch (fault) {
    case PeerMoveFault::None: return text + "valid";
    case PeerMoveFault::NoGame: return text + "no game is running";
    case PeerMoveFault::OutOfRange: return text + "a field is out of range";
    case PeerMoveFault::OutOfTurn: return text + "it is not the peer's turn";
    case PeerMoveFault::LineDrawn: return text + "that line is already drawn";
    case PeerMoveFault::WrongAgain: return text + "Again does not match the board";
  }
  return text;
}

void ApplyPeerMove(Game& game, NetRole local, const std::array<Byte, 4>& move) {
  if (local == NetRole::Waiting) game.LastMove = move;
  const Byte again = move[3];
  // Set the turn before drawing: the line may end the game, and the end of
  // the game runs inside the placement.
  if (local == NetRole::Waiting) {
    game.NetTurn = again == 1 ? 1 : 0;
  } else {
    game.NetTurn = again == 1 ? 0 : 1;
  }
  game.SetSostojbaNaPole(move[0], move[1], move[2], 2);
}

bool StartMessageValid(Byte first) { return first <= 1; }

void ApplyStartMessage(Game& game, Byte first) {
  game.FirstPlayer = first;
  game.NetTurn = first == 0 ? 1 : 0;
}

Byte DrawNetworkFirstPlayer(Game& game) {
  if (game.NetworkGame == 1 && game.IWillConnect == 1) {
    game.FirstPlayer = static_cast<Byte>(game.Random(0, 1));
  }
  game.NetTurn = (game.NetworkGame == 1 && game.IWillConnect == 1 && game.FirstPlayer == 0) ? 1 : 0;
  return game.FirstPlayer;
}

}  // namespace sq
