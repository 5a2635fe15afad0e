#include "ui/platform/held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace sq {

bool IsRepeatedAnswerKey(const QKeyEvent& event) {
  if (!event.isAutoRepeat()) return false;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return true;
    default: return false;
  }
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
