/*
 * Wraps zlib for byte arrays: compression in one call, decompression in chunks under a size limit,
 * and CRC-32 sums that can be continued or combined.
 */
#include "runtime/data/Zlib.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>

namespace korvel::Zlib {

namespace {

constexpr uInt CHUNK_SIZE = 16384;

const Bytef* bytesOf(const QByteArray& array)
{
    return reinterpret_cast<const Bytef*>(array.constData());
}

} // namespace

QByteArray compress(const QByteArray& bytes)
{
    const auto size = static_cast<uLong>(bytes.size());
    // compressBound gives the worst case, so the buffer suffices; the call then replaces
    // `streamSize` with the length really used. A failure gives an empty array.
    uLongf streamSize = compressBound(size);
    QByteArray stream(static_cast<qsizetype>(streamSize), Qt::Uninitialized);
    if (::compress(reinterpret_cast<Bytef*>(stream.data()), &streamSize, bytesOf(bytes), size) != Z_OK)
        return {};
    stream.truncate(static_cast<qsizetype>(streamSize));
    return stream;
}

std::optional<QByteArray> uncompress(const QByteArray& stream, qsizetype sizeLimit)
{
    z_stream inflater{};
    // zlib counts input in a uInt, so a longer stream is refused before the cast below could cut
    // its size.
    if (stream.size() > std::numeric_limits<uInt>::max() || inflateInit(&inflater) != Z_OK)
        return std::nullopt;
    const auto release = qScopeGuard([&inflater] { inflateEnd(&inflater); });
    inflater.next_in = bytesOf(stream);
    inflater.avail_in = static_cast<uInt>(stream.size());

    QByteArray bytes;
    std::array<char, CHUNK_SIZE> chunk;
    int status = Z_OK;
    // An incomplete stream ends the loop with Z_BUF_ERROR once input runs out. The output can pass
    // the limit by at most one chunk, so the size is tested again at the end.
    while (status == Z_OK && bytes.size() <= sizeLimit) {
        inflater.next_out = reinterpret_cast<Bytef*>(chunk.data());
        inflater.avail_out = CHUNK_SIZE;
        status = inflate(&inflater, Z_NO_FLUSH);
        bytes.append(chunk.data(), CHUNK_SIZE - inflater.avail_out);
    }
    return status == Z_STREAM_END && bytes.size() <= sizeLimit ? std::optional(bytes) : std::nullopt;
}

quint32 crc32(QByteArrayView bytes, quint32 before)
{
    return static_cast<quint32>(
        ::crc32_z(before, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<size_t>(bytes.size())));
}

quint32 crc32Shift(qsizetype length)
{
    return static_cast<quint32>(::crc32_combine_gen(static_cast<z_off_t>(length)));
}

quint32 crc32Combine(quint32 first, quint32 second, quint32 shift)
{
    // Needs no access to the texts: with the shift of b's length, the sums of a and b give the
    // same as crc32(b, crc32(a)).
    return static_cast<quint32>(::crc32_combine_op(first, second, shift));
}

} // namespace korvel::Zlib
