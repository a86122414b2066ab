/*
 * Puts small SWF movies together from nested byte strings: numbers make styles and matrices, these
 * make shapes and tags, and file() wraps the tags in a header and end marks. Whole bytes are
 * little-endian, while Bits packs fields from the highest bit down. Coordinates are given in
 * pixels and written in twentieths. A value too large for its field loses its upper bits without
 * notice.
 */
#pragma once

#include <QByteArray>
#include <QRect>
#include <QRgb>

/// The pieces of movie files, for tests to put together.
namespace korvel::movie {

template <typename... Numbers>
QByteArray u8(Numbers... numbers)
{
    // The fold appends from left to right, and the cast keeps the lowest eight bits, so u16() can
    // pass its numbers whole: u16(0x1234) gives 34 12.
    return (QByteArray() += ... += static_cast<char>(numbers));
}

template <typename... Numbers>
QByteArray u16(Numbers... numbers)
{
    return (QByteArray() += ... += u8(numbers, numbers >> 8));
}

inline QByteArray u32(qint64 number)
{
    return u16(number, number >> 16);
}

inline QByteArray rgba(QRgb color)
{
    return u8(qRed(color), qGreen(color), qBlue(color), qAlpha(color));
}

class Bits {
public:
    Bits& add(int count, qint64 value)
    {
        // Takes the lowest `count` bits, highest first, and opens a new byte whenever the last is
        // full. On an empty object add(3, 5) gives 1010 0000. Negative values come out in two's
        // complement.
        for (int bit = count - 1; bit >= 0; --bit, ++_size) {
            if (_size % 8 == 0)
                _bytes += '\0';
            _bytes.back() = static_cast<char>(_bytes.back() | (value >> bit & 1) << (7 - _size % 8));
        }
        return *this;
    }

    Bits& addBytes(const QByteArray& bytes)
    {
        _bytes += bytes;
        // The bytes start on a byte boundary, and the zero makes the next add() open a new byte
        // instead of writing into the last of them.
        _size = 0;
        return *this;
    }

    const QByteArray& bytes() const { return _bytes; }

private:
    QByteArray _bytes;
    int _size = 0;
};

inline QByteArray matrix(int x = 0, int y = 0, double scale = 1)
{
    // Scales are 16.16 fixed point in 30 signed bits, so they must stay below 8192. The 20 bits of
    // an offset reach about 26214 pixels either way.
    const int fixed = qRound(scale * 65536);
    return Bits()
        .add(1, 1)
        .add(5, 30)
        .add(30, fixed)
        .add(30, fixed)
        .add(1, 0)
        .add(5, 20)
        .add(20, x * 20)
        .add(20, y * 20)
        .bytes();
}

inline QByteArray tag(int code, const QByteArray& body = {})
{
    // The low six bits set to 63 announce a 32-bit length, which is used for short bodies too.
    return u16(code << 6 | 63) + u32(body.size()) + body;
}

inline QByteArray solid(QRgb color)
{
    return u8(0) + rgba(color);
}

/// The styles and edges of a shape, in pixels.
class Shape {
public:
    /// Each list begins with its count.
    explicit Shape(const QByteArray& fills, const QByteArray& lines = u8(0)) { addStyles(fills, lines); }

    Shape& start(QPoint point, int leftFill, int rightFill, int line = 0)
    {
        _pen = point;
        // Sets position, both fills and the line in one record. Positions have 17 signed bits,
        // which limits them to about 3276 pixels.
        _bits.add(6, 0b001111).add(5, 17).add(17, point.x() * 20).add(17, point.y() * 20);
        _bits.add(4, leftFill).add(4, rightFill).add(4, line);
        return *this;
    }

    Shape& through(std::initializer_list<QPoint> points)
    {
        for (const QPoint point : points) {
            // Edges are stored as steps, so the exchange moves the pen on while handing back where
            // it was.
            const QPoint step = (point - std::exchange(_pen, point)) * 20;
            _bits.add(2, 0b11).add(4, 15).add(1, 1).add(17, step.x()).add(17, step.y());
        }
        return *this;
    }

    Shape& square(int side, int fill = 1)
    {
        // The path runs clockwise on the screen, which keeps the inside on the right of each edge.
        return start({}, 0, fill).through({{side, 0}, {side, side}, {0, side}, {0, 0}});
    }

    Shape& restyle(const QByteArray& fills)
    {
        // Announces new styles only. Fill numbers in a later start() count within the new list.
        _bits.add(6, 0b010000);
        addStyles(fills, u8(0));
        return *this;
    }

    /// A tag of version 3, unless another code is given; version 4 has `flags`.
    QByteArray define(int id, int code = 32, int flags = 0) const
    {
        // The single zero byte is an empty rectangle, so the bounds do not tell the shape's real
        // size. Bits is copied, so the shape can still be extended afterwards.
        const QByteArray header = code == 83 ? u8(0, 0, flags) : u8(0);
        return tag(code, u16(id) + header + Bits(_bits).add(6, 0).bytes());
    }

private:
    void addStyles(const QByteArray& fills, const QByteArray& lines) { _bits.addBytes(fills + lines + u8(0x44)); }

    Bits _bits;
    QPoint _pen;
};

inline QByteArray square(int id, int side, QRgb color)
{
    return Shape(u8(1) + solid(color)).square(side).define(id);
}

inline QByteArray place(int depth, int id, const QByteArray& where = matrix())
{
    return tag(26, u8(0x06) + u16(depth, id) + where);
}

inline QByteArray sprite(int id, const QByteArray& tags)
{
    return tag(39, u16(id, 1) + tags + tag(1) + tag(0));
}

inline QByteArray file(const QByteArray& tags)
{
    // The rate is 8.8 fixed point, hence 24 << 8. The length written below includes the eight
    // bytes before the body.
    const QByteArray body = u8(0) + u16(24 << 8, 1) + tags + tag(1) + tag(0);
    return "FWS\x0A" + u32(8 + body.size()) + body;
}

inline QByteArray deflated(const QByteArray& bytes)
{
    // qCompress() puts a four-byte length before the zlib stream, which the movie format does not
    // have.
    return qCompress(bytes).mid(4);
}

inline QByteArray compressed(const QByteArray& file)
{
    // The first eight bytes stay uncompressed, and their length remains that of the unpacked file.
    return "C" + file.mid(1, 7) + deflated(file.mid(8));
}

} // namespace korvel::movie
