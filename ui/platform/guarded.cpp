/*
 * Turns a caught exception into text and passes it to the installed hook or, without one, to a
 * modal box.
 */
#include "ui/platform/guarded.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/platform/held_keys.h"

namespace sq {
namespace {
ErrorHook& Hook() {
  static ErrorHook hook;
  return hook;
}
}  // namespace

void SetErrorHook(ErrorHook hook) { Hook() = std::move(hook); }

void ReportError(const QString& text) {
  if (Hook()) {
    Hook()(text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Squarrel"), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  // Declared after the box, so the filter goes before the window it watches; repeats of a held
  // Enter do not dismiss the error.
  const RepeatedAnswerKeysDropped held(&box);
  box.exec();
}

QString ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
}

}  // namespace sq
