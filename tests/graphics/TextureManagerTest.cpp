/*
 * Checks which named textures TextureManager replaces or frees, and how BitmapManager shares its
 * scratch bitmaps. Asking again with the same size and key gives the same bitmap, so a later
 * request changes what an earlier reference shows.
 */
#include "graphics/TextureManager.h"

#include "graphics/BitmapManager.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(Textures, OnlyAVolatileNameIsReplacedAndOnlyADisusedVolatileTextureFreed)
{
    TextureManager& textures = TextureManager::getInstance();
    const QImage& bitmap = BitmapManager::getBMD(8, 8);
    const auto make = [&](const char* name, int flags) { return textures.fromBitmapData(name, bitmap, {3, 2}, flags); };

    const TexturePtr lasting = make("lasting", TextureManager::FLAG_DEFAULT);
    EXPECT_EQ(make("lasting", TextureManager::FLAG_DEFAULT), lasting);
    const TexturePtr replaced = make("used", TextureManager::FLAG_VOLATILE);
    EXPECT_NE(make("used", TextureManager::FLAG_VOLATILE), replaced);

    textures.disuseTexture(lasting);
    // This is the old texture, already replaced, so the new one under the name "used" still counts
    // as in use and survives.
    textures.disuseTexture(replaced);
    textures.disuseTexture(make("disused", TextureManager::FLAG_VOLATILE));
    textures.freeVolatileTextures();
    // The result tells whether the name was still there to be freed.
    EXPECT_TRUE(textures.freeTextureByName("lasting"));
    EXPECT_TRUE(textures.freeTextureByName("used"));
    EXPECT_FALSE(textures.freeTextureByName("disused"));
}

TEST(ScratchBitmaps, AreSharedBySizeAndKey)
{
    FakeShell fakeShell;
    fakeShell.maxSize = 64;
    // Size 0 by 0 means the maximum, here 64 by 64, so the later 64 by 64 request clears this same
    // bitmap.
    const QImage& whole = BitmapManager::getBMD(0, 0, qRgb(255, 0, 0));
    // A different key has its own bitmap, so the red stays.
    BitmapManager::getBMD(64, 64, 0, "other");
    EXPECT_EQ(whole.pixelColor(10, 0), Qt::red);

    BitmapManager::getBMD(64, 64);
    EXPECT_EQ(whole.pixel(10, 0), 0u);
}

TEST(ScratchBitmaps, ClearOnlyThePartThatIsUsed)
{
    FakeShell fakeShell;
    fakeShell.maxSize = 64;
    QImage& bitmap = BitmapManager::getBMD();
    EXPECT_EQ(bitmap.pixel(63, 63), 0u) << "a new bitmap is clear throughout";
    bitmap.fill(Qt::red);

    // Only columns 0 to 9 and rows 0 to 19 are refilled; the red just outside shows the limit.
    BitmapManager::getBMD(0, 0, qRgba(0, 0, 255, 255), {}, {10, 20});
    EXPECT_EQ(bitmap.pixel(9, 19), qRgb(0, 0, 255));
    EXPECT_EQ(bitmap.pixel(10, 19), qRgb(255, 0, 0));
    EXPECT_EQ(bitmap.pixel(9, 20), qRgb(255, 0, 0));

    BitmapManager::getBMD(0, 0, 0, {}, {100, 1});
    EXPECT_EQ(bitmap.pixel(63, 0), 0u) << "a larger part is cut to the bitmap";
    EXPECT_EQ(bitmap.pixel(0, 1), qRgb(0, 0, 255));
}

} // namespace
} // namespace korvel
