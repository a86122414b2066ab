/*
 * Checks that pictures survive PNG encoding and that the decoder refuses unwanted formats, cut
 * files and pictures over a size limit.
 */
#include "runtime/data/ImageCodec.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace korvel {

namespace {

QImage picture()
{
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    // Every third pixel is clear and the rest are opaque, which premultiplied storage keeps
    // exactly. The largest colour, 3071 * 5003 = 15364213, stays within 24 bits and so leaves the
    // alpha alone.
    for (int index = 0; index < 64 * 48; ++index)
        image.setPixel(index % 64, index / 64, index % 3 == 0 ? 0 : 0xff000000 | index * 5003);
    return image;
}

QByteArray savedAs(const char* format)
{
    QBuffer buffer;
    EXPECT_TRUE(picture().save(&buffer, format));
    return buffer.data();
}

} // namespace

TEST(ImageCodec, KeepsPixelsAndAlphaThroughPngAndReadsJpeg)
{
    EXPECT_EQ(ImageCodec::decode(ImageCodec::encodePng(picture())), picture());
    // JPEG loses detail, so only the size can be compared.
    EXPECT_EQ(ImageCodec::decode(savedAs("jpeg")).value().size(), picture().size());
}

TEST(ImageCodec, RefusesOtherFormatsCutFilesAndOversizedPictures)
{
    const QByteArray png = savedAs("png");
    const QByteArray jpeg = savedAs("jpeg");
    QByteArray boastful = jpeg;
    // Makes the JPEG header claim 16129 by 16129 pixels, about 260 million. That is below the
    // limit of 1 << 30 passed later, so the refusal must not depend on that limit.
    boastful.replace(jpeg.indexOf("\xff\xc0") + 5, 4, "\x3f\x01\x3f\x01");

    EXPECT_FALSE(ImageCodec::decode(savedAs("bmp")));
    EXPECT_FALSE(ImageCodec::decode("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"));
    EXPECT_FALSE(ImageCodec::decode(png.left(png.size() / 2)));
    EXPECT_FALSE(ImageCodec::decode(jpeg.chopped(200)));
    // One pixel fewer than the picture has.
    EXPECT_FALSE(ImageCodec::decode(png, 64 * 48 - 1));
    EXPECT_FALSE(ImageCodec::decode(boastful, 1 << 30));
}

} // namespace korvel
