// Screen readers' view of the picture controls (Qt accessibility): a picture
// that acts as a button is a push button a reader can press, a switch is a
// check box with its state, any other picture is a graphic.
#pragma once

namespace sq {

// Makes Qt ask us for the interface of every Picture; once is enough.
void InstallPictureReaders();

}  // namespace sq
