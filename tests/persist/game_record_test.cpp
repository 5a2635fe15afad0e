// The 100-byte game record: layout, name bytes, short and long files.
#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

#include "core/board.h"
#include "persist/game_record.h"

namespace sq {
namespace {

TEST(GameRecord, SaveAfterNewGameHoldsTheFrameRowByRowAndTheName) {
  GameRecord record{};  // a fresh program: all zero
  BoardToRecord(StartingFrame(), record);
  NameToRecord("Bob", record);

  const GameRecord expected = {
      5, 2, 2, 2, 2, 2, 2, 2, 8,  //
      1, 0, 0, 0, 0, 0, 0, 0, 3,  //
      1, 0, 0, 0, 0, 0, 0, 0, 3,  //
      1, 0, 0, 0, 0, 0, 0, 0, 3,  //
      1, 0, 0, 0, 0, 0, 0, 0, 3,  //
      1, 0, 0, 0, 0, 0, 0, 0, 3,  //
      1, 0, 0, 0, 0, 0, 0, 0, 3,  //
      1, 0, 0, 0, 0, 0, 0, 0, 3,  //
      7, 4, 4, 4, 4, 4, 4, 4, 10,
      'B', 'o', 'b', 0, 0, 0, 0, 0, 0, 0,  // name
      0, 0, 0, 0, 0, 0, 0, 0, 0};          // not interpreted
  EXPECT_EQ(record, expected);
}

TEST(GameRecord, RecordIsTheTransposeOfBoard) {
  BoardBytes board;
  std::iota(board.begin(), board.end(), Byte{0});  // every box different
  GameRecord record{};
  BoardToRecord(board, record);
  // Box (3, 5): Board index 32, file offset 48.
  EXPECT_EQ(record[48], 32);
  EXPECT_EQ(record[1], board[BoardIndex(1, 0)]);
  EXPECT_EQ(record[9], board[BoardIndex(0, 1)]);
  EXPECT_EQ(RecordToBoard(record), board);
}

TEST(GameRecord, NameBytesAndTheBytesAfterTheName) {
  GameRecord record{};
  for (std::size_t i = 91; i < kRecordSize; ++i) record[i] = static_cast<Byte>(i);

  NameToRecord("Alexandrina", record);  // eleven letters: only ten fit
  EXPECT_EQ(RecordName(record), "Alexandrin");
  NameToRecord("Bo", record);  // shorter: the tail of the earlier name stays
  EXPECT_EQ(RecordName(record), "Boexandrin");
  for (std::size_t i = 91; i < kRecordSize; ++i) EXPECT_EQ(record[i], i) << "byte " << i;

  GameRecord fresh{};
  NameToRecord("abc", fresh);
  const std::string name = RecordName(fresh);
  ASSERT_EQ(name.size(), 10u);  // zero bytes are part of the name
  EXPECT_EQ(name, std::string("abc\0\0\0\0\0\0\0", 10));
}

// The hint's mark takes the last four bytes after the name and nothing else;
// other values there (a file from elsewhere) neither read as the mark nor go
// when a game without a hint is saved.
TEST(GameRecord, TheHintMarkIsTheWordHintInTheLastFourBytes) {
  GameRecord record{};
  for (std::size_t i = 0; i < kRecordSize; ++i) record[i] = static_cast<Byte>(i);
  EXPECT_FALSE(HintMarked(record));
  GameRecord unmarked = record;
  SetHintMark(unmarked, false);
  EXPECT_EQ(unmarked, record);

  GameRecord marked = record;
  SetHintMark(marked, true);
  EXPECT_TRUE(HintMarked(marked));
  for (std::size_t i = 0; i < kRecordSize; ++i) {
    const Byte expected = i >= 96 ? static_cast<Byte>("HINT"[i - 96]) : record[i];
    EXPECT_EQ(marked[i], expected) << "byte " << i;
  }
  SetHintMark(marked, false);
  EXPECT_FALSE(HintMarked(marked));
  for (std::size_t i = 96; i < kRecordSize; ++i) EXPECT_EQ(marked[i], 0) << "byte " << i;

  GameRecord almost{};
  for (std::size_t i = 96; i < 99; ++i) almost[i] = static_cast<Byte>("HINT"[i - 96]);
  EXPECT_FALSE(HintMarked(almost));
}

TEST(GameRecord, LongerFileUsesItsFirstHundredBytes) {
  std::string bytes(150, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
  const GameRecord record = ParseGameRecord(bytes.data(), bytes.size(), "long.sqg");
  for (std::size_t i = 0; i < kRecordSize; ++i) EXPECT_EQ(record[i], i);
}

TEST(GameRecord, ShortFileIsAnErrorNamingTheFile) {
  for (std::size_t size : {0u, 50u, 99u}) {
    const std::string bytes(size, '\1');
    try {
      ParseGameRecord(bytes.data(), bytes.size(), "/games/short.sqg");
      ADD_FAILURE() << size << " bytes were accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("/games/short.sqg"), std::string::npos) << e.what();
    }
  }
  const std::string exact(100, '\2');
  EXPECT_EQ(ParseGameRecord(exact.data(), exact.size(), "x")[99], 2);
}

}  // namespace
}  // namespace sq
