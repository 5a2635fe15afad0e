// A file dialog's name field completes what is typed from the folder, which
// a model reads in the background. When the typed name found nothing yet
// and the read ends later, Qt's completer pops its list up once more, also
// when the dialog has closed meanwhile: the list then stays over the main
// window, with the pointer and the keys, until Esc.
#pragma once

class QDialog;

namespace sq {

// When `dialog` closes, the lists of its completers close too, and the
// completers leave their fields until a field has the focus again (at the
// next showing), so that no late read can bring a list back.
void CloseCompletionsWithDialog(QDialog* dialog);

}  // namespace sq
