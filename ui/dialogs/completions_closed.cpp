#include "ui/dialogs/completions_closed.h"

#include <QCompleter>
#include <QDialog>

namespace sq {

void CloseCompletionsWithDialog(QDialog* dialog) {
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
    // Without a field, the completer ignores the end of a read; the field
    // takes it back when it gets the focus. Taking it away hides the list.
    for (QCompleter* completer : dialog->findChildren<QCompleter*>()) completer->setWidget(nullptr);
  });
}

}  // namespace sq
