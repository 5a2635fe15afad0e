// The score row for two players at this computer: their names over their
// scores, the mover's name, mark and score lit and the other's dimmed, the
// direction cursors and the box cursor's frame in the mover's colour, and
// the announcements of who begins and who has won. Outside such a game it
// is the described row.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>
#include <array>
#include <functional>

#include "core/board.h"

class Picture;
class QLabel;
class QWidget;

class TwoPlayerRow {
 public:
  // The described controls of the row, and the board they speak of.
  struct Controls {
    QWidget* window;  // the names are made on it at the first such game
    Picture* myMark;
    Picture* hisMark;
    QLabel* myScore;
    QLabel* hisScore;
    Picture* board;  // tells screen readers whose turn it is
    const std::array<Picture*, sq::kCells>& cells;  // their direction cursors
    int scorePixels;  // the described scores' character height
  };
  // `frameColour` paints the box cursor's frame.
  TwoPlayerRow(const Controls& controls, std::function<void(QRgb)> frameColour);

  // The turn as the game has it.
  struct Turn {
    bool twoPlayers = false;
    bool firstMoves = true;
    QString first, second;  // the names, as shown
  };
  // Shows the row for `turn`: lit and dimmed for two players, the described
  // row otherwise.
  void Show(const Turn& turn);

  // The players' marks read again at the ratio the row is shown at now;
  // the announcements are drawn from them.
  void ReadMarks();
  // The announcements: `player` (1 or 2, as TwoPlayerTurns counts) begins,
  // or has won with the scores shown now.
  QImage StartPicture(int player, const QString& name) const;
  QImage WinnerPicture(int player, const QString& name) const;

  // The names, once made.
  const QLabel* MyName() const { return myName_; }
  const QLabel* HisName() const { return hisName_; }

 private:
  void ShowRow(bool twoPlayers);
  void ShowCursorColour(const QColor& colour);

  Controls c_;
  std::function<void(QRgb)> frameColour_;
  QLabel* myName_ = nullptr;
  QLabel* hisName_ = nullptr;
  // The row shows two players; the scores' described font, kept meanwhile.
  bool twoPlayerRow_ = false;
  QFont describedScoreFont_;
  QImage myMark_, hisMark_;
};
