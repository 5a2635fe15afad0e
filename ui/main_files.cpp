// Loading and saving games, the command line and the file-type registration.
// filled in by the persistence work
#include "ui/main.h"

void TForm1::imgLoadClick() {}
void TForm1::imgSaveClick() {}
void TForm1::AppStart() {}
void TForm1::RegisterGameFileType() {}
