#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

/// zlib streams (RFC 1950).
namespace korvel::Zlib {

inline constexpr qsizetype DEFAULT_SIZE_LIMIT = qsizetype{64} << 20;

/// Equal bytes give equal streams.
QByteArray compress(const QByteArray& bytes);

/// Nothing for a damaged or incomplete stream, or one that holds more than `sizeLimit` bytes. Bytes after the end of
/// the stream are ignored.
std::optional<QByteArray> uncompress(const QByteArray& stream, qsizetype sizeLimit = DEFAULT_SIZE_LIMIT);

/// The CRC-32 of the bytes, going on from that of the bytes before them.
quint32 crc32(QByteArrayView bytes, quint32 before = 0);
/// What `crc32Combine` needs of the second text's length, worked out once for every text of that length.
quint32 crc32Shift(qsizetype length);
/// The CRC-32 of two texts one after the other, from the CRC-32 of each and the shift of the second's length.
quint32 crc32Combine(quint32 first, quint32 second, quint32 shift);

} // namespace korvel::Zlib
