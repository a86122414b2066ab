/*
 * Checks that decompression accepts one complete zlib stream within a size limit and gives nothing
 * otherwise.
 */
#include "runtime/data/Zlib.h"

#include <gtest/gtest.h>

namespace korvel {

TEST(Zlib, ReadsAForeignStreamAndIgnoresWhatFollows)
{
    EXPECT_EQ(Zlib::uncompress(QByteArray::fromHex("789ccb48cdc9c90700062c0215 ffff")), "hello");
}

TEST(Zlib, RefusesStreamsThatAreCutDamagedOrTooLarge)
{
    const QByteArray bytes(100'000, 'a');
    const QByteArray stream = Zlib::compress(bytes);
    EXPECT_EQ(Zlib::uncompress(stream, bytes.size()), bytes);
    EXPECT_FALSE(Zlib::uncompress(stream, bytes.size() - 1));
    EXPECT_FALSE(Zlib::uncompress(stream.chopped(1)));
    // The length is right again, but the last byte belongs to the checksum, which no longer
    // matches.
    EXPECT_FALSE(Zlib::uncompress(stream.chopped(1) + '?'));
    EXPECT_FALSE(Zlib::uncompress({}));
}

} // namespace korvel
