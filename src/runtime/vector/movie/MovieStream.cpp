/*
 * Reads bit fields from the highest bit down and whole numbers with the lowest byte first. All
 * reading comes down to `bytes`, which alone checks the range and moves the position. `bits`
 * fetches a byte through it and then works on the byte behind `_position`. Once the stream has
 * failed, no more bytes are handed out.
 */
#include "runtime/vector/movie/MovieStream.h"

#include <bit>

namespace korvel {

quint32 MovieStream::bits(int count)
{
    quint32 value = 0;
    while (count > 0) {
        if (_bitsLeft == 0) {
            if (bytes(1).isEmpty())
                return 0;
            _bitsLeft = 8;
        }
        const int taken = std::min(count, _bitsLeft);
        _bitsLeft -= taken;
        count -= taken;
        // With the byte 0xB4, a read of 5 bits gives 22 and leaves 3, and the next read of 3 bits
        // gives 4.
        value = value << taken | (static_cast<uchar>(_data[_position - 1]) >> _bitsLeft & ((1U << taken) - 1));
    }
    return value;
}

qint32 MovieStream::signedBits(int count)
{
    // Moves the field's top bit into the sign and shifts back, so the 3 bits 101 give -3. A count
    // of 0 is handled apart because shifting by 32 is undefined.
    return count == 0 ? 0 : static_cast<qint32>(bits(count) << (32 - count)) >> (32 - count);
}

QByteArrayView MovieStream::bytes(qsizetype count)
{
    alignToByte();
    // Compares with what is left instead of adding to the position, which a huge count could
    // overflow.
    if (count < 0 || count > _data.size() - _position)
        fail();
    if (_failed)
        return {};
    _position += count;
    return _data.sliced(_position - count, count);
}

quint32 MovieStream::number(int size)
{
    quint32 value = 0;
    int shift = 0;
    for (const char byte : bytes(size)) {
        value |= quint32{static_cast<uchar>(byte)} << shift;
        shift += 8;
    }
    return value;
}

double MovieStream::float32()
{
    return std::bit_cast<float>(u32());
}

QString MovieStream::string()
{
    // Without a terminator `indexOf` gives -1, which makes `bytes` fail the stream.
    const QString text = QString::fromUtf8(bytes(_data.sliced(_position).indexOf('\0')));
    bytes(1);
    return text;
}

QColor MovieStream::color(bool withAlpha)
{
    const int red = u8();
    const int green = u8();
    const int blue = u8();
    return {red, green, blue, withAlpha ? u8() : 255};
}

void MovieStream::skipRect()
{
    alignToByte();
    const int size = static_cast<int>(bits(5));
    for (int side = 0; side < 4; ++side)
        bits(size);
}

QTransform MovieStream::matrix()
{
    const auto pair = [this](double unit) {
        const int size = static_cast<int>(bits(5));
        // Both values share one size, and the braces keep x before y.
        return QPointF{signedBits(size) / unit, signedBits(size) / unit};
    };
    alignToByte();
    const QPointF scale = flag() ? pair(65536) : QPointF(1, 1);
    const QPointF shear = flag() ? pair(65536) : QPointF();
    const QPointF shift = pair(TWIPS_PER_PIXEL);
    return {scale.x(), shear.x(), shear.y(), scale.y(), shift.x(), shift.y()};
}

ColorTransform MovieStream::colorTransform(bool withAlpha)
{
    alignToByte();
    const bool hasOffsets = flag();
    const bool hasMultipliers = flag();
    const int size = static_cast<int>(bits(4));
    const int channels = withAlpha ? 4 : 3;

    ColorTransform transform;
    // The multipliers come first in the data, although the flag for the offsets precedes theirs.
    for (int channel = 0; hasMultipliers && channel < channels; ++channel)
        transform.multipliers[channel] = signedBits(size) / 256.0;
    for (int channel = 0; hasOffsets && channel < channels; ++channel)
        transform.offsets[channel] = signedBits(size);
    return transform;
}

} // namespace korvel
