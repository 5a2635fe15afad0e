// The top-ten table of the main window.
#include <optional>

#include "persist/data_paths.h"
#include "persist/top10_file.h"
#include "ui/dialogs/top10.h"
#include "ui/window/main.h"

namespace {

QString Top10Path(const std::string& appPath) {
  return sq::Top10FilePath(QString::fromStdString(appPath));
}

}  // namespace

void TForm1::VcitajTop10() {
  const std::optional<sq::Top10Table> table = sq::ReadTop10File(Top10Path(game.AppPath));
  if (!table) {
    CreateTop10();  // the normal first start
    return;
  }
  Top10 = *table;
}

void TForm1::CreateTop10() {
  const sq::Top10Table table = sq::DefaultTop10();
  sq::WriteTop10File(Top10Path(game.AppPath), table);
  Top10 = table;
}

void TForm1::GameOver() {
  // A game won with the coach's hints is no record.
  if (coach_->HintUsed()) return;
  const std::optional<sq::Top10Table> ordered =
      sq::EnterResult(Top10, MyScoreCaption(), game.PlayerName);
  if (!ordered) return;
  sq::WriteTop10File(Top10Path(game.AppPath), *ordered);
  VcitajTop10();  // Top10 now holds the table exactly as written
  Form3->exec();
}

void TForm1::imgTop10Click() {
  PlayWAV(game.SoundPath("squarrel"));
  Form3->exec();
}
