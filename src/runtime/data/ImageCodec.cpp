#include "runtime/data/ImageCodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace korvel::ImageCodec {

namespace {

/// Deflate packs at most 1032 to 1, and a pixel takes at least one bit.
constexpr qint64 MAX_PIXELS_PER_BYTE = 1032 * 8;
/// Qt spreads zlib's levels over a scale of 100.
constexpr int FAST_COMPRESSION = 11;

constexpr struct {
    const char* name;
    const char* signature;
} FORMATS[] = {{"png", "\x89PNG"}, {"jpeg", "\xff\xd8\xff"}, {"gif", "GIF8"}};

QByteArray formatOf(const QByteArray& file)
{
    for (const auto& [name, signature] : FORMATS) {
        if (file.startsWith(signature))
            return name;
    }
    return {};
}

/// Qt's JPEG reader paints what is missing grey and calls that a success.
bool isCutOffJpeg(const QByteArray& file)
{
    const qsizetype lastEndOfImage = file.lastIndexOf("\xff\xd9");
    return lastEndOfImage < 0 || lastEndOfImage < file.indexOf("\xff\xda");
}

} // namespace

std::optional<QImage> decode(const QByteArray& file, qint64 pixelLimit)
{
    const QByteArray format = formatOf(file);
    if (format.isEmpty() || (format == "jpeg" && isCutOffJpeg(file)))
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);

    const QSize size = reader.size();
    const qint64 pixels = qint64{size.width()} * size.height();
    if (size.isEmpty() || pixels > std::min(pixelLimit, file.size() * MAX_PIXELS_PER_BYTE))
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QByteArray encodePng(const QImage& image, Compression compression)
{
    QBuffer buffer;
    QImageWriter writer(&buffer, "png");
    if (compression == Compression::Fast)
        writer.setCompression(FAST_COMPRESSION);
    return writer.write(image) ? buffer.data() : QByteArray();
}

} // namespace korvel::ImageCodec
