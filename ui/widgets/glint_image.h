// The hover button: a picture that shows PictureOut while the mouse is over it.
#pragma once

#include <QImage>

#include "ui/widgets/picture.h"

class TGlintImage : public Picture {
  Q_OBJECT

 public:
  explicit TGlintImage(QWidget* parent = nullptr);
  ~TGlintImage() override;

  // The hover face (decoded now if it was not yet). Setting it copies the
  // image; the owned one is kept.
  const QImage& PictureOut() const;
  void setPictureOut(const QImage& image) { pictureOut_ = {image, QString()}; }
  // The hover face from a picture file, read again at another ratio like
  // the normal face; a compiled-in one is decoded at the first hover.
  // Throws like Picture::setPicture.
  void setPictureOutFile(const QString& path) { pictureOut_ = faceFromFile(path); }

  // True between an enter and its leave.
  bool isOver() const { return over_; }

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void mouseLeft();

  mutable Face pictureOut_;  // decoded at the first hover
  Face SavedPicture;
  bool over_ = false;
};
