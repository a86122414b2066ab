#pragma once

#include "runtime/vector/ColorTransform.h"

#include <QByteArrayView>
#include <QColor>
#include <QString>
#include <QTransform>

namespace korvel {

/// A movie measures in twentieths of a pixel.
constexpr double TWIPS_PER_PIXEL = 20;

/// Reads the bit fields, little-endian numbers and small records that a movie file is made of. Reading past the end
/// gives zeros and marks the stream as failed, so one look at `failed()` after a record is enough.
class MovieStream {
public:
    explicit MovieStream(QByteArrayView data) : _data(data) {}

    bool failed() const { return _failed; }
    void fail() { _failed = true; }
    bool atEnd() const { return _failed || _position >= _data.size(); }

    quint32 bits(int count);
    qint32 signedBits(int count);
    bool flag() { return bits(1) != 0; }

    // All of the following start at the next whole byte.

    QByteArrayView bytes(qsizetype count);
    QByteArrayView rest() { return bytes(_data.size() - _position); }
    int u8() { return static_cast<int>(number(1)); }
    int u16() { return static_cast<int>(number(2)); }
    quint32 u32() { return number(4); }
    double fixed8() { return static_cast<qint16>(u16()) / 256.0; }
    double fixed16() { return static_cast<qint32>(u32()) / 65536.0; }
    double float32();
    QString string();

    QColor color(bool withAlpha);
    void skipRect();
    /// Its translation comes in pixels.
    QTransform matrix();
    ColorTransform colorTransform(bool withAlpha);

    void alignToByte() { _bitsLeft = 0; }

private:
    quint32 number(int size);

    QByteArrayView _data;
    qsizetype _position = 0;
    /// The unread bits of the byte before `_position`.
    int _bitsLeft = 0;
    bool _failed = false;
};

} // namespace korvel
