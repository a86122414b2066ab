#pragma once

#include <QImage>
#include <QString>

/// Scratch bitmaps with premultiplied alpha, shared by size. Use the content at once: the next request clears it.
namespace korvel::BitmapManager {

/// The one bitmap of this size and key, filled with the colour. A side of 0 is the largest that the app allows.
QImage& getBMD(int width = 0, int height = 0, QRgb fillColor = 0, const QString& extraKey = {});

/// The top left corner of the largest bitmap, transparent, for a drawing that needs no more: only these pixels are
/// cleared. The image borrows them, so `copy()` what is to be kept.
QImage getCorner(QSize size);

} // namespace korvel::BitmapManager
