#pragma once

#include <QByteArray>

#include <optional>

/// zlib streams (RFC 1950).
namespace korvel::Zlib {

inline constexpr qsizetype DEFAULT_SIZE_LIMIT = qsizetype{64} << 20;

/// Equal bytes give equal streams.
QByteArray compress(const QByteArray& bytes);

/// Nothing for a damaged or incomplete stream, or one that holds more than `sizeLimit` bytes. Bytes after the end of
/// the stream are ignored.
std::optional<QByteArray> uncompress(const QByteArray& stream, qsizetype sizeLimit = DEFAULT_SIZE_LIMIT);

} // namespace korvel::Zlib
