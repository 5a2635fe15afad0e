// The one look of the game: palette, fonts and small painting helpers.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace palette {
inline const QColor kBoard{0x0a, 0x0f, 0x1f};       // the board's dark ground
inline const QColor kGuide{0x1d, 0x27, 0x42};       // faint grid where no line is drawn
inline const QColor kLine{0x45, 0xe3, 0xff};        // a drawn line
inline const QColor kDot{0xee, 0xf3, 0xff};         // the dots between boxes
inline const QColor kHuman{0xff, 0xdd, 0x1f};       // yellow: the player
inline const QColor kOpponent{0x5c, 0xff, 0x3c};    // lime green: the opponent
inline const QColor kHumanBox{0x3a, 0x31, 0x06};    // a box the player took
inline const QColor kOpponentBox{0x0c, 0x38, 0x12}; // a box the opponent took
inline const QColor kText{0xf4, 0xf6, 0xfb};
inline const QColor kCyan{0x2c, 0xe0, 0xf0};
inline const QColor kGreen{0x3c, 0xd8, 0x4a};
inline const QColor kOrange{0xff, 0x93, 0x1e};
inline const QColor kMagenta{0xf0, 0x3c, 0xc8};
inline const QColor kBlue{0x3a, 0x78, 0xff};
inline const QColor kYellow{0xff, 0xe0, 0x2a};
inline const QColor kRed{0xe8, 0x26, 0x2a};
inline const QColor kBevelLight{0xc8, 0xd0, 0xe0};
inline const QColor kBevelMid{0x80, 0x88, 0x9c};
inline const QColor kBevelDark{0x38, 0x3e, 0x4c};
}  // namespace palette

// Loads the DejaVu faces by file so every run draws the same letters;
// throws when a face is missing.
void LoadArtFonts();

// DejaVu Sans at a pixel size, unhinted so glyphs do not depend on the
// machine's font settings.
QFont ArtFont(int pixelSize, bool bold = true, bool condensed = false);

// The pixel density the pictures are drawn at: 1 for the plain files, 2 for
// their @2x companions. Every drawing is laid out in 1x pixels;
// a picture at scale n has n times as many pixels each way and a painter on
// it draws n times larger, so lines, text and curves get real detail.
int ArtScale();

// Sets the scale for the pictures drawn while it lives.
class ScaledArt {
 public:
  explicit ScaledArt(int scale);
  ~ScaledArt();
  ScaledArt(const ScaledArt&) = delete;
  ScaledArt& operator=(const ScaledArt&) = delete;

 private:
  int previous_;
};

// A blank picture filled with one colour (ARGB so drawings can be composed),
// width x height 1x pixels at the current scale: its device pixel ratio is
// the scale, which a painter on it applies.
QImage Canvas(int width, int height, const QColor& fill = Qt::black);

// A painter with antialiasing on.
void Smooth(QPainter& painter);

// Text with a one-pixel dark shadow, for letters on bright grounds.
void ShadowText(QPainter& painter, const QRectF& rect, int flags, const QString& text,
                const QColor& colour, const QColor& shadow = QColor(0, 0, 0, 200));

// A colour made lighter (factor > 100) for hover faces.
QColor Brighter(const QColor& colour, int factor = 135);
