// A large compiled-in JPEG drawn straight from its bytes, a strip of rows at
// a time, onto the area being painted: its pixels are never all held at once
// (the start picture at scale 2 would hold 1.5 MiB for as long as it shows).
#pragma once

class QPainter;
class QRectF;
class QString;

namespace sq {

// Draws the JPEG `file` with its top-left corner at the painter's origin,
// `scale` painter units a picture pixel, decoding only the rows that meet
// `area` (in painter units). Throws std::runtime_error like LoadJpeg.
void DrawJpegRows(QPainter& painter, const QString& file, double scale, const QRectF& area);

}  // namespace sq
