// JPEG encoding through TurboJPEG, without chroma subsampling so that thin
// coloured lines keep their colour right up to their edge.
#pragma once

#include <QByteArray>
#include <QImage>

QByteArray EncodeJpeg(const QImage& image, int quality);
