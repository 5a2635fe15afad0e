#include "ui/widgets/board_overlay.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

#include "core/board.h"
#include "ui/widgets/zoom.h"

namespace {

constexpr int kLineWidth = 6;  // centred on the side, 3 pixels in each box
constexpr int kLineInset = 5;  // the dots at the corners stay visible
constexpr int kFrameInset = 6;
// The coach's mark: a wedge on either side of its line, its point at the
// line and its base this far from it, across the frame of a box cursor on
// the same box. The line itself stays in sight, so the mark never hides
// whether it is drawn.
constexpr int kWedgeDepth = 7;
constexpr int kFrameWidth = 2;
// The side a click would draw: dashes along the line, this thick (a drawn
// line is kLineWidth), each kDash long with kGap between them.
constexpr int kPreviewWidth = 4;
constexpr int kDash = 4;
constexpr int kGap = 2;

// The arrow inside the frame, its point towards the side, as the mouse
// cursor of the boxes shows it.
QPolygon Arrow(const QRect& box, int side) {
  const QPoint c = box.center();
  const int near = kFrameInset + kFrameWidth + 2;  // from the side, inside the frame
  const int length = 8, half = 6;
  switch (side) {
    case sq::SideLeft: {
      const int tip = box.left() + near;
      return QPolygon({QPoint(tip, c.y()), QPoint(tip + length, c.y() - half),
                       QPoint(tip + length, c.y() + half)});
    }
    case sq::SideTop: {
      const int tip = box.top() + near;
      return QPolygon({QPoint(c.x(), tip), QPoint(c.x() + half, tip + length),
                       QPoint(c.x() - half, tip + length)});
    }
    case sq::SideRight: {
      const int tip = box.right() - near;
      return QPolygon({QPoint(tip, c.y()), QPoint(tip - length, c.y() + half),
                       QPoint(tip - length, c.y() - half)});
    }
    case sq::SideBottom: {
      const int tip = box.bottom() - near;
      return QPolygon({QPoint(c.x(), tip), QPoint(c.x() - half, tip - length),
                       QPoint(c.x() + half, tip - length)});
    }
    default: return {};
  }
}

// A rectangle's rim, `width` pixels inwards, from flat bars: every scale
// gives the same edges.
void Ring(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
  painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
  painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
  painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), colour);
  painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
}

// The wedge in `rail` (a rectangle of HintRails), pointing at the line
// beside it: `vertical` for a left or right side, `towards` +1 when the line
// lies at the rail's right (bottom) end, -1 at its left (top).
QPolygon Wedge(const QRect& rail, bool vertical, int towards) {
  if (vertical) {
    const int point = towards > 0 ? rail.right() : rail.left();
    const int base = towards > 0 ? rail.left() : rail.right();
    return QPolygon({QPoint(point, rail.center().y()), QPoint(base, rail.top()),
                     QPoint(base, rail.bottom())});
  }
  const int point = towards > 0 ? rail.bottom() : rail.top();
  const int base = towards > 0 ? rail.top() : rail.bottom();
  return QPolygon({QPoint(rail.center().x(), point), QPoint(rail.left(), base),
                   QPoint(rail.right(), base)});
}

// The dashes of the side a click would draw, in the rectangle of its line.
void Dashes(QPainter& painter, const QRect& line, bool vertical) {
  const int length = vertical ? line.height() : line.width();
  const int across = (vertical ? line.width() : line.height()) - kPreviewWidth;
  const int dashes = (length + kGap) / (kDash + kGap);
  // Centred along the line, so both ends lie as far from the dots.
  const int start = (length - (dashes * (kDash + kGap) - kGap)) / 2;
  const QColor colour = QColor::fromRgba(BoardOverlay::kPreviewColour);
  for (int i = 0; i < dashes; ++i) {
    const int at = start + i * (kDash + kGap);
    painter.fillRect(vertical ? QRect(line.left() + across / 2, line.top() + at, kPreviewWidth, kDash)
                              : QRect(line.left() + at, line.top() + across / 2, kDash, kPreviewWidth),
                     colour);
  }
}

// A layout rectangle as painted at the zoom, a pixel more on each side for
// the rounding.
QRect Shown(const QRect& layout) { return sq::Zoomed(layout).adjusted(-1, -1, 1, 1); }

}  // namespace

BoardOverlay::BoardOverlay(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  // The keyboard's box cursor takes the focus, so that screen readers tell
  // its box; keys on it go to the window's key handling all the same.
  setFocusPolicy(Qt::TabFocus);
}

QRect BoardOverlay::LineRect(const sq::BoardLine& line) {
  const QRect box = BoxRect(line.x, line.y);
  const int half = kLineWidth / 2;
  const int along = kBox - 2 * kLineInset;
  switch (line.side) {
    case sq::SideLeft: return {box.left() - half, box.top() + kLineInset, kLineWidth, along};
    case sq::SideTop: return {box.left() + kLineInset, box.top() - half, along, kLineWidth};
    case sq::SideRight: return {box.left() + kBox - half, box.top() + kLineInset, kLineWidth, along};
    case sq::SideBottom: return {box.left() + kLineInset, box.top() + kBox - half, along, kLineWidth};
    default: return {};
  }
}

std::array<QRect, 2> BoardOverlay::HintRails(const sq::BoardLine& line) {
  const QRect r = LineRect(line);
  if (line.side == sq::SideLeft || line.side == sq::SideRight)
    return {QRect(r.left() - kWedgeDepth, r.top(), kWedgeDepth, r.height()),
            QRect(r.right() + 1, r.top(), kWedgeDepth, r.height())};
  return {QRect(r.left(), r.top() - kWedgeDepth, r.width(), kWedgeDepth),
          QRect(r.left(), r.bottom() + 1, r.width(), kWedgeDepth)};
}

void BoardOverlay::setLines(const std::vector<sq::BoardLine>& lines) {
  if (lines == lines_) return;
  // Only the marks that come and go are repainted.
  for (const sq::BoardLine& line : lines_) update(Shown(LineRect(line)));
  lines_ = lines;
  for (const sq::BoardLine& line : lines_) update(Shown(LineRect(line)));
}

void BoardOverlay::setHintLine(std::optional<sq::BoardLine> line) {
  if (line == hint_) return;
  for (int pass = 0; pass < 2; ++pass) {
    if (hint_)
      for (const QRect& rail : HintRails(*hint_)) update(Shown(rail));
    if (pass == 0) hint_ = line;
  }
}

void BoardOverlay::setFrame(std::optional<Frame> frame) {
  if (frame == frame_) return;
  if (frame_) update(Shown(BoxRect(frame_->x, frame_->y)));
  frame_ = frame;
  if (frame_) update(Shown(BoxRect(frame_->x, frame_->y)));
}

void BoardOverlay::setPreview(std::optional<sq::BoardLine> line) {
  if (line == preview_) return;
  // Only the side that goes and the one that comes are repainted.
  if (preview_) update(Shown(LineRect(*preview_)));
  preview_ = line;
  if (preview_) update(Shown(LineRect(*preview_)));
}

void BoardOverlay::setFrameColour(QRgb colour) {
  if (colour == frameColour_) return;
  frameColour_ = colour;
  if (frame_) update(Shown(BoxRect(frame_->x, frame_->y)));
}

void BoardOverlay::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRegion(event->region());
  // Drawn in layout pixels; the zoom scales the painter.
  painter.scale(sq::Zoom(), sq::Zoom());
  for (const sq::BoardLine& line : lines_) {
    const QRect mark = LineRect(line);
    if (event->region().intersects(Shown(mark))) painter.fillRect(mark, QColor(kLineColour));
  }
  if (preview_ && event->region().intersects(Shown(LineRect(*preview_))))
    Dashes(painter, LineRect(*preview_), preview_->side == sq::SideLeft || preview_->side == sq::SideRight);
  if (frame_ && event->region().intersects(Shown(BoxRect(frame_->x, frame_->y)))) {
    const QRect box = BoxRect(frame_->x, frame_->y);
    const QColor shade(kShadeColour);
    const QRect frame = box.adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
    // The frame with a thin shade outside and inside it.
    Ring(painter, frame.adjusted(-1, -1, 1, 1), 1, shade);
    Ring(painter, frame, kFrameWidth, QColor(frameColour_));
    Ring(painter, frame.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth), 1, shade);
    painter.setPen(QPen(shade, 1));
    painter.setBrush(QColor(frameColour_));
    painter.drawPolygon(Arrow(box, frame_->side));
  }
  // Last, over the frame and over an opponent's mark on the same line.
  if (hint_) {
    const bool vertical = hint_->side == sq::SideLeft || hint_->side == sq::SideRight;
    const std::array<QRect, 2> rails = HintRails(*hint_);
    painter.setPen(QPen(QColor(kHintEdgeColour), 1));
    painter.setBrush(QColor(kHintColour));
    painter.drawPolygon(Wedge(rails[0], vertical, +1));
    painter.drawPolygon(Wedge(rails[1], vertical, -1));
  }
}
