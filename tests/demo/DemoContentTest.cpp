/*
 * Checks that the sample content is complete enough for the app: pickers have distinct pictures,
 * both languages have their texts, swatches show their colours, and stored panel pictures match
 * what the editor draws. The tests take ids from the app's own lists, turn them into picture
 * addresses and look most of these up directly in the test server's store. A missing file becomes
 * an empty image, which showsSomething() reports as blank. The app must be launched, or a panel
 * opened, before the lists are read.
 */
#include "assets/PhotoSource.h"
#include "assets/characters/Char.h"
#include "assets/characters/Pose.h"
#include "assets/flash/FlashCharacter.h"
#include "assets/props/PhotoSet.h"
#include "assets/props/PropLibrary.h"
#include "assets/props/PropPhoto.h"
#include "assets/props/PropSet.h"
#include "assets/props/PropSimple.h"
#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "core/Globals.h"
#include "editor/Editor.h"
#include "editor/SnapShot.h"
#include "graphics/Palette.h"
#include "lang/L.h"
#include "runtime/data/Json.h"
#include "runtime/device/Files.h"
#include "support/AppTest.h"

#include <numeric>

namespace korvel {
namespace {

using namespace Globals;

// Compares with the top left pixel, so one flat colour counts as nothing. An image without pixels
// never enters the loops and gives false too.
bool showsSomething(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
        }
    }
    return false;
}

/// The share of the pixels that differ by more than resampling explains.
double shareOfDifferentPixels(QImage a, QImage b)
{
    // Applies to the largest difference in one channel, not to the sum: 50 off in red, green and
    // blue still passes.
    constexpr int TOLERANCE = 60;
    // Shrinking to a third averages neighbouring pixels, which evens out small shifts along edges.
    // The images are copies, so the caller's stay as they were.
    for (QImage* image : {&a, &b})
        *image = image->scaledToHeight(image->height() / 3, Qt::SmoothTransformation);
    int count = 0;
    // Both images are read at the same coordinates, so they must have the same size; the caller
    // asserts that first.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            count += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q))}) > TOLERANCE;
        }
    }
    return double(count) / (a.width() * a.height());
}

/// A picker has items, and each has a picture that tells it from the others.
void expectThumbnails(const QString& picker, const std::vector<int>& items, const std::function<QImage(int)>& thumbnail)
{
    SCOPED_TRACE(qPrintable(picker));
    EXPECT_FALSE(items.empty());
    QList<QImage> seen;
    for (const int item : items) {
        const QImage image = thumbnail(item);
        EXPECT_TRUE(showsSomething(image)) << "item " << item;
        // Images are compared by content with those before them in this call only. Two missing
        // pictures are equal as well, so the second is reported twice.
        EXPECT_FALSE(seen.contains(image)) << "item " << item;
        seen << image;
    }
}

class DemoContent : public AppTest {
protected:
    /// What the server would send. Hundreds of real downloads would take minutes.
    QImage imageAt(const QString& url)
    {
        // Takes what follows the first "/files/" as the path in the store. A path the store lacks
        // gives empty bytes, and those give a null image.
        return QImage::fromData(server().store().file(url.section("/files/", 1)).value_or(QByteArray()));
    }

    // A part with one choice or none is passed over, since expectThumbnails() would fail on an
    // empty list and there is nothing to tell a single choice from.
    void expectPartThumbnails(const Char& character, const QString& part, int mode)
    {
        // The round brackets matter: braces would make a list holding the count as its one item,
        // not that many items to number from 0.
        std::vector<int> choices(character.getNumParts(part, mode));
        std::iota(choices.begin(), choices.end(), 0);
        if (choices.size() > 1)
            expectThumbnails(part, choices,
                             [&](int i) { return imageAt(Pose::getURL(mode, character.skinType(), part, i)); });
    }
};

TEST_F(DemoContent, EveryCatalogueHasItemsWithThumbnails)
{
    openPanel(0);

    expectThumbnails("props", PropSimple::getAll(), [](int id) {
        const TexturePtr texture = PropLibrary::getInstance().getTexture(id);
        return texture ? texture->image() : QImage();
    });
    const auto setThumbnail = [&](int id) { return imageAt(PropSet::getURL(id)); };
    for (const int pool : {POOL_MINE, POOL_COMMUNITY}) {
        for (const int kind : {PropSet::OBJECT, PropSet::BACKGROUND})
            expectThumbnails("sets", PropSet::getList(pool, kind), setThumbnail);
    }
    for (const char* setting : {"", "001", "002", "003"})
        expectThumbnails("backgrounds", PropSet::getList(POOL_PRESET, PropSet::BACKGROUND, setting), setThumbnail);
    // Each pool is a call of its own, so a character that appears in two pools does not count as a
    // repeated picture.
    for (const int pool : {POOL_MINE, POOL_COMMUNITY, POOL_PRESET, POOL_NEW, POOL_PRESET_OUTFIT}) {
        expectThumbnails("characters", FlashCharacter::getList(pool).array,
                         [&](int id) { return imageAt(FlashCharacter::getURL(id)); });
    }
    EXPECT_TRUE(PhotoSource::uploadingAllowed());
    expectThumbnails("photo sets", PhotoSet::getList(), [&](int id) { return imageAt(PhotoSet::getURL(id)); });
    for (const auto& photos : {PropPhoto::getList(POOL_MINE), PhotoSet::getPhotos(PhotoSet::getList().at(0))}) {
        // Separate calls for the two sizes, because a photo may look the same in both.
        for (const bool isFull : {false, true})
            expectThumbnails("photos", photos, [&](int id) { return imageAt(PropPhoto::getURL(id, isFull)); });
    }
}

// A text that a language lacks would turn the whole app to English, and the app's own English lacks a few.
TEST_F(DemoContent, EveryLanguageHasEveryTextOfTheApp)
{
    const Value packed = Json::decode(Files::read(":/lang/english.json").value()).value()["textMap"];
    for (const char* language : {"en", "de"}) {
        const Value texts = server().store().content(QString("text/%1.json").arg(language));
        for (const auto& [key, text] : packed.members())
            EXPECT_TRUE(texts.has(key)) << language << ": " << qPrintable(key);
        // The loop above asks only for keys found in the packed file, so these are named one by
        // one.
        for (const char* key : {"by", "my-sets", "welcome"})
            EXPECT_TRUE(texts.has(key)) << language << ": " << key;
    }
    launch();
    EXPECT_EQ(L::text("welcome"), "Welcome to Korvel!");
}

TEST_F(DemoContent, SwatchesShowTheirColours)
{
    launch();

    ASSERT_GT(Palette::getNumShortlist(), 0);
    for (const int base : Palette::getColors(false, true, 0)) {
        // A base can be negative, while its group is asked for by the number without the sign.
        for (const int id : Palette::getColors(false, false, std::abs(base))) {
            const TexturePtr swatch = Palette::getTexture(id);
            // Has to stop the test, as the next statement reads through the pointer.
            ASSERT_TRUE(swatch) << id;
            // The centre lies away from any border, and the mask drops the alpha bits that pixel()
            // returns with the colour.
            EXPECT_EQ(swatch->image().pixel(swatch->image().rect().center()) & RGB_MASK,
                      Palette::rgb2hex(Palette::getColor(id)));
        }
    }
}

TEST_F(DemoContent, EveryPoseLookAndExpressionHasAThumbnail)
{
    openPanel(0);

    // One character for each skin is enough, and a later one replaces an earlier one. The pointers
    // belong to the open panel, so it has to stay open until the loops are done.
    std::map<int, const Char*> bySkin;
    for (const DisplayObjectPtr& child : Editor::getInstance().containerC().children()) {
        if (const auto* character = dynamic_cast<const Char*>(child.get()))
            bySkin[character->skinType()] = character;
    }
    // With fewer skins the loops below would pass while checking too little.
    ASSERT_EQ(bySkin.size(), 2U);
    for (const auto& [skin, character] : bySkin) {
        for (const int kind : {EXPR_BODY, EXPR_HEAD}) {
            // skin is copied under its own name because C++17 does not let a lambda capture a
            // structured binding directly.
            expectThumbnails(
                "poses", Pose::getList(POOL_PRESET, TARGET_CHARACTER, skin, kind),
                [this, skin = skin](int id) { return imageAt(Pose::getURL(MODE_EXPR_BODY, skin, {}, id)); });
        }
        for (const QString& part : character->getSkinInfo().parts) {
            for (const int mode : {MODE_PARTS_LOOKS, MODE_PARTS_EXPR})
                expectPartThumbnails(*character, part, mode);
        }
    }
}

TEST_F(DemoContent, SamplePicturesShowWhatTheEditorShows)
{
    launch();

    ASSERT_EQ(Comic::getInstance().getNumPanels(), 4);
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        const QImage picture =
            QImage::fromData(server()
                                 .store()
                                 .panelImage(demo::SAMPLE_COMIC, Comic::getInstance().getPanels().at(index)->getKey())
                                 .value_or(QByteArray()));
        // The snapshot is taken of the open editor, so the panel has to be opened and given time
        // to draw first.
        tapPanel(index);
        pause();
        const QImage snapshot = SnapShot::ofPanel(Editor::getInstance());

        ASSERT_EQ(picture.size(), snapshot.size());
        // The limit counts shrunken pixels: at 200 by 100 there are 20000, and fewer than 40 may
        // differ.
        EXPECT_LT(shareOfDifferentPixels(picture, snapshot), 0.002);
        // Opening a panel must not count as a change. Closing without saving then leaves the
        // stored pictures alone for the panels still to come.
        EXPECT_FALSE(Editor::getInstance().isDirty());
        Editor::getInstance().doCloseNoSave();
        settle();
    }
}

} // namespace
} // namespace korvel
