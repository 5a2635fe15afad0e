// Everything drawn over the board: the marks of the opponent's lines (or,
// for two players here, of the other player's), the coach's line, the side
// a click would draw and the keyboard's box cursor, with the cursor's description for screen readers.
// The state changes on its own; Show puts it on the board.
#pragma once

#include <QRgb>
#include <array>
#include <optional>

#include "core/board.h"
#include "ui/widgets/box_cursor.h"
#include "ui/widgets/move_highlight.h"

class BoardOverlay;
class Picture;
class QWidget;

class BoardAids {
 public:
  // Lays the overlay over the board of `window`; made after `cells`, so it
  // lies over them. The cells' mouse cursor gives the frame's arrow.
  BoardAids(QWidget* window, const std::array<Picture*, sq::kCells>& cells);

  // From sq.ini: the marks of the opponent's lines, the box cursor's frame
  // (the keys work with it off), the side a click would draw.
  void SetOptions(bool marksOn, bool frameOn, bool previewOn = true);
  bool MarksOn() const { return marksOn_; }
  bool FrameOn() const { return frameOn_; }
  bool PreviewOn() const { return previewOn_; }

  // A line drawn by `who` (1: the player here). Against an opponent its
  // lines gather until the player draws again; two players here: the
  // mover's lines wait for TurnPassed.
  void LineDrawn(sq::BoardLine line, int who, bool twoPlayers);
  // Two players: the lines of the turn that ended are marked for the player
  // now to move.
  void TurnPassed();
  // A new game, a load or an undo: the marks go.
  void ClearMarks();
  // The hint or the better line; nullopt takes it away.
  void SetCoachLine(std::optional<sq::BoardLine> line);
  void SetFrameColour(QRgb colour);

  sq::BoxCursor& Cursor() { return cursor_; }
  const sq::BoxCursor& Cursor() const { return cursor_; }
  // The pointer over `picture` takes the cursor along when it is a cell;
  // false for any other picture (the help picture).
  bool Follow(const Picture* picture);
  // The pointer left a box: until it comes over the next one, a click
  // draws nothing, so only the keyboard's cursor keeps its side shown.
  void PointerLeft();

  // Puts the state on the board. Before the first game (`inPlay` false) the
  // start picture fills the board and nothing goes over it; the overlay
  // still describes the cursor to screen readers from `board`.
  void Show(const sq::BoardBytes& board, bool inPlay);
  // After a key: Show, the readers' focus on the cursor, and without the
  // frame the mouse pointer on the box.
  void ShowAfterKey(const sq::BoardBytes& board, bool inPlay);

  BoardOverlay* Overlay() const { return overlay_; }

 private:
  int ArrowSide() const;
  void Describe(const sq::BoardBytes& board);
  // The side a click (or Enter) would draw on the cursor's box, when it is
  // to be shown and is not drawn yet.
  std::optional<sq::BoardLine> Preview(const sq::BoardBytes& board, int side) const;

  QWidget* window_;
  const std::array<Picture*, sq::kCells>& cells_;
  BoardOverlay* overlay_;
  bool marksOn_ = true;
  bool frameOn_ = true;
  bool previewOn_ = true;
  // The pointer is over a box (the cursor follows it).
  bool pointerOnBoard_ = false;
  // The opponent's lines since the player's last accepted line.
  sq::MoveHighlight marks_;
  // Two players: the mover's lines so far.
  sq::MoveHighlight moverLines_;
  std::optional<sq::BoardLine> coachLine_;
  sq::BoxCursor cursor_;
};
