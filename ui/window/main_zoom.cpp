// The window's zoom: what the window does around a new zoom, and the choice
// read from and kept in sq.ini.
#include "persist/data_paths.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/newgame.h"
#include "ui/dialogs/top10.h"
#include "ui/platform/options_file.h"
#include "ui/widgets/zoom.h"
#include "ui/window/main.h"

namespace {

// A dialog made already is placed again; one not made yet is made at the
// zoom it is shown at.
template <class Dialog>
void PlaceDialogAgain(DialogOnDemand<Dialog>& dialog) {
  if (dialog.Made()) sq::PlaceAgain(dialog.get());
}

}  // namespace

void TForm1::StartZoom() {
  const int chosen =
      sq::ReadOptionsFile(sq::OptionsFilePath(QString::fromStdString(game.AppPath))).zoom;
  zoom_ = new WindowZoom(this, kLayoutSize, chosen,
                         {[this] {
                            PlaceDialogAgain(Form2);
                            PlaceDialogAgain(Form3);
                            PlaceDialogAgain(Form4);
                          },
                          [this] { ShowTurn(); }, [this] { ShowBoardAids(); }, [this] { WriteINI(); }});
}
