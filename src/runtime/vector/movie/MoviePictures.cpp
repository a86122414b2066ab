/*
 * Turns the picture tags of a movie into images in one 32-bit premultiplied format and serves them
 * as texture brushes. Both `readJpeg` and `readLossless` end in `keep`, which stores the image
 * under its id or fails the stream when there is none. On the way, each picture's size is taken
 * off one pixel budget by `spend`. The shared JPEG tables must have been read before a version 1
 * picture that needs them, and a picture must be stored before a brush is asked for.
 */
#include "runtime/vector/movie/MoviePictures.h"

#include "runtime/data/ImageCodec.h"
#include "runtime/data/Zlib.h"

namespace korvel {

namespace {

enum PixelFormat { INDEXED = 3, RGB15 = 4, RGB32 = 5 };

/// The greatest size of the shared tables, which are copied in front of every picture that uses them.
constexpr qsizetype MAX_JPEG_TABLES = 1 << 16;
/// An end-of-image mark and a start-of-image mark, which stand where tables and picture were joined.
constexpr QByteArrayView JPEG_SEAM = "\xFF\xD9\xFF\xD8";

// The first byte is enough here, since a PNG file starts with 0x89 and a GIF file with the letter
// G.
bool isJpeg(const QByteArray& file)
{
    return file.startsWith('\xFF');
}

/// Colours in a movie are premultiplied, but nothing keeps them from exceeding their alpha.
QRgb premultiplied(int red, int green, int blue, int alpha)
{
    // A red of 200 with an alpha of 120 becomes 120.
    return qRgba(std::min(red, alpha), std::min(green, alpha), std::min(blue, alpha), alpha);
}

template <typename PixelAt>
QImage imageOf(QSize size, PixelAt pixelAt)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = pixelAt(x, y);
    }
    return image;
}

const uchar* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const uchar*>(data.constData());
}

// The plane holds one byte per pixel with no padding between rows. Data that is too short gives a
// null image, which `keep` turns into a failure.
QImage withAlphaPlane(const QImage& colors, QByteArrayView packed)
{
    const qsizetype width = colors.width();
    const auto alphas = Zlib::uncompress(packed.toByteArray(), width * colors.height());
    if (!alphas || alphas->size() < width * colors.height())
        return {};
    return imageOf(colors.size(), [&](int x, int y) {
        const QRgb color = colors.pixel(x, y);
        return premultiplied(qRed(color), qGreen(color), qBlue(color), bytesOf(*alphas)[y * width + x]);
    });
}

/// How the pixels of a lossless picture are stored: a colour table, if any, and then rows padded to four bytes.
struct LosslessLayout {
    QSize size;
    int format;
    int numColors;
    bool withAlpha;

    qsizetype pixelSize() const { return format == INDEXED ? 1 : format == RGB15 ? 2 : 4; }
    qsizetype colorSize() const { return withAlpha ? 4 : 3; }
    // An RGB15 row of 5 pixels takes 10 bytes and is padded to 12.
    qsizetype rowSize() const { return (size.width() * pixelSize() + 3) / 4 * 4; }
    // With y equal to the height this is the size of the whole data, which is how `unpack` uses
    // it.
    qsizetype offsetOf(int x, int y) const { return numColors * colorSize() + y * rowSize() + x * pixelSize(); }

    QRgb pixel(const uchar* data, int x, int y) const
    {
        const uchar* at = data + offsetOf(x, y);
        if (format == RGB32)
            return premultiplied(at[1], at[2], at[3], withAlpha ? at[0] : 255);
        if (format == RGB15) {
            // Two bytes, high one first, hold five bits per channel. Scaling maps 31 to 255 and 16
            // to 131.
            const auto channel = [&](int shift) { return ((at[0] << 8 | at[1]) >> shift & 31) * 255 / 31; };
            return qRgb(channel(10), channel(5), channel(0));
        }
        // The table may have fewer than 256 colours. An index past its end would take pixel data
        // for a colour, so it becomes transparent instead.
        if (*at >= numColors)
            return 0;
        const uchar* color = data + *at * colorSize();
        return premultiplied(color[0], color[1], color[2], withAlpha ? color[3] : 255);
    }
};

QImage unpack(QByteArrayView packed, const LosslessLayout& layout)
{
    const qsizetype size = layout.offsetOf(0, layout.size.height());
    const auto data = Zlib::uncompress(packed.toByteArray(), size);
    if (!data || data->size() < size)
        return {};
    return imageOf(layout.size, [&](int x, int y) { return layout.pixel(bytesOf(*data), x, y); });
}

// Reads rows as `QRgb`, so the image must be in the format that `keep` converts to. For a width of
// 3, the columns 0 to 4 of the result come from columns 0, 0, 1, 2 and 2.
QImage framed(const QImage& image)
{
    return imageOf(image.size() + QSize(2, 2), [&](int x, int y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(std::clamp(y - 1, 0, image.height() - 1)));
        return row[std::clamp(x - 1, 0, image.width() - 1)];
    });
}

} // namespace

void MoviePictures::readJpegTables(MovieStream& tag)
{
    _jpegTables = tag.rest().toByteArray().left(MAX_JPEG_TABLES);
}

void MoviePictures::readJpeg(MovieStream& tag, int version)
{
    const int id = tag.u16();
    // The whole rest of the tag is the file. In version 1 it lacks its tables, which are put in
    // front; `decode` then removes the marks at the join.
    if (version <= 2)
        return keep(tag, id, decode((version == 1 ? _jpegTables : QByteArray()) + tag.rest().toByteArray()));

    const qsizetype fileSize = tag.u32();
    if (version == 4)
        tag.fixed8(); // Deblocking.
    const QByteArray file = tag.bytes(fileSize).toByteArray();
    const QImage colors = decode(file);
    // What follows the file is an alpha plane, which is applied only to a JPEG picture.
    keep(tag, id, tag.atEnd() || !isJpeg(file) ? colors : withAlphaPlane(colors, tag.rest()));
}

void MoviePictures::readLossless(MovieStream& tag, bool withAlpha)
{
    const int id = tag.u16();
    const int format = tag.u8();
    // The braces guarantee that width is read before height; arguments in parentheses could be
    // evaluated in either order.
    const QSize size{tag.u16(), tag.u16()};
    // The byte holds one less than the number of colours, so 255 stands for 256. Other formats
    // have no such byte, and reading one would shift the pixel data.
    const LosslessLayout layout{size, format, format == INDEXED ? tag.u8() + 1 : 0, withAlpha};
    // The budget is charged before unpacking, so that it limits the buffers, and only for a known
    // format.
    const bool readable = format >= INDEXED && format <= RGB32 && spend(size);
    keep(tag, id, readable ? unpack(tag.rest(), layout) : QImage());
}

QBrush MoviePictures::brush(int id, const QTransform& transform, bool clipped)
{
    const auto found = _pictures.find(id);
    if (found == _pictures.end())
        return Qt::NoBrush;
    Picture& picture = found->second;
    // The bordered copy is made on the first clipped use and then kept.
    if (clipped && picture.framed.isNull())
        picture.framed = framed(picture.image);
    QBrush brush(clipped ? picture.framed : picture.image);
    // The shift is applied first, so pixel (1, 1) of the bordered copy lands where pixel (0, 0) of
    // the picture belongs.
    brush.setTransform(clipped ? QTransform::fromTranslate(-1, -1) * transform : transform);
    return brush;
}

bool MoviePictures::spend(QSize size)
{
    if (size.isEmpty())
        return false;
    // Widened before multiplying, as two 16-bit sides can exceed an `int`. What is spent is never
    // given back, so once the budget is below zero all later pictures fail too.
    _pixelsLeft -= qint64{size.width()} * size.height();
    return _pixelsLeft >= 0;
}

QImage MoviePictures::decode(QByteArray file)
{
    // Only in a JPEG file are these bytes marks; in a PNG or GIF file they may be ordinary data.
    if (isJpeg(file))
        file.replace(JPEG_SEAM, "");
    const auto image = ImageCodec::decode(file, _pixelsLeft);
    return image && spend(image->size()) ? *image : QImage();
}

void MoviePictures::keep(MovieStream& tag, int id, const QImage& image)
{
    // A later picture with the same id replaces the earlier one together with its bordered copy.
    if (image.isNull())
        tag.fail();
    else
        _pictures[id] = {image.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}};
}

} // namespace korvel
