// The network game's rules for the two messages from the peer: who moves,
// whether a move may be applied, and applying it.
#pragma once

#include <array>
#include <string>

#include "core/board.h"
#include "core/game.h"

namespace sq {

// Which of the two programs this one is.
enum class NetRole { Waiting, Connecting };

// NetTurn = 1 means the connecting side is to move, on both sides.
bool PeerOnTurn(const Game& game, NetRole local);

// What is wrong with a move message from the peer, if anything.
enum class PeerMoveFault {
  None,
  NoGame,      // no game is running
  OutOfRange,  // X or Y not 0..8, Side not 1..4, Again not 0 or 1
  OutOfTurn,   // it is not the peer's turn
  LineDrawn,   // the line is drawn already, or the box is taken
  WrongAgain,  // Again does not match what the line does on this board
};

// Checks a move message (X, Y, Side, Again) against the local board. Only a
// move without a fault may be applied; a faulty one must not touch the board.
PeerMoveFault CheckPeerMove(const Game& game, NetRole local, const std::array<Byte, 4>& move);

// A text for the error box, naming the fault and the move.
std::string DescribePeerMoveFault(PeerMoveFault fault, const std::array<Byte, 4>& move);

// Whether drawing this side of box (x, y) completes the box or its neighbour.
// Only meaningful for a line that CheckPeerMove would let through.
bool LineCompletesBox(const BoardBytes& board, int x, int y, int side);

// Draws a checked move for the peer (who = 2, its boxes become 254) and
// passes the turn by its Again. The waiting side also keeps it in LastMove.
void ApplyPeerMove(Game& game, NetRole local, const std::array<Byte, 4>& move);

// The waiting side's start message: who moves first. The caller starts the
// game (NovaIgra). Only 0 and 1 are start messages.
bool StartMessageValid(Byte first);
void ApplyStartMessage(Game& game, Byte first);

// The connecting side once connected: draws FirstPlayer with equal chances
// and sets NetTurn from it; returns the start message to send.
Byte DrawNetworkFirstPlayer(Game& game);

}  // namespace sq
