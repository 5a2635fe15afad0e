// Drawing costs of the main window, run from the build's program folder
// (images/ beside the executable), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>

#include "ui/platform/jpeg_loader.h"
#include "ui/platform/picture_by_ratio.h"
#include "ui/window/main.h"

namespace {

QString Picture(const char* name) {
  return QCoreApplication::applicationDirPath() + "/images/" + name + ".jpg";
}

// A board that uses every picture: 81 files read, decoded and painted.
void BM_FullBoardRedraw(benchmark::State& state) {
  TForm1 form;
  form.show();
  const sq::Byte values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 254, 255};
  for (int i = 0; i < sq::kCells; ++i) form.game.Board[i] = values[i % 17];
  for (auto _ : state) {
    form.game.IscrtajSostojbaNaMatrica();
    form.repaint();
  }
  state.SetItemsProcessed(state.iterations() * sq::kCells);
}
BENCHMARK(BM_FullBoardRedraw)->Unit(benchmark::kMillisecond);

void BM_DecodeOurLoader(benchmark::State& state, const char* name) {
  const QString path = Picture(name);
  for (auto _ : state) benchmark::DoNotOptimize(sq::LoadJpeg(path));
}
void BM_DecodeQImage(benchmark::State& state, const char* name) {
  const QString path = Picture(name);
  for (auto _ : state) benchmark::DoNotOptimize(QImage(path));
}
BENCHMARK_CAPTURE(BM_DecodeOurLoader, box_40x40, "255")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeQImage, box_40x40, "255")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeOurLoader, help_360x360, "help")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DecodeQImage, help_360x360, "help")->Unit(benchmark::kMicrosecond);

// The pictures the window's first paint shows, at a ratio: 1 reads the
// plain files, 2 their @2x companions.
void BM_FirstPaintPictures(benchmark::State& state) {
  const double ratio = static_cast<double>(state.range(0));
  QStringList files;
  for (const char* name : {"gore", "title", "start", "new", "help", "top10", "undo", "exit", "load",
                           "save", "close", "minimize", "dole", "levo", "desno"}) {
    files << QStringLiteral(":/main/%1.jpg").arg(QString::fromLatin1(name));
  }
  files << Picture("soundoff") << Picture("hintson");
  long long pixels = 0;
  for (auto _ : state) {
    pixels = 0;
    for (const QString& file : files) {
      const QImage picture = sq::LoadPictureAt(file, ratio);
      pixels += static_cast<long long>(picture.width()) * picture.height();
    }
  }
  state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_FirstPaintPictures)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The window is never started up, but keep the real home out of reach.
  QTemporaryDir home;
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    setenv(name, home.path().toLocal8Bit().constData(), 1);
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
