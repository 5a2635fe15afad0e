// The main window's first frame at screen scale 2: making the window (its
// controls, the pictures it names), showing it, and its first paint, in which
// the pictures on screen are decoded at the ratio they are drawn at and the
// labels get their fonts. The process's one-time costs (loading the
// libraries, QApplication, fontconfig reading its configuration) come once
// and are not in the figure; scripts/perf-compare.sh times the whole process.
// Offscreen; QT_SCALE_FACTOR is 2 unless the environment names another.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <cstdlib>

#include "ui/window/main.h"

namespace {

// Counts the paints a control gets.
class PaintCounter final : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void BM_FirstPaintAtScale2(benchmark::State& state) {
  PaintCounter counter;
  double ratio = 0;
  for (auto _ : state) {
    TForm1 form;
    form.imgMain->installEventFilter(&counter);
    const int before = counter.paints;
    form.show();
    // Until the expose has painted it (the start-up sequence, queued after
    // the first paint, does not run).
    QElapsedTimer waited;
    waited.start();
    while (counter.paints == before && waited.elapsed() < 5000) QCoreApplication::processEvents();
    ratio = form.devicePixelRatioF();
  }
  if (counter.paints < state.iterations()) {
    state.SkipWithError("the window was not painted");
    return;
  }
  state.counters["device_pixel_ratio"] = ratio;
}
BENCHMARK(BM_FirstPaintAtScale2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The window's start-up sequence never runs, but keep the real home out of reach.
  QTemporaryDir home;
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    setenv(name, home.path().toLocal8Bit().constData(), 1);
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_SCALE_FACTOR", "2", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
