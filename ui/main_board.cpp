// The board's mouse handling, new game and undo.
// filled in by the turn-flow work
#include "ui/main.h"

void TForm1::imgMainMouseMove(Picture*) {}
void TForm1::imgMainMouseDown(Picture*, Qt::MouseButton) {}
void TForm1::imgMainClick(Picture*) {}
void TForm1::imgNewClick() {}
void TForm1::NovaIgra() {}
void TForm1::imgUndoClick() {}
