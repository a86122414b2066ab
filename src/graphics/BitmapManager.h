#pragma once

#include <QImage>
#include <QString>

/// Scratch bitmaps with premultiplied alpha, shared by size. Use the content at once: the next request clears it.
namespace korvel::BitmapManager {

/// The one bitmap of this size and key, filled with the colour. A side of 0 is the largest that the app allows.
QImage& getBMD(int width = 0, int height = 0, QRgb fillColor = 0, const QString& extraKey = {});

} // namespace korvel::BitmapManager
