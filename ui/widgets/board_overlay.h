// A see-through layer over the 81 box pictures: it marks the opponent's last
// lines, shows faintly the side a click would draw and frames the keyboard's
// box cursor, without touching the pictures under it. Mouse events pass through it to the boxes. Its accessible name
// describes the box cursor for screen readers.
#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "ui/widgets/move_highlight.h"

class BoardOverlay : public QWidget {
  Q_OBJECT

 public:
  // Flat colours, painted without smoothing, so a screenshot can tell them
  // from every box picture.
  static constexpr QRgb kLineColour = 0xffff30c8;   // hot pink
  // The coach's line, the hint or the better line after a costly one: a
  // wedge on either side pointing at it, deep blue edged in white, nothing
  // like the drawn lines' cyan bars, and over the box cursor's frame.
  static constexpr QRgb kHintColour = 0xff5050ff;      // deep blue
  static constexpr QRgb kHintEdgeColour = 0xffffffff;  // white
  // The side a click would draw: a dashed bar, half see-through white, on
  // the line itself, thinner than a drawn line. Under the frame and the
  // coach's wedges.
  static constexpr QRgb kPreviewColour = 0x80ffffff;
  static constexpr QRgb kFrameColour = 0xffffa000;  // amber
  // The frame while the second of two players at this computer moves.
  static constexpr QRgb kSecondFrameColour = 0xff30f060;  // green
  // Edges the frame and its arrow, so they read on the taken boxes too.
  static constexpr QRgb kShadeColour = 0xff140800;  // near black
  static constexpr int kBox = 40;                   // a box is 40 by 40

  // Covers the board; the parent places it and shows it.
  explicit BoardOverlay(QWidget* parent);

  void setLines(const std::vector<sq::BoardLine>& lines);
  // The coach's line; nullopt hides it.
  void setHintLine(std::optional<sq::BoardLine> line);
  // The framed box and the side its arrow points at; nullopt hides the frame.
  struct Frame {
    int x = 0, y = 0, side = 0;
    friend bool operator==(const Frame&, const Frame&) = default;
  };
  void setFrame(std::optional<Frame> frame);
  void setFrameColour(QRgb colour);
  // The side a click would draw; nullopt hides it.
  void setPreview(std::optional<sq::BoardLine> line);

  // What the layer paints now.
  const std::vector<sq::BoardLine>& lines() const { return lines_; }
  std::optional<sq::BoardLine> hintLine() const { return hint_; }
  std::optional<Frame> frame() const { return frame_; }
  std::optional<sq::BoardLine> preview() const { return preview_; }
  QRgb frameColour() const { return frameColour_; }

  // Where a line's mark lies, in this widget's coordinates.
  static QRect LineRect(const sq::BoardLine& line);
  // Where the coach's mark of a line lies: a wedge on either side of
  // LineRect, each in one of these rectangles.
  static std::array<QRect, 2> HintRails(const sq::BoardLine& line);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static QRect BoxRect(int x, int y) { return {x * kBox, y * kBox, kBox, kBox}; }
  std::vector<sq::BoardLine> lines_;
  std::optional<sq::BoardLine> hint_;
  std::optional<Frame> frame_;
  std::optional<sq::BoardLine> preview_;
  QRgb frameColour_ = kFrameColour;
};
