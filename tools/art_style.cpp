/*
 * Holds the font families and the drawing scale that the painting code shares through file-level
 * variables. LoadArtFonts() fills in the families and has to run, with a QGuiApplication alive,
 * before ArtFont() is used. A ScaledArt object changes the scale that Canvas() reads, so the same
 * 1x coordinates serve each density.
 */
#include "art_style.h"

#include <QFontDatabase>
#include <stdexcept>

namespace {
const char* const kFontDir = "/usr/share/fonts/truetype/dejavu/";
// Order matters: the plain faces come first, so gSans is set before a condensed family is compared
// with it.
const char* const kFaces[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                              "DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf"};
QString gSans;
QString gCondensed;
int gScale = 1;
}  // namespace

void LoadArtFonts() {
  for (const char* face : kFaces) {
    const QString path = QString(kFontDir) + face;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
      throw std::runtime_error("cannot load the font " + path.toStdString() +
                               " (install fonts-dejavu-core)");
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    // The condensed faces may share the family name; the stretch picks them.
    if (!QString(face).startsWith("DejaVuSansCondensed")) gSans = family;
    else if (family != gSans) gCondensed = family;
  }
}

QFont ArtFont(int pixelSize, bool bold, bool condensed) {
  // gCondensed stays empty when the condensed faces report the same family as gSans; the stretch
  // set below then selects them.
  QFont font(condensed && !gCondensed.isEmpty() ? gCondensed : gSans);
  font.setPixelSize(pixelSize);
  if (condensed) font.setStretch(QFont::SemiCondensed);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  // NoFontMerging keeps Qt from borrowing a missing glyph from another installed font.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging));
  font.setKerning(true);
  return font;
}

int ArtScale() { return gScale; }

// Saving the old scale lets these objects nest, each restoring what it found.
ScaledArt::ScaledArt(int scale) : previous_(gScale) { gScale = scale; }

ScaledArt::~ScaledArt() { gScale = previous_; }

QImage Canvas(int width, int height, const QColor& fill) {
  // At scale 2, Canvas(85, 85) holds 170 x 170 pixels, while a painter on it still works in 85 x
  // 85.
  QImage image(width * gScale, height * gScale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(gScale);
  image.fill(fill);
  return image;
}

void Smooth(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void ShadowText(QPainter& painter, const QRectF& rect, int flags, const QString& text,
                const QColor& colour, const QColor& shadow) {
  painter.setPen(shadow);
  painter.drawText(rect.translated(1.2, 1.2), flags, text);
  painter.setPen(colour);
  painter.drawText(rect, flags, text);
}

QColor Brighter(const QColor& colour, int factor) {
  QColor c = colour.toHsv();
  // At factor 135 a value of 200 would become 270 and is capped at 255; saturation drops by 35, so
  // colours already at full value still get paler.
  const int value = std::min(255, c.value() * factor / 100);
  const int saturation = std::max(0, c.saturation() - (factor - 100));
  c.setHsv(c.hue(), saturation, value);
  return c.toRgb();
}
