// The coach in the window: the hint key marks a best line, a line that
// gives boxes away in an exact endgame gets a note with the boxes and a best
// line marked, a best line gets nothing; hints keep a game out of the top
// ten and are not offered in a network game.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "core/expert/expert_position.h"
#include "persist/data_paths.h"
#include "tests/core/expert/expert_reference.h"
#include "tests/ui/support/test_turn_flow_marks_support.h"
#include "tests/ui/support/test_turn_flow_support.h"
#include "ui/dialogs/dialog.h"
#include "ui/platform/jpeg_loader.h"
#include "ui/window/main.h"

namespace sq::test {
namespace {

// An endgame with better and worse lines: a chain of four closed at both
// ends (the player may take it all, or leave the last two) and a loop.
const std::vector<const char*> kEndgame = {"aaaa#bb", "#####bb"};

class Coach : public ::testing::Test {
 protected:
  void SetUp() override {
    program.NewGame(0);
    program.dialogs().log.clear();
  }

  void SetBoard(const BoardBytes& board) {
    program->game.Board = board;
    program->game.IscrtajSostojbaNaMatrica();
    program->game.IspisiRezultat();
  }

  void WriteOptions(const QByteArray& text) {
    QFile file(OptionsFilePath(QString::fromStdString(program->game.AppPath)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    program->ReadINI();
  }

  void PressHintKey() { QTest::keyClick(&program.form(), Qt::Key_I); }

  // The lines marked in the hint colour, by their reference index.
  std::vector<std::size_t> MarkedLines(const ExhaustiveValue& reference) {
    std::vector<std::size_t> marked;
    for (const BoardLine& l : MarkedOnScreen(program.form(), BoardOverlay::kHintColour)) {
      const int line = expert::LineOf(l.x, l.y, l.side);
      for (std::size_t i = 0; i < reference.Lines().size(); ++i) {
        const OpenLine& o = reference.Lines()[i];
        if (expert::LineOf(o.x, o.y, o.side) == line) marked.push_back(i);
      }
    }
    return marked;
  }

  QString Note() { return program->coach().Note()->isVisible() ? program->coach().Note()->text() : QString(); }

  Program program;
};

TEST_F(Coach, TheHintMarksABestLineUntilTheNextLine) {
  const BoardBytes board = FromMap(kEndgame);
  SetBoard(board);
  ExhaustiveValue reference(board);
  PressHintKey();
  const std::vector<std::size_t> marked = MarkedLines(reference);
  ASSERT_EQ(marked.size(), 1U) << "one line in the hint colour";
  EXPECT_EQ(reference.ValueOf(marked[0]), reference.Value()) << "a best line";
  EXPECT_EQ(Note(), "Hint: the blue line");
  EXPECT_TRUE(program->coach().Note()->accessibleName().startsWith("Hint: the ")) << program->coach().Note()->accessibleName().toStdString();
  EXPECT_TRUE(program->coach().HintUsed());
  EXPECT_EQ(LinesDrawn(program->game.Board), LinesDrawn(board)) << "a hint draws nothing";

  // The player's line takes the hint away.
  const OpenLine& l = reference.Lines()[marked[0]];
  program.Draw(l.x, l.y, l.side);
  EXPECT_TRUE(MarkedOnScreen(program.form(), BoardOverlay::kHintColour).empty());
  EXPECT_TRUE(program.errors.isEmpty()) << program.errors.join("\n").toStdString();
}

TEST_F(Coach, ACostlyLineGetsANoteWithItsBoxesAndABestLine) {
  const BoardBytes board = FromMap(kEndgame);
  ExhaustiveValue reference(board);
  const int best = reference.Value();
  bool costly = false, optimal = false;
  for (std::size_t i = 0; i < reference.Lines().size(); ++i) {
    const int lost = (best - reference.ValueOf(i)) / 2;
    // One line of each kind is enough; the core tests judge them all.
    if ((lost > 0 && costly) || (lost == 0 && optimal)) continue;
    (lost > 0 ? costly : optimal) = true;
    SCOPED_TRACE("line " + std::to_string(i) + ", boxes lost " + std::to_string(lost));
    SetBoard(board);
    const OpenLine& l = reference.Lines()[i];
    program.Draw(l.x, l.y, l.side);
    if (lost == 0) {
      EXPECT_EQ(Note(), "");
      EXPECT_TRUE(MarkedOnScreen(program.form(), BoardOverlay::kHintColour).empty());
      continue;
    }
    EXPECT_EQ(Note(), QString("That line gave away %1 %2").arg(lost).arg(lost == 1 ? "box" : "boxes"));
    EXPECT_TRUE(program->coach().Note()->accessibleName().startsWith(Note() + "; better: the "));
    const std::vector<std::size_t> marked = MarkedLines(reference);
    ASSERT_EQ(marked.size(), 1U);
    EXPECT_EQ(reference.ValueOf(marked[0]), best) << "the better line is a best line";
    // An undo takes the note and its line away with the line.
    QTest::keyClick(&program.form(), Qt::Key_U);
    EXPECT_EQ(Note(), "");
    EXPECT_TRUE(MarkedOnScreen(program.form(), BoardOverlay::kHintColour).empty());
  }
  ASSERT_TRUE(costly && optimal);
  EXPECT_FALSE(program->coach().HintUsed()) << "notes are no hints";
}

TEST_F(Coach, NotesOffInTheOptionsTheHintStays) {
  WriteOptions("[Options]\nCoach=0\n");
  const BoardBytes board = FromMap(kEndgame);
  ExhaustiveValue reference(board);
  SetBoard(board);
  PressHintKey();
  EXPECT_EQ(Note(), "Hint: the blue line");
  for (std::size_t i = 0; i < reference.Lines().size(); ++i) {
    if (reference.ValueOf(i) == reference.Value()) continue;
    const OpenLine& l = reference.Lines()[i];
    program.Draw(l.x, l.y, l.side);
    break;
  }
  EXPECT_GT(LinesDrawn(program->game.Board), LinesDrawn(board));
  EXPECT_EQ(Note(), "");
  EXPECT_TRUE(MarkedOnScreen(program.form(), BoardOverlay::kHintColour).empty());
}

// The last two boxes, taken with one line: the player wins the game.
TEST_F(Coach, AGameWonWithAHintIsNoRecordAndSaysSo) {
  for (const bool hint : {false, true}) {
    SCOPED_TRACE(hint ? "with a hint" : "without");
    program.NewGame(0);
    program.dialogs().log.clear();
    SetBoard(FromMap({"aa"}));
    QImage announced;
    program.dialogs().Push([&](QDialog* dialog) {
      announced = static_cast<TForm2*>(dialog)->imgAsk->image();
      DialogScript::PressEnter()(dialog);
    });
    if (hint) PressHintKey();
    program.Draw(0, 0, SideRight);
    ASSERT_EQ(program->lblMyScore->text(), "8100");
    const QImage plain = LoadJpeg(program->game.ImagePath("mygame"));
    if (hint) {
      EXPECT_EQ(program.dialogs().log.join(","), "A:mygame*") << "no top ten";
      EXPECT_FALSE(announced == plain) << "the word is on the picture";
    } else {
      EXPECT_EQ(program.dialogs().log.join(","), "A:mygame*,TForm3*");
      EXPECT_TRUE(announced == plain) << "the described picture";
    }
  }
}

TEST_F(Coach, NoHintInANetworkGame) {
  program->game.NetworkGame = 1;
  SetBoard(FromMap(kEndgame));
  PressHintKey();
  EXPECT_TRUE(MarkedOnScreen(program.form(), BoardOverlay::kHintColour).empty());
  EXPECT_EQ(Note(), "");
  EXPECT_FALSE(program->coach().HintUsed());
  program->game.NetworkGame = 0;
}

}  // namespace
}  // namespace sq::test
