// A plain picture control: paints one QImage at its top-left corner, at its
// layout size times the zoom. A picture from a file is read again for the
// device pixel ratio it is painted at (zoom x the screen's ratio), so that
// it is drawn from the sharpest art there is. A compiled-in picture (":/")
// is not decoded until it is painted or its pixels are asked for: the
// window's pictures are decoded once, at the ratio they are shown at, and
// those never shown (hidden marks, hover faces) cost nothing at start.
#pragma once

#include <QEvent>
#include <QImage>
#include <QString>
#include <QWidget>

class Picture : public QWidget {
  Q_OBJECT

 public:
  explicit Picture(QWidget* parent = nullptr);

  // The face on screen (decoded now if it was not yet). An empty image
  // paints nothing, so whatever lies behind the control shows through.
  const QImage& image() const { return face().image; }
  // A picture made by the program, painted as it is.
  void setImage(const QImage& image);
  void clearImage() { setImage(QImage()); }
  bool hasImage() const { return !face_.image.isNull() || face_.waiting(); }
  // The picture file (or ":/" resource) at the ratio the control is shown
  // at now; read again when painted at another ratio. A file on disk is
  // read at once and throws like sq::LoadPictureAt, leaving the face as it
  // was; a compiled-in one waits until it is needed.
  void setPicture(const QString& path);
  void setPicture(const std::string& path) { setPicture(QString::fromStdString(path)); }

  // A large picture seldom painted again (the start picture): while its
  // compiled-in JPEG waits undecoded, each paint decodes the rows it covers
  // straight onto the screen, at the art's own ratio, and keeps none of
  // them; a scaled one is decoded whole as any other.
  void setDrawnFromBytes(bool fromBytes) { drawnFromBytes_ = fromBytes; }
  // Whether the face's pixels are held decoded.
  bool holdsPixels() const { return !face_.image.isNull(); }

  // A face with the file it came from (empty for a made picture), as hover
  // buttons swap them. A face still waiting to be decoded has its file and
  // no image.
  struct Face {
    QImage image;
    QString file;
    double ratio = 1.0;  // the ratio it was read for
    bool waiting() const { return image.isNull() && !file.isEmpty(); }
  };
  // The face, decoded now if it was waiting.
  const Face& face() const;
  void setFace(const Face& face);
  // Device pixels per layout pixel here: the zoom times the screen's ratio.
  double pictureRatio() const;
  // A face from `path` at this control's ratio; a compiled-in picture is
  // left waiting (see setPicture).
  Face faceFromFile(const QString& path) const;
  // Decodes `face` at this control's ratio when it waits or was read for
  // another ratio. A file that cannot be read now leaves it as it was.
  void bringUpToRatio(Face& face) const;

  // A screen cursor number (5..9, see screen_cursors.h); 0 is the default
  // arrow. A number whose cursor is not installed yet shows the default and
  // takes effect at applyCursor() once the registry holds it.
  int cursorNumber() const { return cursorNumber_; }
  void setCursorNumber(int number);
  void applyCursor();

  // The pop-up hint and whether it is shown; with showHint off no tool-tip.
  const QString& hint() const { return hint_; }
  void setHint(const QString& text);
  bool showHint() const { return showHint_; }
  void setShowHint(bool show);

  // Screen position of the last button press on the control.
  QPointF lastPressGlobal() const { return lastPressGlobal_; }

  // What the control is to a screen reader (picture_reader.cpp): a graphic,
  // a push button, or a switch with its state.
  enum class ReaderRole { Graphic, Button, Switch };
  ReaderRole readerRole() const { return readerRole_; }
  void setReaderRole(ReaderRole role) { readerRole_ = role; }
  bool switchedOn() const { return switchedOn_; }
  // A switch's state; readers are told when it changes.
  void setSwitchedOn(bool on);
  // A reader's press or toggle comes as an event of this type, posted to
  // the control and turned into its click there: it travels the way input
  // does, so whatever holds input back holds it too.
  static QEvent::Type ReaderPressEvent();

  int Tag = 0;

 signals:
  // A left press and release on the control.
  void clicked(Picture* sender);
  // Any button going down on the control.
  void mouseDown(Picture* sender, Qt::MouseButton button);
  // The pointer moving over the control (with or without buttons held).
  void mouseMoved(Picture* sender);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // The second press of a double-click: a button going down, but never the
  // start of a second click, so a quick double-click is one click. Two quick
  // right presses still turn the board's arrow twice. A key pressed between
  // the two presses ends the double-click: the second press starts a click.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void updateToolTip();
  // Paints a waiting face from its bytes (setDrawnFromBytes); false when it
  // is to be decoded whole instead.
  bool paintFromBytes(const QRect& area);

  mutable Face face_;  // decoded when first needed
  bool drawnFromBytes_ = false;
  int cursorNumber_ = 0;
  QString hint_;
  bool showHint_ = true;
  bool leftDown_ = false;
  QPointF lastPressGlobal_;
  ReaderRole readerRole_ = ReaderRole::Graphic;
  bool switchedOn_ = false;
};
