/*
 * Dresses controls with pictures and reader names; both loaders decode inside Guarded, so a failed
 * picture does not stop the layout.
 */
#include "ui/window/layout_pictures.h"

#include "ui/platform/guarded.h"
#include "ui/widgets/zoom.h"

namespace sq {

void LoadLayoutPicture(Picture* picture, const char* path) {
  Guarded([&] { picture->setPicture(QString::fromLatin1(path)); });
}

void LoadHoverFace(TGlintImage* button, const char* path) {
  Guarded([&] { button->setPictureOutFile(QString::fromLatin1(path)); });
}

void NameButton(Picture* button, const char* name) {
  button->setReaderRole(Picture::ReaderRole::Button);
  // Read as Latin-1: a UTF-8 name with accents would come out garbled.
  button->setAccessibleName(QString::fromLatin1(name));
}

Picture* NewPicture(QWidget* parent, int left, int top, int width, int height, const char* path) {
  // Owned by its parent, which deletes it.
  auto* picture = new Picture(parent);
  Place(picture, left, top, width, height);
  if (path) LoadLayoutPicture(picture, path);
  return picture;
}

}  // namespace sq
