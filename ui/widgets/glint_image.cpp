#include "ui/widgets/glint_image.h"

#include <QEnterEvent>

TGlintImage::TGlintImage(QWidget* parent) : Picture(parent) {}

TGlintImage::~TGlintImage() { mouseLeft(); }

const QImage& TGlintImage::PictureOut() const {
  if (pictureOut_.waiting()) bringUpToRatio(pictureOut_);
  return pictureOut_.image;
}

void TGlintImage::enterEvent(QEnterEvent* event) {
  Picture::enterEvent(event);
  // A second enter without a leave would save the hover face as the
  // normal one and lose it for good.
  if (over_) return;
  over_ = true;
  // Decoded once, at the first hover (and again only for another ratio).
  bringUpToRatio(pictureOut_);
  SavedPicture = face();
  setFace(pictureOut_);
}

void TGlintImage::leaveEvent(QEvent* event) {
  Picture::leaveEvent(event);
  mouseLeft();
}

void TGlintImage::mouseLeft() {
  // A leave without its enter has no saved face to bring back.
  if (!over_) return;
  over_ = false;
  setFace(SavedPicture);
}
