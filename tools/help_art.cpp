// The two full-board pictures: the help picture and the start picture.
#include <QFontMetricsF>
#include <QPainter>

#include "art_style.h"
#include "artgen.h"

namespace {
constexpr int kSide = 360;
constexpr int kKeyRow = 19;  // the rows of the key caps

// Lays out paragraphs from the top down.
class Column {
 public:
  Column(QPainter& p, double left, double width, double top)
      : p_(p), left_(left), width_(width), y_(top) {}

  // Measures the wrapped text in a box far taller than needed, draws it in one of the measured
  // height, then moves y_ below it by `after`. Font and flags must be the same in both steps, or
  // the next paragraph would overlap or leave a gap.
  void Text(const QString& text, const QFont& font, const QColor& colour,
            int align = Qt::AlignLeft, double after = 4) {
    p_.setFont(font);
    const int flags = align | Qt::TextWordWrap;
    const QRectF box = QFontMetricsF(font).boundingRect(QRectF(left_, y_, width_, 1000), flags, text);
    p_.setPen(colour);
    p_.drawText(QRectF(left_, y_, width_, box.height()), flags, text);
    y_ += box.height() + after;
  }
  // Makes room for things drawn with the painter directly, which y_ knows nothing about.
  void Skip(double pixels) { y_ += pixels; }
  double y() const { return y_; }

 private:
  // Held by reference, so the painter must outlive the column; Text() also leaves its font and pen
  // changed.
  QPainter& p_;
  double left_, width_, y_;
};

void Bullet(QPainter& p, double x, double y, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QPointF(x, y), 4, 4);
}

QImage Help() {
  QImage image = Canvas(kSide, kSide, Qt::black);
  QPainter p(&image);
  Smooth(p);
  p.setPen(QPen(palette::kBevelMid, 1));
  p.drawRect(QRectF(0.5, 0.5, kSide - 1, kSide - 1));

  // A left edge of 16 and a width of 328 leave equal margins of 16 in the 360-pixel picture.
  Column c(p, 16, kSide - 32, 10);
  c.Text("HOW TO PLAY", ArtFont(24), palette::kCyan, Qt::AlignHCenter, 6);
  const QFont body = ArtFont(13, false);
  const QString rules[] = {
      "Take turns drawing one line between two neighbouring dots.",
      "Draw the 4th side of a box and it is yours: 100 points, and you move again.",
      "When all 81 boxes are taken, the higher score wins.",
  };
  for (const QString& rule : rules) {
    Bullet(p, 20, c.y() + 8, palette::kYellow);
    // A second column, indented to 30, makes wrapped lines align under the first word and not
    // under the bullet. Its width of 314 ends at 344, the same right edge as the outer column.
    Column line(p, 30, kSide - 46, c.y());
    line.Text(rule, body, palette::kText);
    // Moves the outer column down by what the rule used, including the gap after it, so one or two
    // lines of text both work.
    c.Skip(line.y() - c.y());
  }
  c.Skip(4);
  c.Text("MOUSE", ArtFont(16), palette::kOrange, Qt::AlignLeft, 2);
  const QFont label = ArtFont(14);
  const QFont plain = ArtFont(14, false);
  const struct { const char* button; const char* action; } mouse[] = {
      {"Right click", "turns the arrow (Space)"},
      {"Left click", "draws the line (Enter)"},
  };
  for (const auto& m : mouse) {
    const double y = c.y();
    // Both halves of the row need the same y, so they are drawn directly; Column::Text would move
    // down after the first half.
    p.setFont(label);
    p.setPen(palette::kYellow);
    p.drawText(QRectF(24, y, 110, 20), Qt::AlignLeft | Qt::AlignVCenter, m.button);
    p.setFont(plain);
    p.setPen(palette::kText);
    p.drawText(QRectF(130, y, 210, 20), Qt::AlignLeft | Qt::AlignVCenter, m.action);
    c.Skip(20);
  }
  c.Skip(2);
  c.Text("KEYS", ArtFont(16), palette::kOrange, Qt::AlignLeft, 2);
  const struct { const char* key; const char* action; } keys[] = {
      {"N", "New game"}, {"U", "Undo"}, {"L", "Load"}, {"S", "Save"},
      {"T", "Top 10"},   {"H", "Help"}, {"X", "Exit"}, {"I", "Hint"},
      {"\u2190", "Box cursor"},
  };
  // From here on positions are worked out from this fixed top, and the column is not moved any
  // more.
  const double top = c.y();
  for (int i = 0; i < 9; ++i) {
    // Entries fill the grid row by row: i = 5 ("H") is column 2 of row 1, so x = 24 + 224 = 248
    // and y = top + 19.
    const double x = 24 + (i % 3) * 112;
    const double y = top + (i / 3) * kKeyRow;
    // One pixel is left free above and below, so caps in neighbouring rows stand 2 pixels apart.
    const QRectF cap(x, y + 1, 20, kKeyRow - 2);
    p.setPen(QPen(palette::kBevelLight, 1));
    p.setBrush(QColor(0x22, 0x28, 0x3a));
    p.drawRoundedRect(cap, 3, 3);
    p.setFont(ArtFont(13));
    p.setPen(palette::kYellow);
    p.drawText(cap, Qt::AlignCenter, QString::fromUtf8(keys[i].key));
    p.setFont(plain);
    p.setPen(palette::kText);
    p.drawText(QRectF(x + 28, y, 84, kKeyRow), Qt::AlignLeft | Qt::AlignVCenter, keys[i].action);
  }
  // The window's size: three wider caps on one row below the others.
  const double zoomY = top + 3 * kKeyRow;
  const char* const zoomKeys[] = {"Ctrl +", "Ctrl \u2212", "Ctrl 0"};
  for (int i = 0; i < 3; ++i) {
    // The caps start at 24, 78 and 132 and the last ends at 180, which leaves 10 pixels before the
    // shared label at 190.
    const QRectF cap(24 + i * 54, zoomY + 1, 48, kKeyRow - 2);
    p.setPen(QPen(palette::kBevelLight, 1));
    p.setBrush(QColor(0x22, 0x28, 0x3a));
    p.drawRoundedRect(cap, 3, 3);
    p.setFont(ArtFont(12));
    p.setPen(palette::kYellow);
    p.drawText(cap, Qt::AlignCenter, QString::fromUtf8(zoomKeys[i]));
  }
  p.setFont(plain);
  p.setPen(palette::kText);
  p.drawText(QRectF(190, zoomY, 160, kKeyRow), Qt::AlignLeft | Qt::AlignVCenter, "Bigger, smaller, 100 %");
  p.setFont(ArtFont(13, false));
  p.setPen(palette::kGreen);
  // Placed from the bottom edge, at 330 to 350, whatever the height of the text above; longer
  // rules push the key rows down towards it.
  p.drawText(QRectF(0, kSide - 30, kSide, 20), Qt::AlignHCenter | Qt::AlignVCenter,
             "Press Help again to go back to the game.");
  return image;
}

QImage Start() {
  QImage image = Canvas(kSide, kSide, Qt::black);
  QPainter p(&image);
  Smooth(p);
  p.setFont(ArtFont(26));
  ShadowText(p, QRectF(0, 22, kSide, 40), Qt::AlignCenter, "Welcome!", palette::kYellow,
             QColor(0x60, 0x50, 0x00));
  const struct { const char* text; QColor colour; } steps[] = {
      {"Start with the New! button", palette::kCyan},
      {"Choose an opponent", palette::kGreen},
      {"Right mouse button turns the cursor", palette::kOrange},
      {"Left mouse button places a line", palette::kMagenta},
      {"Who closes a box scores!", palette::kYellow},
  };
  // Five steps of 46 start at 86, 132, 178, 224 and 270. The last text box ends at 300, clear of
  // the row of dots at 328.
  double y = 86;
  int number = 1;
  for (const auto& s : steps) {
    p.setPen(Qt::NoPen);
    p.setBrush(s.colour);
    p.drawEllipse(QPointF(34, y + 15), 13, 13);
    p.setFont(ArtFont(15));
    p.setPen(Qt::black);
    // This box is centred on (34, y + 15), the centre of the disc, so the number sits in its
    // middle.
    p.drawText(QRectF(21, y + 2, 26, 26), Qt::AlignCenter, QString::number(number++));
    // The condensed face helps the longer sentences fit in the 300 pixels beside the disc.
    p.setFont(ArtFont(15, true, true));
    p.setPen(s.colour);
    p.drawText(QRectF(56, y, 300, 30), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, s.text);
    y += 46;
  }
  // A row of dots with a few lines, the game in a glance.
  const double left = 60, step = 30, base = 328;
  p.setPen(QPen(palette::kLine, 3, Qt::SolidLine, Qt::RoundCap));
  // The lines join dots 0 to 3 and 5 to 7. The dots are painted afterwards so that they cover the
  // line ends.
  p.drawLine(QPointF(left, base), QPointF(left + 3 * step, base));
  p.drawLine(QPointF(left + 5 * step, base), QPointF(left + 7 * step, base));
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kDot);
  for (int i = 0; i < 9; ++i) p.drawEllipse(QPointF(left + i * step, base), 3.5, 3.5);
  return image;
}
}  // namespace

void MakeHelpPictures(ArtOutput& out) {
  // This path is outside kResourceDir, so the help picture is not recorded as a resource, while
  // the start picture is.
  out.jpeg("data/images/help.jpg", Help());
  out.jpeg(kResourceDir + "main/start.jpg", Start());
}
