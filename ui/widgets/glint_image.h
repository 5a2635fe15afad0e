// The hover button: a picture that shows PictureOut while the mouse is over it.
#pragma once

#include <QImage>

#include "ui/widgets/picture.h"

class TGlintImage : public Picture {
  Q_OBJECT

 public:
  explicit TGlintImage(QWidget* parent = nullptr);
  ~TGlintImage() override;

  // The hover face. Setting it copies the image; the owned one is kept.
  const QImage& PictureOut() const { return pictureOut_; }
  void setPictureOut(const QImage& image) { pictureOut_ = image; }

  // True between an enter and its leave.
  bool isOver() const { return over_; }

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void mouseLeft();

  QImage pictureOut_;
  QImage SavedPicture;
  bool over_ = false;
};
