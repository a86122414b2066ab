#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace korvel::ImageCodec {

inline constexpr qint64 DEFAULT_PIXEL_LIMIT = qint64{4096} * 4096;

enum class Compression { Normal, Fast };

/// A PNG, JPEG or GIF file as a premultiplied ARGB image, turned upright. Nothing for any other or damaged data, and
/// for a picture of more pixels than the limit or than a file of this size can hold; that is found out before any
/// memory is taken for it.
std::optional<QImage> decode(const QByteArray& file, qint64 pixelLimit = DEFAULT_PIXEL_LIMIT);

/// A PNG file that keeps the alpha channel; empty for a null image.
QByteArray encodePng(const QImage& image, Compression compression = Compression::Normal);

} // namespace korvel::ImageCodec
