#include "ui/platform/held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <array>

namespace sq {
namespace {

// The release and the press of one repeat are stamped within this many
// milliseconds of each other (the server reads its clock once for each).
// A key let go and pressed again by hand takes tens of milliseconds.
constexpr quint64 kRepeatGapMs = 2;

// Enter, the keypad's Enter and Esc; -1 for the other keys.
int AnswerKeySlot(int key) {
  switch (key) {
    case Qt::Key_Return: return 0;
    case Qt::Key_Enter: return 1;
    case Qt::Key_Escape: return 2;
    default: return -1;
  }
}

// Watches every key release of the application (whichever window it went
// to: a dialog may close between a repeat's release and its press) and
// keeps the time stamp of each answer key's last one.
class AnswerKeyReleases final : public QObject {
 public:
  using QObject::QObject;
  std::array<quint64, 3> last{};

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const int slot = AnswerKeySlot(key->key());
      if (slot >= 0 && key->timestamp() != 0) last[slot] = key->timestamp();
    }
    return false;
  }
};

QPointer<AnswerKeyReleases>& Releases() {
  static QPointer<AnswerKeyReleases> releases;
  return releases;
}

// Installed with the application object, before any key reaches a window.
void WatchAnswerKeyReleases() {
  auto* releases = new AnswerKeyReleases(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(releases);
  Releases() = releases;
}
Q_COREAPP_STARTUP_FUNCTION(WatchAnswerKeyReleases)

}  // namespace

bool IsRepeatedAnswerKey(const QKeyEvent& event) {
  const int slot = AnswerKeySlot(event.key());
  if (slot < 0) return false;
  if (event.isAutoRepeat()) return true;
  const AnswerKeyReleases* releases = Releases();
  if (!releases || event.timestamp() == 0) return false;
  const quint64 released = releases->last[slot];
  return released != 0 && event.timestamp() >= released &&
         event.timestamp() - released <= kRepeatGapMs;
}

RepeatedAnswerKeysDropped::RepeatedAnswerKeysDropped(QWidget* window) : window_(window) {
  qApp->installEventFilter(this);
}

RepeatedAnswerKeysDropped::~RepeatedAnswerKeysDropped() { qApp->removeEventFilter(this); }

bool RepeatedAnswerKeysDropped::eventFilter(QObject* watched, QEvent* event) {
  return event->type() == QEvent::KeyPress && watched->isWidgetType() &&
         static_cast<QWidget*>(watched)->window() == window_ &&
         IsRepeatedAnswerKey(*static_cast<QKeyEvent*>(event));
}

}  // namespace sq
