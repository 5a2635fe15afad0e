// Click-to-repaint time of one move in the real main window: from the mouse
// press on a box, through the line, the computer's answer and the box
// pictures read from disk, to the end of the repaint of the cells. Run it on
// the display to measure (scripts/perf-compare.sh uses Xvfb), from a copy of
// the program folder (tests/e2e/e2e_run_copy.py) so nothing lands in the build.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "persist/game_record.h"
#include "ui/widgets/picture.h"
#include "ui/window/main.h"

namespace {

constexpr std::array<int, 15> kSideBits = {0, 1, 2, 4, 8, 3, 5, 9, 6, 10, 12, 7, 13, 14, 11};

int Sides(sq::Byte value) {
  if (value > 14) return 4;
  return __builtin_popcount(static_cast<unsigned>(kSideBits[value]));
}
bool Has(sq::Byte value, int side) {
  return value > 14 || ((kSideBits[value] >> (side - 1)) & 1);
}

struct Line {
  int x, y, side;
};

// A line that takes no box, giving away as little as there is to choose from.
std::optional<Line> QuietLine(const sq::BoardBytes& board) {
  std::optional<Line> best;
  int bestMost = 5;
  for (int x = 0; x < 9; ++x) {
    for (int y = 0; y < 9; ++y) {
      const sq::Byte value = board[sq::BoardIndex(x, y)];
      for (int side = 1; side <= 4; ++side) {
        if (Has(value, side)) continue;
        int most = Sides(value) + 1;
        const int ox = x + (side == 3) - (side == 1), oy = y + (side == 4) - (side == 2);
        if (ox >= 0 && ox < 9 && oy >= 0 && oy < 9) {
          most = std::max(most, Sides(board[sq::BoardIndex(ox, oy)]) + 1);
        }
        if (most < bestMost) {
          bestMost = most;
          best = Line{x, y, side};
        }
      }
    }
  }
  return bestMost < 4 ? best : std::nullopt;
}

// Counts paint events of the box controls.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct Window {
  std::unique_ptr<TForm1> form;
  PaintCounter counter;
  int cursorSide = sq::SideLeft;

  Window() : form(std::make_unique<TForm1>()) {
    form->show();
    QElapsedTimer waited;
    waited.start();
    while (!form->StartupDone() && waited.elapsed() < 30000) QApplication::processEvents();
    for (Picture* cell : form->CellImages) cell->installEventFilter(&counter);
  }

  // Runs events until a box has been repainted.
  bool WaitForPaint(int before, int timeoutMs = 2000) {
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == before) {
      if (waited.elapsed() > timeoutMs) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
  }

  // Loads a position and lets the X server finish showing it, so that the
  // next move does not wait for this repaint.
  bool Load(const sq::GameRecord& record) {
    const int before = counter.paints;
    form->GameBuffer = record;
    form->ApplyGameBuffer();
    const bool painted = WaitForPaint(before);
    QThread::msleep(15);
    QApplication::processEvents();
    return painted;
  }

  // The pointer over the box, the arrow turned, then the timed left click.
  Picture* Aim(const Line& line) {
    Picture* cell = form->CellImages[sq::BoardIndex(line.x, line.y)];
    const QPoint centre(20, 20);
    QMouseEvent move(QEvent::MouseMove, centre, cell->mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &move);
    static constexpr int kOrder[4] = {sq::SideLeft, sq::SideTop, sq::SideRight, sq::SideBottom};
    const int at = static_cast<int>(std::find(kOrder, kOrder + 4, cursorSide) - kOrder);
    const int want = static_cast<int>(std::find(kOrder, kOrder + 4, line.side) - kOrder);
    for (int i = 0; i < (want - at + 4) % 4; ++i) {
      QTest::mouseClick(cell, Qt::RightButton, {}, centre);
    }
    cursorSide = line.side;
    return cell;
  }
};

Window& TheWindow() {
  static Window window;
  return window;
}

std::optional<sq::GameRecord> Scenario(const char* name) {
  QFile file(QCoreApplication::applicationDirPath() + "/scenario/" + name + ".sqg");
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  return sq::ParseGameRecord(bytes.constData(), static_cast<std::size_t>(bytes.size()), name);
}

// `marks`: the opponent's lines marked over the board (the default), or not,
// as with HighlightLast=0 in sq.ini: the figures side by side give the cost
// of the marks.
void MoveRepaint(benchmark::State& state, const char* scenario, bool marks) {
  Window& window = TheWindow();
  window.form->boardAids().SetOptions(marks, window.form->boardAids().FrameOn());
  const std::optional<sq::GameRecord> record = Scenario(scenario);
  if (!record) {
    state.SkipWithError("scenario file missing");
    return;
  }
  if (!window.Load(*record)) {
    state.SkipWithError("the loaded board was not painted");
    return;
  }
  const std::optional<Line> line = QuietLine(window.form->game.Board);
  if (!line) {
    state.SkipWithError("no quiet line in the scenario");
    return;
  }
  int computerLines = 0;
  double handlerSeconds = 0;
  std::vector<double> times;
  for (auto _ : state) {
    Picture* cell = window.Aim(*line);
    const sq::BoardBytes before = window.form->game.Board;
    const int paints = window.counter.paints;
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(20, 20));
    // The click handler (line, computer's answer, pictures loaded) has run.
    handlerSeconds += static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const bool painted = window.WaitForPaint(paints);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    state.SetIterationTime(seconds);
    times.push_back(seconds);
    if (!painted || window.form->game.Board == before) {
      state.SkipWithError("the move was not drawn");
      return;
    }
    computerLines = 0;
    for (int i = 0; i < sq::kCells; ++i) {
      computerLines += Sides(window.form->game.Board[i]) - Sides(before[i]);
    }
    // Back to the position, outside the timing.
    if (!window.Load(*record)) {
      state.SkipWithError("the restored board was not painted");
      return;
    }
  }
  state.counters["sides_changed"] = computerLines;
  // On a busy machine the X server is sometimes late; the median shows the usual move.
  std::sort(times.begin(), times.end());
  if (!times.empty()) state.counters["median_ms"] = times[times.size() / 2] * 1e3;
  // Share of the time spent in the click handler, before the repaint.
  state.counters["handler_ms"] =
      benchmark::Counter(handlerSeconds * 1e3, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK_CAPTURE(MoveRepaint, opening, "opening", true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoveRepaint, middle_game, "middle-game", true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoveRepaint, opening_unmarked, "opening", false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoveRepaint, middle_game_unmarked, "middle-game", false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  TheWindow().form->close();
  benchmark::Shutdown();
  return 0;
}
