/*
 * Checks the display tree from geometry to pixels: bounds, hits, stage signals, drawing, textures,
 * atlases and tweens. Tests of geometry work on objects without a window, while tests of drawing
 * create a TestWindow first, add to the shared stage and read colours back from the screen.
 * Several change a scene that has already been drawn, since a frame must not keep anything
 * outdated from the one before.
 */
#include "runtime/device/Clock.h"
#include "runtime/display/Image.h"
#include "runtime/display/NineSliceImage.h"
#include "runtime/display/RenderTexture.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/display/Tween.h"
#include "support/TestWindow.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <numbers>

namespace korvel {
namespace {

// These carry no alpha, so pixels read from an image are masked with RGB_MASK before the
// comparison.
constexpr QRgb RED = 0xFF0000;
constexpr QRgb GREEN = 0x00FF00;
constexpr QRgb BLUE = 0x0000FF;

/// 20 by 10: red on the left, and `right` on the right.
QImage halves(const QColor& right)
{
    QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(right);
    // The painter is a temporary and ends with this statement, so the painting is finished before
    // the image is returned.
    QPainter(&image).fillRect(0, 0, 10, 10, Qt::red);
    return image;
}

TEST(DisplayTree, BoundsFollowPivotFlipRotationAndClip)
{
    const auto outer = std::make_shared<Container>();
    outer->setScale(2);
    const auto quad = outer->addNew<Quad>(40, 20, Qt::red);
    quad->setPivot(10, 0);
    quad->setPosition(100, 50);
    quad->setScaleX(-1);
    // The flip runs round the pivot: local x 0 lands at 100 + 10 = 110 and local x 40 at 100 - 30
    // = 70. The outer scale of 2 then doubles the position and size.
    EXPECT_EQ(quad->bounds(), QRectF(70, 50, 40, 20));
    EXPECT_EQ(outer->bounds(), QRectF(140, 100, 80, 40));

    // Two and a half half-turns come back as a quarter turn. The box then stands upright: x from
    // 100 - 20 to 100, y from 50 - 30 to 50 + 10.
    quad->setRotation(2.5 * std::numbers::pi);
    EXPECT_NEAR(quad->rotation(), std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(quad->bounds(), QRectF(80, 20, 20, 40));

    const auto sibling = outer->addNew<Container>();
    sibling->setPosition(70, 10);
    // Both share a parent, so the sibling's position is simply taken off: 80 - 70 = 10 and 20 - 10
    // = 10.
    EXPECT_EQ(quad->boundsIn(*sibling), QRectF(10, 10, 20, 40));
    EXPECT_EQ(outer->boundsIn(*outer), QRectF(80, 20, 20, 40)) << "an empty container takes no room";

    // The clip ends at x 90 and y 30 and the quad begins at 80 and 20, which leaves 10 by 10.
    outer->setClipRect(QRectF(0, 0, 90, 30));
    EXPECT_EQ(outer->boundsIn(*outer), QRectF(80, 20, 10, 10));
}

TEST(DisplayTree, HitsTheTopmostTouchableDrawnPixel)
{
    const auto root = std::make_shared<Container>();
    const auto below = root->addNew<Quad>(100, 100, Qt::blue);
    // The 20 pixels are stretched to 100, so the picture is red up to x 50 and transparent beyond.
    // Without hits by pixel, its whole rectangle still counts.
    const auto image = root->addNew<Image>(Texture::fromImage(halves(Qt::transparent)), 100, 100);
    EXPECT_EQ(root->hitTest({75, 50}), image.get());

    image->setHitsByPixel(true);
    // Hits by pixel look at the texture and not at the object's alpha, so the faded picture is
    // still hit on its red half.
    image->setAlpha(0);
    EXPECT_EQ(root->hitTest({25, 50}), image.get());
    EXPECT_EQ(root->hitTest({75, 50}), below.get());

    image->setTouchable(false);
    EXPECT_EQ(root->hitTest({25, 50}), below.get());
    // At scale 0 the quad covers no point, and a container without a hit child is not hit itself.
    below->setScale(0);
    EXPECT_EQ(root->hitTest({25, 50}), nullptr);
}

TEST(DisplayTree, ChildrenHearOfTheStageOnceAndOutliveTheirParent)
{
    const Lifetime test;
    auto parent = std::make_shared<Container>();
    const auto early = parent->addNew<Container>();
    const auto late = std::make_shared<Container>();
    int arrivals = 0;
    for (const auto& child : {early, late})
        child->addedToStage.connect(&test, [&] { ++arrivals; });
    // Adds a child while the parent is still announcing its arrival; that child must hear of the
    // stage once, not twice. The capture is by reference, as a copy of the pointer inside the
    // parent's own signal would keep the parent alive.
    parent->addedToStage.connect(&test, [&] { parent->addChild(late); });

    stage().addChild(parent);
    // Adding a child again moves it to the end, from 0 to 1 behind `late`, and counts as no new
    // arrival.
    parent->addChild(early);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(parent->childIndex(*early), 1);

    // Gives away the test's last pointer, so the parent is destroyed when the statement ends. The
    // child lives on and must not keep pointing to it.
    std::exchange(parent, nullptr)->removeFromParent();
    EXPECT_EQ(early->parent(), nullptr);
}

TEST(DisplayTree, ScreenAndReadBackShowTheSame)
{
    TestWindow window({200, 100});
    stage().setColor(QColor(0x202020));
    const auto clipped = stage().addNew<Container>();
    const auto flipped = clipped->addNew<Image>(Texture::fromImage(halves(Qt::green)), 100, 100);
    // Mirrored and moved by 100, the picture covers x 0 to 100 again, now green on the left and
    // red on the right.
    flipped->setScaleX(-1);
    flipped->setX(100);
    clipped->setClipRect(QRectF(0, 0, 10, 10));
    const auto behind = stage().addNew<Quad>(120, 100, Qt::blue);
    // Draws one frame with the small clip and the old order, so that the changes below have to
    // replace something already drawn.
    window.grab();
    clipped->setClipRect(QRectF(10, 10, 80, 40));
    stage().setChildIndex(*behind, 0);
    stage().addNew<Quad>(200, 100, Qt::white)->setVisible(false);

    // The clip shows the picture from (10, 10) to (90, 50). Around it lies the blue quad as far as
    // x 120, and then the stage's own colour; the hidden white quad must not appear.
    const std::pair<QPoint, QRgb> expected[] = {
        {{20, 20}, GREEN}, {{80, 20}, RED}, {{5, 5}, BLUE}, {{80, 70}, BLUE}, {{150, 50}, 0x202020}};
    for (const auto& [point, color] : expected) {
        EXPECT_EQ(colorAt(point), color) << point.x() << ',' << point.y();
        EXPECT_EQ(stage().readBack().pixel(point) & RGB_MASK, color) << point.x() << ',' << point.y();
    }

    // The overlay covers the stage on the screen but is no part of it, so reading the stage back
    // still gives green.
    window.overlay().addNew<Quad>(200, 100, Qt::white);
    EXPECT_EQ(colorAt({20, 20}), 0xFFFFFFU);
    EXPECT_EQ(stage().readBack().pixel(20, 20) & RGB_MASK, GREEN);
}

TEST(DisplayTree, HiddenAndTransparentObjectsDrawAgainWhenShown)
{
    // Each way of putting a picture out of sight, applied to the picture itself or to the container round it.
    using Hide = void (*)(DisplayObject&, bool);
    const std::pair<const char*, Hide> ways[] = {
        {"visible", [](DisplayObject& object, bool isHidden) { object.setVisible(!isHidden); }},
        {"alpha", [](DisplayObject& object, bool isHidden) { object.setAlpha(isHidden ? 0 : 1); }},
    };
    for (const auto& way : ways) {
        const char* const name = way.first;
        const Hide& hide = way.second;
        for (const bool onContainer : {false, true}) {
            TestWindow window({100, 100});
            stage().setColor(Qt::black);
            const auto box = stage().addNew<Container>();
            const auto picture = box->addNew<Image>(Texture::fromImage(halves(Qt::green)), 100, 100);
            // The cast gives both branches one type, which the conditional operator needs.
            DisplayObject& target = onContainer ? static_cast<DisplayObject&>(*box) : *picture;
            const auto expect = [&](QRgb left, QRgb right, const char* when) {
                EXPECT_EQ(colorAt({20, 50}), left) << name << ' ' << onContainer << ' ' << when;
                EXPECT_EQ(colorAt({80, 50}), right) << name << ' ' << onContainer << ' ' << when;
            };
            hide(target, true);
            expect(0, 0, "hidden before the first frame");
            hide(target, false);
            expect(RED, GREEN, "shown");
            hide(target, true);
            expect(0, 0, "hidden again");
            // Moved by 40, the red half covers x 40 to 90: x 20 falls on the black stage and x 80
            // on red. A picture kept from before the move would show red and green.
            picture->setX(40);
            hide(target, false);
            expect(0, RED, "shown after moving while hidden");
        }
    }
}

TEST(DisplayTree, DrawsFramesOnlyWhileSomethingChanges)
{
    TestWindow window({100, 100});
    const auto quad = stage().addNew<Quad>(50, 50, Qt::red);
    QSignalSpy frames(&window.nativeWindow(), SIGNAL(frameSwapped()));
    // The first frame has to be out before the silence is measured.
    ASSERT_TRUE(frames.wait());
    const auto framesMeanwhile = [&frames](int milliseconds) {
        frames.clear();
        QTest::qWait(milliseconds);
        return frames.count();
    };
    EXPECT_EQ(framesMeanwhile(300), 0);

    quad->setX(10);
    EXPECT_GT(framesMeanwhile(300), 0);
    Tween::fadeIn(*quad, 0.5);
    // Goes beyond the half second of the tween. The first wait below takes in the frames still
    // owed, and the second must see none.
    Clock::advance(1000);
    EXPECT_GT(framesMeanwhile(300), 0);
    EXPECT_EQ(framesMeanwhile(300), 0) << "after the tween";
}

TEST(DisplayTree, TexturesKeepTheirPixelsThroughALostContext)
{
    TestWindow window({100, 100});
    QImage scratch = halves(Qt::green);
    // Of the whole picture, x 90 would show column 18, which is green. Red there means that {10,
    // 10} keeps just the left ten columns.
    stage().addNew<Image>(Texture::fromImage(scratch, Texture::Format::Packed16, {10, 10}), 100, 100);
    // The texture must hold pixels of its own, so painting over the source afterwards changes
    // nothing.
    scratch.fill(Qt::blue);
    EXPECT_EQ(colorAt({90, 50}), RED);
    QCoreApplication::processEvents();

    bool isRestored = false;
    window.contextCreated.connect(&window, [&] { isRestored = true; });
    // A new context starts without textures, so the pixels have to be uploaded again for the same
    // colour to return.
    window.recreateContext();
    EXPECT_TRUE(waitUntil([&] { return isRestored; }));
    EXPECT_EQ(colorAt({90, 50}), RED);
}

TEST(DisplayTree, GlowSurroundsTheObjectAndFades)
{
    TestWindow window({200, 200});
    const auto quad = stage().addNew<Quad>(100, 100, Qt::blue);
    quad->setPosition(50, 50);
    Glow glow{.color = Qt::red, .blur = 2, .resolution = 0.2};
    quad->setGlow(glow);
    // x 46 lies 4 pixels outside the quad, whose left edge is at 50, so any red there comes from
    // the glow.
    const int full = qRed(colorAt({46, 100}));
    EXPECT_GT(full, 128);
    EXPECT_EQ(colorAt({100, 100}), BLUE);

    glow.alpha = 0.5;
    quad->setGlow(glow);
    EXPECT_NEAR(qRed(colorAt({46, 100})), full / 2.0, 3);
    quad->setGlow(std::nullopt);
    EXPECT_EQ(colorAt({46, 100}), 0U);
}

TEST(DisplayTree, NineSliceKeepsItsCornersInARenderTexture)
{
    QImage frame(16, 16, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::red);
    QPainter(&frame).fillRect(4, 4, 8, 8, Qt::green);
    NineSliceImage image(Texture::fromImage(frame), {6, 6, 4, 4});
    image.setSize(100, 60);
    // At scale 2 the red rim of 4 pixels is 8 wide, so x 6 and 93 are red, and 10 and 89 green.
    // Plain stretching to 100 would make it 25 wide.
    image.setTextureScale(2);
    image.setPosition(500, 500);

    // The width of 99.2 is rounded up to 100, and the image's position does not shift it out of
    // the texture.
    const QImage drawn = renderTexture(image, {99.2, 60})->image();
    EXPECT_EQ(drawn.size(), QSize(100, 60));
    for (const auto& [x, color] : {std::pair{6, RED}, {10, GREEN}, {89, GREEN}, {93, RED}})
        EXPECT_EQ(drawn.pixel(x, 30) & RGB_MASK, color) << x;
    // Sides that are zero, far too large or no number give no texture at all.
    for (const double side : {0.0, 1e6, std::nan("")})
        EXPECT_EQ(renderTexture(image, {side, 10}), nullptr) << side;
}

TEST(TextureAtlas, CutsPlainTrimmedAndTurnedPicturesAndRefusesTheRest)
{
    const QImage sheet = halves(Qt::green);
    const auto atlas = TextureAtlas::parse(R"(<TextureAtlas>
        <SubTexture name="plain" x="10" y="0" width="10" height="10"/>
        <SubTexture name="trimmed" x="0" y="0" width="4" height="4" frameX="-2" frameY="-3" frameWidth="8" frameHeight="9"/>
        <SubTexture name="turned" x="0" y="0" width="20" height="10" rotated="true"/>
        <SubTexture name="outside" x="15" y="0" width="10" height="10"/>
        <SubTexture name="huge" x="0" y="0" width="1e99" height="nan"/>
        <SubTexture name="bloated" x="0" y="0" width="1" height="1" frameWidth="60000" frameHeight="60000"/>
        </TextureAtlas>)",
                                           sheet);
    ASSERT_TRUE(atlas);
    // "outside" would reach x 25 on a sheet 20 wide, and "huge" and "bloated" have impossible
    // sizes. They are left out without spoiling the others.
    EXPECT_EQ(atlas->names(), QStringList({"plain", "trimmed", "turned"}));
    EXPECT_EQ(atlas->texture("plain")->image().pixelColor(0, 0), Qt::green);
    EXPECT_EQ(atlas->texture("trimmed")->size(), QSize(8, 9));
    // The frame offsets of -2 and -3 put the cut pixels at (2, 3), so (1, 2) is still transparent
    // margin.
    EXPECT_EQ(atlas->texture("trimmed")->image().pixel(1, 2), 0U);
    EXPECT_EQ(atlas->texture("trimmed")->image().pixelColor(2, 3), Qt::red);
    // Turned back, the 20 by 10 cut stands 10 wide and 20 high with its right, green half on top.
    EXPECT_EQ(atlas->texture("turned")->image().pixelColor(5, 2), Qt::green);

    for (const char* xml : {"", "<html/>", "<TextureAtlas><SubTexture name="})
        EXPECT_FALSE(TextureAtlas::parse(xml, sheet)) << xml;
}

TEST(Tween, EasesToTheEndUnlessItsOwnerDies)
{
    Clock::useVirtualTime();
    const auto quad = std::make_shared<Quad>(1, 1, Qt::red);
    int finished = 0;
    Tween::fadeIn(*quad, 1, [&] { ++finished; });
    // This quad is a temporary and dies with the statement, so its tween must neither touch it nor
    // report an end.
    Tween::fadeIn(*std::make_shared<Quad>(1, 1, Qt::red), 1, [&] { ++finished; });
    EXPECT_EQ(quad->alpha(), 0);
    Clock::advance(250);
    // The easing is slow at both ends: a quarter of the way gives (1 - cos(π/4)) / 2, about 0.146,
    // instead of 0.25.
    EXPECT_NEAR(quad->alpha(), 0.146, 0.02);
    Clock::advance(2000);
    EXPECT_EQ(quad->alpha(), 1);
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace korvel
