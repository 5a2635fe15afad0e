#include "ui/widgets/picture_reader.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include "ui/widgets/picture.h"

namespace sq {
namespace {

class PictureReader final : public QAccessibleWidget {
 public:
  explicit PictureReader(Picture* picture) : QAccessibleWidget(picture) {}

  QAccessible::Role role() const override {
    switch (picture()->readerRole()) {
      case Picture::ReaderRole::Button: return QAccessible::Button;
      case Picture::ReaderRole::Switch: return QAccessible::CheckBox;
      case Picture::ReaderRole::Graphic: break;
    }
    return QAccessible::Graphic;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (picture()->readerRole() == Picture::ReaderRole::Switch) {
      state.checkable = true;
      state.checked = picture()->switchedOn();
    }
    return state;
  }

  QStringList actionNames() const override {
    const QString action = Action();
    if (action.isEmpty()) return QAccessibleWidget::actionNames();
    return picture()->isEnabled() ? QStringList{action} : QStringList{};
  }

  // The reader's press or toggle is a click on the control. It is posted,
  // not run here: it then waits like a click while the window is busy, and
  // the reader's call returns before a dialog the click opens.
  void doAction(const QString& name) override {
    if (name.isEmpty() || name != Action()) {
      QAccessibleWidget::doAction(name);
      return;
    }
    if (picture()->isEnabled())
      QCoreApplication::postEvent(picture(), new QEvent(Picture::ReaderPressEvent()));
  }

 private:
  Picture* picture() const { return static_cast<Picture*>(widget()); }
  // What a click does to the control, for readers; empty for a graphic.
  QString Action() const {
    switch (picture()->readerRole()) {
      case Picture::ReaderRole::Button: return pressAction();
      case Picture::ReaderRole::Switch: return toggleAction();
      case Picture::ReaderRole::Graphic: break;
    }
    return {};
  }
};

QAccessibleInterface* PictureReaderFactory(const QString&, QObject* object) {
  auto* picture = qobject_cast<Picture*>(object);
  return picture ? new PictureReader(picture) : nullptr;
}

}  // namespace

void InstallPictureReaders() {
  static const bool installed = [] {
    QAccessible::installFactory(PictureReaderFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace sq
