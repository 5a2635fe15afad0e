#include "ui/window/layout_pictures.h"

#include "ui/platform/guarded.h"
#include "ui/platform/jpeg_loader.h"

namespace sq {

void LoadLayoutPicture(Picture* picture, const char* path) {
  Guarded([&] { picture->setImage(LoadJpeg(QString::fromLatin1(path))); });
}

void LoadHoverFace(TGlintImage* button, const char* path) {
  Guarded([&] { button->setPictureOut(LoadJpeg(QString::fromLatin1(path))); });
}

void NameButton(Picture* button, const char* name) {
  button->setReaderRole(Picture::ReaderRole::Button);
  button->setAccessibleName(QString::fromLatin1(name));
}

Picture* NewPicture(QWidget* parent, int left, int top, int width, int height, const char* path) {
  auto* picture = new Picture(parent);
  picture->setGeometry(left, top, width, height);
  if (path) LoadLayoutPicture(picture, path);
  return picture;
}

}  // namespace sq
