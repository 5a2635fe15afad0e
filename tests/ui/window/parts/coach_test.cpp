// Coach on a bare parent, its searches run inline: what it says and marks
// for a hint and for each kind of line the player draws, and when it keeps
// quiet.
#include "ui/window/coach.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/expert/expert_position.h"
#include "tests/core/expert/expert_reference.h"
#include "ui/widgets/glint_image.h"

namespace sq::test {
namespace {

// Two small areas, one of them to be taken: lines that cost nothing, one
// box or several (the reference finds them).
const std::vector<const char*> kEndgame = {"aab#b", "aabbb"};

struct CoachOnParent {
  QWidget parent;
  QLabel* note = new QLabel(&parent);
  int searches = 0;
  std::vector<std::optional<BoardLine>> shown;  // every line marked or taken away
  Coach coach{new TGlintImage(&parent), note,
              [this](const std::function<void()>& search) {
                ++searches;
                search();
              },
              [this](std::optional<BoardLine> line) { shown.push_back(line); }};

  CoachOnParent() { note->hide(); }
  // The note as the player sees it: nothing while it is hidden.
  QString Note() const { return note->isHidden() ? QString() : note->text(); }
};

int LineIndex(const BoardLine& l) { return expert::LineOf(l.x, l.y, l.side); }

// A line of kEndgame that gives away `lost` boxes (3 standing for "more
// than one"), how many exactly, and the reference's best lines.
struct Judged {
  std::optional<OpenLine> line;
  int lost = 0;
  std::vector<int> best;
};
Judged LineLosing(int lost) {
  ExhaustiveValue reference(FromMap(kEndgame));
  const int value = reference.Value();
  Judged judged;
  for (std::size_t i = 0; i < reference.Lines().size(); ++i) {
    const OpenLine& l = reference.Lines()[i];
    const int loses = (value - reference.ValueOf(i)) / 2;
    if (loses == 0) judged.best.push_back(expert::LineOf(l.x, l.y, l.side));
    if (!judged.line && (loses == lost || (lost == 3 && loses > 1))) {
      judged.line = l;
      judged.lost = loses;
    }
  }
  return judged;
}

struct JudgeCase {
  const char* name;
  bool coachOn, inPlay, network;
  int lost;      // the boxes the line gives away (3: several); -1 a line drawn already
  bool noted;    // whether the player reads a note
  bool searched;  // whether the expert was asked
};

class CoachJudges : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(CoachJudges, ThePlayersLine) {
  const JudgeCase& c = GetParam();
  const BoardBytes before = FromMap(kEndgame);
  const Judged judged = LineLosing(c.lost < 0 ? 0 : c.lost);
  ASSERT_TRUE(judged.line) << "the endgame has such a line";
  BoardLine played{judged.line->x, judged.line->y, judged.line->side};
  if (c.lost < 0) played = {0, 0, SideTop};  // the board's edge: drawn from the start

  CoachOnParent f;
  f.coach.SetOn(c.coachOn);
  f.coach.Judge({before, c.inPlay, c.network}, played.x, played.y, played.side);

  const QString note = !c.noted           ? QString()
                       : judged.lost == 1 ? QString("That line gave away 1 box")
                                          : QString("That line gave away %1 boxes").arg(judged.lost);
  EXPECT_EQ(f.Note(), note);
  EXPECT_EQ(f.searches, c.searched ? 1 : 0);
  EXPECT_FALSE(f.coach.HintUsed()) << "notes are no hints";
  if (note.isEmpty()) {
    EXPECT_TRUE(f.shown.empty()) << "nothing marked";
    return;
  }
  ASSERT_EQ(f.shown.size(), 1U);
  ASSERT_TRUE(f.shown[0]);
  EXPECT_NE(std::find(judged.best.begin(), judged.best.end(), LineIndex(*f.shown[0])), judged.best.end())
      << "the better line is a best line";
  const expert::BoxSide at = expert::BoxSideOf(LineIndex(*f.shown[0]));
  const char* const sides[] = {"", "left", "top", "right", "bottom"};
  EXPECT_EQ(f.note->accessibleName(), QString("%1; better: the %2 of column %3, row %4")
                                          .arg(note, sides[at.side])
                                          .arg(at.x + 1)
                                          .arg(at.y + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, CoachJudges,
    ::testing::Values(
        JudgeCase{"OneBoxGivenAway", true, true, false, 1, true, true},
        JudgeCase{"SeveralBoxesGivenAway", true, true, false, 3, true, true},
        JudgeCase{"ABestLine", true, true, false, 0, false, true},
        JudgeCase{"CoachOff", false, true, false, 1, false, false},
        JudgeCase{"ANetworkGame", true, true, true, 1, false, false},
        JudgeCase{"NoGame", true, false, false, 1, false, false},
        JudgeCase{"ARefusedLine", true, true, false, -1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Coach, NoNoteWhereTheExpertDoesNotValueExactly) {
  CoachOnParent f;
  f.coach.Judge({StartingFrame(), true, false}, 4, 4, SideLeft);
  EXPECT_EQ(f.Note(), "");
  EXPECT_EQ(f.searches, 0);
}

TEST(Coach, AHintMarksABestLineAndCountsAsUsedUntilANewGame) {
  const Judged judged = LineLosing(0);
  CoachOnParent f;
  f.coach.SetOn(false);  // hints stay with the notes off
  f.coach.Hint({FromMap(kEndgame), true, false});
  EXPECT_EQ(f.Note(), "Hint: the blue line");
  EXPECT_TRUE(f.note->accessibleName().startsWith("Hint: the ")) << f.note->accessibleName().toStdString();
  ASSERT_EQ(f.shown.size(), 1U);
  ASSERT_TRUE(f.shown[0]);
  EXPECT_NE(std::find(judged.best.begin(), judged.best.end(), LineIndex(*f.shown[0])), judged.best.end());
  EXPECT_TRUE(f.coach.HintUsed());

  f.coach.NewGame();
  EXPECT_FALSE(f.coach.HintUsed());
}

TEST(Coach, NoHintWithoutAGameOrInANetworkGame) {
  for (const auto& [inPlay, network] : {std::pair{false, false}, std::pair{true, true}}) {
    CoachOnParent f;
    f.coach.Hint({FromMap(kEndgame), inPlay, network});
    EXPECT_EQ(f.Note(), "");
    EXPECT_TRUE(f.shown.empty());
    EXPECT_EQ(f.searches, 0);
    EXPECT_FALSE(f.coach.HintUsed());
  }
}

TEST(Coach, ClearingTakesTheNoteAndTheLineAwayOnce) {
  CoachOnParent f;
  f.coach.Clear();
  EXPECT_TRUE(f.shown.empty()) << "nothing to take away";

  f.coach.Hint({FromMap(kEndgame), true, false});
  ASSERT_EQ(f.shown.size(), 1U);
  f.coach.Clear();
  EXPECT_EQ(f.Note(), "");
  EXPECT_EQ(f.note->accessibleName(), "");
  ASSERT_EQ(f.shown.size(), 2U);
  EXPECT_EQ(f.shown[1], std::nullopt);
  f.coach.Clear();
  EXPECT_EQ(f.shown.size(), 2U);
  EXPECT_TRUE(f.coach.HintUsed()) << "the hint was seen";
}

}  // namespace
}  // namespace sq::test
