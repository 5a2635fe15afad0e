// Loads any bytes as a game file, applies the record to a game and plays on
// it: a damaged record (box bytes 15..253, any name bytes) must neither crash
// nor hang, and a load must give back what a save would write.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "persist/game_record.h"

namespace {

#define CHECK(condition) \
  do {                   \
    if (!(condition)) __builtin_trap(); \
  } while (0)

// A window that checks what the game asks of it.
class CheckingView : public sq::GameView {
 public:
  sq::Game* game = nullptr;
  std::string my = "0000", his = "0000";

  void PlayWAV(const std::string&) override {}
  void LoadBoxPicture(int index, const std::string& path) override {
    CHECK(index >= 0 && index < sq::kCells);
    // Only the seventeen codes have a picture.
    CHECK(path == game->ImagePath(std::to_string(game->Board[index])));
    CHECK(sq::IsCellState(game->Board[index]));
  }
  void SetScoreCaptions(const std::string& m, const std::string& h) override {
    CHECK(m.size() == 4 && h.size() == 4);
    my = m;
    his = h;
  }
  std::string MyScoreCaption() const override { return my; }
  std::string HisScoreCaption() const override { return his; }
  void Announce(const std::string&) override {}
  void GameOver() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sq::GameRecord record{};
  try {
    record = sq::ParseGameRecord(reinterpret_cast<const char*>(data), size, "fuzz.sqg");
  } catch (const std::runtime_error&) {
    CHECK(size < sq::kRecordSize);
    return 0;
  }
  CHECK(size >= sq::kRecordSize);

  CheckingView view;
  sq::Game game(view);
  view.game = &game;
  game.AppPath = "/app";

  // Apply the record as a load does.
  game.Board = sq::RecordToBoard(record);
  game.PlayerName = sq::RecordName(record);
  CHECK(game.PlayerName.size() == sq::kNameLength);
  game.IscrtajSostojbaNaMatrica();
  game.IspisiRezultat();
  int mine = 0, his = 0;
  for (sq::Byte b : game.Board) {
    mine += b == sq::kHumanMark;
    his += b == sq::kOpponentMark;
  }
  CHECK(game.MyScore == mine * 100 && game.HisScore == his * 100);

  // A save of the loaded game writes the same 100 bytes.
  sq::GameRecord saved = record;
  sq::BoardToRecord(game.Board, saved);
  sq::NameToRecord(game.PlayerName, saved);
  CHECK(saved == record);

  // The bytes after the record are the player's clicks on the loaded board:
  // each one a box and a side; the computer answers as in a game.
  for (std::size_t i = sq::kRecordSize; i + 1 < size && i < sq::kRecordSize + 64; i += 2) {
    const int box = data[i] % sq::kCells;
    const int side = 1 + data[i + 1] % 4;
    game.HumanMove(box / sq::kSize, box % sq::kSize, side);
  }
  return 0;
}
