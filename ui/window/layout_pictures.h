// The window layouts' pictures, decoded from the program's resources.
#pragma once

#include <QWidget>

#include "ui/widgets/glint_image.h"
#include "ui/widgets/picture.h"

namespace sq {

// Loads a resource picture as the control's face; a picture that cannot be
// decoded is reported and the control stays empty.
void LoadLayoutPicture(Picture* picture, const char* path);
// The same for a hover button's second face.
void LoadHoverFace(TGlintImage* button, const char* path);

// Makes the picture a push button for screen readers, with this name.
void NameButton(Picture* button, const char* name);

// A plain picture control at its place, showing the resource (none for null).
Picture* NewPicture(QWidget* parent, int left, int top, int width, int height, const char* path);

}  // namespace sq
