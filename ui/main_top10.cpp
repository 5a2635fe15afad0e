// The top-ten table of the main window.
// filled in by the persistence work
#include "ui/main.h"

void TForm1::VcitajTop10() {}
void TForm1::CreateTop10() {}
void TForm1::GameOver() {}
void TForm1::imgTop10Click() {}
