#pragma once

#include <QImage>
#include <QString>

/// Scratch bitmaps with premultiplied alpha, shared by size. Use the content at once: the next request clears it.
namespace korvel::BitmapManager {

/// The one bitmap of this size and key, filled with the colour. A side of 0 is the largest that the app allows.
///
/// A caller that draws on only the top left `used` pixels says so, and only they are filled: clearing the whole of a
/// bitmap of the largest size costs more than many a drawing on it. Beyond them lies whatever earlier users left.
QImage& getBMD(int width = 0, int height = 0, QRgb fillColor = 0, const QString& extraKey = {}, QSize used = {});

} // namespace korvel::BitmapManager
