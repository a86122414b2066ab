#pragma once

#include <QByteArray>

#include <bit>
#include <initializer_list>

namespace korvel::art {

/// Writes the two kinds of field that a movie file mixes: runs of bits, highest first, and whole little-endian numbers,
/// which begin at the next byte.
class BitWriter {
public:
    /// The bits that the widest of these signed numbers needs.
    static int widthOf(std::initializer_list<int> numbers)
    {
        unsigned all = 0;
        for (const int number : numbers)
            all |= static_cast<unsigned>(number < 0 ? ~number : number);
        return static_cast<int>(std::bit_width(all)) + 1;
    }

    BitWriter& bits(int value, int width)
    {
        for (int i = width - 1; i >= 0; --i) {
            if (_freeBits == 0) {
                _bytes.append('\0');
                _freeBits = 8;
            }
            _bytes.back() = static_cast<char>(_bytes.back() | ((value >> i & 1) << --_freeBits));
        }
        return *this;
    }

    /// Signed numbers of one width, after a field of `widthBits` that holds that width.
    BitWriter& numbers(std::initializer_list<int> values, int widthBits = 5)
    {
        const int width = widthOf(values);
        bits(width, widthBits);
        for (const int value : values)
            bits(value, width);
        return *this;
    }

    BitWriter& align()
    {
        _freeBits = 0;
        return *this;
    }
    BitWriter& u8(int value) { return align().bits(value, 8); }
    BitWriter& u16(int value) { return u8(value).u8(value >> 8); }
    BitWriter& u32(int value) { return u16(value).u16(value >> 16); }
    BitWriter& raw(const QByteArray& bytes)
    {
        _bytes += bytes;
        return align();
    }

    const QByteArray& bytes() const { return _bytes; }

private:
    QByteArray _bytes;
    int _freeBits = 0;
};

} // namespace korvel::art
