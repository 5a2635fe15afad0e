// The floor for the start-up comparison (scripts/perf-compare.sh): a frameless
// Qt window of the game's size that does nothing else. With
// SQUARREL_REPORT_SHOWN set it prints "shown <ms since the epoch>" at its first
// paint, as the game does.
#include <QApplication>
#include <QDateTime>
#include <QWidget>
#include <cstdio>

namespace {

class BareWindow : public QWidget {
 public:
  BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("bare_window"));
    setFixedSize(575, 456);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (reported_ || !qEnvironmentVariableIsSet("SQUARREL_REPORT_SHOWN")) return;
    reported_ = true;
    std::printf("shown %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
  }

 private:
  bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.show();
  return app.exec();
}
