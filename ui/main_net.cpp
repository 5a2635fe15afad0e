// The network transport of the main window.
// filled in by the network work
#include "ui/main.h"

void TForm1::StartNetworkTransport() {}
void TForm1::SendLastMove() {}
void TForm1::CloseNetwork() {}
void TForm1::Timer1Timer() {}
