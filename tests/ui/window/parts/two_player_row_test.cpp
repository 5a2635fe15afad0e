// TwoPlayerRow on a bare parent: the row for either mover, its colours and
// what screen readers hear, the way back to the described row, and the
// announcements drawn for the players.
#include "ui/window/two_player_row.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/two_player_turns.h"
#include "ui/platform/picture_by_ratio.h"
#include "ui/widgets/board_overlay.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/zoom.h"
#include "ui/window/two_player_pictures.h"

namespace sq::test {
namespace {

const QColor kYellow(255, 255, 0), kLime(0, 255, 0);
// A full channel of 255 at 35 % is 89.25, which the tests compare as exactly 89, so another
// dimming factor or way of rounding in the row shows up here.
const QColor kDimYellow(89, 89, 0), kDimLime(0, 89, 0);  // 35 % of the light

// The members stand in the order they are needed. The parent comes first because it owns the
// marks, the labels and the board, and the row comes last because it is built from those pointers
// and its callback writes to `frames`. The row is therefore destroyed before everything it points
// to.
struct Row {
  QWidget parent;
  Picture* myMark = new Picture(&parent);
  Picture* hisMark = new Picture(&parent);
  QLabel* myScore = new QLabel(QStringLiteral("0012"), &parent);
  QLabel* hisScore = new QLabel(QStringLiteral("0003"), &parent);
  Picture* board = new Picture(&parent);
  std::array<Picture*, kCells> cells{};
  std::vector<QRgb> frames;  // the frame colours, in order
  TwoPlayerRow row{{&parent, myMark, hisMark, myScore, hisScore, board, cells, 48},
                   [this](QRgb colour) { frames.push_back(colour); }};
  Row() {
    for (QLabel* score : {myScore, hisScore}) {
      // The font has to be set before the size is adjusted, because the label's height follows
      // from it and a later test compares heights against this starting one.
      SetLayoutFont(score, QFont(), 48);  // as the described row
      score->adjustSize();
      // The parent is never shown, so this only clears the label's own hidden state. That is
      // enough for isVisibleTo(parent), which the tests use because isVisible() would stay false.
      score->show();
    }
  }
};

QColor Colour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// Sums the HSV value of each pixel, which is its largest channel. Full yellow and full lime both
// count 255 and their dimmed forms 89, so marks of different colours can be compared. An empty
// picture gives 0.
long Light(const QImage& picture) {
  long sum = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) sum += picture.pixelColor(x, y).value();
  return sum;
}

struct MoverCase {
  const char* name;
  bool firstMoves;
  QColor myColour, hisColour;
  const char *myName, *hisName, *board;
  QRgb frame;
};

class TwoPlayerRowMover : public ::testing::TestWithParam<MoverCase> {};

TEST_P(TwoPlayerRowMover, IsLitTheOtherDimmed) {
  const MoverCase& c = GetParam();
  Row f;
  f.row.Show({true, c.firstMoves, QStringLiteral("Anna"), QStringLiteral("Bob")});
  // The later lines follow this pointer, and it is null until a game of two has been shown, so the
  // test stops here if it is missing.
  ASSERT_NE(f.row.MyName(), nullptr);
  EXPECT_EQ(f.row.MyName()->text(), "Anna");
  EXPECT_EQ(f.row.HisName()->text(), "Bob");
  EXPECT_TRUE(f.row.MyName()->isVisibleTo(&f.parent));
  EXPECT_EQ(Colour(f.row.MyName()), c.myColour);
  EXPECT_EQ(Colour(f.myScore), c.myColour);
  EXPECT_EQ(Colour(f.row.HisName()), c.hisColour);
  EXPECT_EQ(Colour(f.hisScore), c.hisColour);
  EXPECT_EQ(f.row.MyName()->accessibleName(), c.myName);
  EXPECT_EQ(f.row.HisName()->accessibleName(), c.hisName);
  EXPECT_EQ(f.myScore->accessibleName(), "Anna's score");
  EXPECT_EQ(f.hisScore->accessibleName(), "Bob's score");
  EXPECT_EQ(f.board->accessibleDescription(), c.board);
  // back() on an empty vector is undefined, hence the assertion first. Only the last colour
  // counts; earlier ones are not checked.
  ASSERT_FALSE(f.frames.empty());
  EXPECT_EQ(f.frames.back(), c.frame);
  const Picture* lit = c.firstMoves ? f.myMark : f.hisMark;
  const Picture* dim = c.firstMoves ? f.hisMark : f.myMark;
  // At 35 % the lit mark would have about 1 / 0.35 = 2.86 times the light of the dimmed one if
  // both pictures were equally bright. Asking for more than twice leaves room for the marks to
  // differ.
  EXPECT_GT(Light(lit->image()), 2 * Light(dim->image()));
}

INSTANTIATE_TEST_SUITE_P(
    Movers, TwoPlayerRowMover,
    ::testing::Values(MoverCase{"First", true, kYellow, kDimLime, "Anna, to move", "Bob, waiting",
                                "Anna to move", BoardOverlay::kFrameColour},
                      MoverCase{"Second", false, kDimYellow, kLime, "Anna, waiting", "Bob, to move",
                                "Bob to move", BoardOverlay::kSecondFrameColour}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TwoPlayerRow, TheDescribedRowComesBackAfterAGameOfTwo) {
  Row f;
  // Read before any Show, since a game of two makes the score labels smaller.
  const int describedHeight = f.myScore->height();
  f.row.Show({});
  EXPECT_EQ(f.row.MyName(), nullptr) << "no names before the first game of two";
  EXPECT_TRUE(f.frames.empty()) << "the described row stays as it is";

  // The second player moves here, so the first score is dimmed and the frame has the second
  // colour. Going back then has to undo both, which a game with the first player to move would not
  // test.
  f.row.Show({true, false, QStringLiteral("Anna"), QStringLiteral("Bob")});
  EXPECT_LT(f.myScore->height(), describedHeight) << "smaller, under the name";
  f.row.Show({});
  // The name labels are hidden, not removed, so MyName() is no longer null after a first game of
  // two.
  EXPECT_FALSE(f.row.MyName()->isVisibleTo(&f.parent));
  EXPECT_FALSE(f.row.HisName()->isVisibleTo(&f.parent));
  EXPECT_EQ(Colour(f.myScore), kYellow);
  EXPECT_EQ(Colour(f.hisScore), kLime);
  EXPECT_EQ(f.myScore->accessibleName(), "Your score");
  EXPECT_EQ(f.hisScore->accessibleName(), "Opponent's score");
  EXPECT_EQ(f.board->accessibleDescription(), "");
  EXPECT_EQ(f.frames.back(), BoardOverlay::kFrameColour);
  EXPECT_EQ(f.myScore->height(), describedHeight);
  EXPECT_EQ(Light(f.myMark->image()), Light(LoadPictureAt(":/main/my_mark.jpg", 1.0)));
}

TEST(TwoPlayerRow, TheNamesWaitForTheScoresToShow) {
  Row f;
  // Hiding the labels explicitly makes isVisibleTo(parent) false for them, the state that the
  // first Show has to respect.
  for (QLabel* score : {f.myScore, f.hisScore}) score->hide();
  f.row.Show({true, true, QStringLiteral("Anna"), QStringLiteral("Bob")});
  EXPECT_FALSE(f.row.MyName()->isVisibleTo(&f.parent));
  for (QLabel* score : {f.myScore, f.hisScore}) score->show();
  // The names are looked at again only after another Show; the test does not expect them to appear
  // merely because the scores did.
  f.row.Show({true, false, QStringLiteral("Anna"), QStringLiteral("Bob")});
  EXPECT_TRUE(f.row.MyName()->isVisibleTo(&f.parent));
  EXPECT_TRUE(f.row.HisName()->isVisibleTo(&f.parent));
}

TEST(TwoPlayerRow, TheAnnouncementsShowThePlayersMarkColourAndScores) {
  Row f;
  f.row.ReadMarks();
  // The expected pictures come from the same TwoPlayerMessage function, so the comparisons check
  // which mark, colour and texts the row passes on, not how the message is drawn.
  const QImage myMark = LoadPictureAt(":/main/my_mark.jpg", 1.0);
  const QImage hisMark = LoadPictureAt(":/main/his_mark.jpg", 1.0);
  EXPECT_TRUE(f.row.StartPicture(TwoPlayerTurns::kFirst, "Anna") ==
              TwoPlayerMessage(myMark, kYellow, "Anna", "begins"));
  EXPECT_TRUE(f.row.StartPicture(TwoPlayerTurns::kSecond, "Bob") ==
              TwoPlayerMessage(hisMark, kLime, "Bob", "begins"));
  // Each winner's own score first.
  EXPECT_TRUE(f.row.WinnerPicture(TwoPlayerTurns::kFirst, "Anna") ==
              TwoPlayerMessage(myMark, kYellow, "Anna wins!", "0012 to 0003"));
  // Bob is announced as the winner with 3 against 12: the row takes the winner from the caller and
  // does not work it out from the scores, which it shows as the labels have them.
  EXPECT_TRUE(f.row.WinnerPicture(TwoPlayerTurns::kSecond, "Bob") ==
              TwoPlayerMessage(hisMark, kLime, "Bob wins!", "0003 to 0012"));
}

}  // namespace
}  // namespace sq::test
