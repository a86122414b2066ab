/*
 * Checks how a tree of clips turns into pixels. The tests build a tree under `root`, draw it and
 * compare the result with known colours or with the same picture made another way: filters applied
 * by hand, QPainter's own strokes, or an ordinary drawing beside one in bands. Each look at a
 * pixel draws the tree again, so a test can change it in between. The last test covers Likeness,
 * which tells whether a tree would still be drawn the same.
 */
#include "runtime/vector/Rasteriser.h"

#include "runtime/vector/ImageFilters.h"
#include "runtime/vector/VectorText.h"
#include "runtime/vector/raster/Canvas.h"
#include "support/VectorArt.h"

#include <QLinearGradient>

using namespace korvel;

namespace {

class RasteriserTest : public testing::Test {
protected:
    QColor pixel(int x, int y) const { return rasterised(*root).pixelColor(x, y); }

    /// The summed opacity of a column of pixels, which is the width of a horizontal line through it.
    double inkAt(int x, const QTransform& transform = {}) const
    {
        const QImage image = rasterised(*root, {100, 100}, transform);
        double ink = 0;
        for (int y = 0; y < image.height(); ++y)
            ink += image.pixelColor(x, y).alphaF();
        return ink;
    }

    const ClipPtr root = std::make_shared<VectorClip>();
};

} // namespace

TEST_F(RasteriserTest, DrawsTheSurfaceThenTheVisibleChildrenWithinTheArea)
{
    // The root's own place and visibility must not count, only those of its descendants.
    root->setPosition({500, 500});
    root->setVisible(false);
    root->graphics().beginFill(0xFF0000);
    root->graphics().drawRect({0, 0, 90, 90});
    boxClip({0, 0, 20, 20}, 0x00FF00, root);
    boxClip({0, 0, 10, 10}, 0x0000FF, root);
    boxClip({0, 0, 90, 90}, 0xFFFFFF, root)->setVisible(false);

    QImage image = transparentImage({100, 100});
    // The area is in pixels of the image and is not scaled: at double size the red square would
    // reach 180, but it ends after pixel 59. The blue box covers 20 pixels and the green one 40.
    Rasteriser::draw(*root, image, QTransform::fromScale(2, 2), {0, 0, 60, 60});
    EXPECT_EQ(image.pixel(10, 10), 0xFF0000FF);
    EXPECT_EQ(image.pixel(30, 30), 0xFF00FF00);
    EXPECT_EQ(image.pixel(59, 59), 0xFFFF0000);
    EXPECT_EQ(image.pixel(60, 59), 0U);
}

TEST_F(RasteriserTest, AFillCanBeOutlinedInPartsAndLaterFillsCoverItsLines)
{
    Graphics& pen = root->graphics();
    pen.beginFill(0xFF0000);
    pen.moveTo({10, 10});
    // The style changes in the middle of a filled contour, so the top edge gets a blue line and
    // the right edge none, while both still bound the same red fill.
    pen.lineStyle(4, 0x0000FF);
    pen.lineTo({90, 10});
    pen.noLine();
    pen.lineTo({90, 90});
    // A point that is not a number must be skipped, so the next edge runs from (90, 90) to (10,
    // 90).
    pen.lineTo({qQNaN(), 0});
    pen.lineTo({10, 90});
    // No edge is drawn by hand after this, but endFill() closes the contour from (10, 90) to (10,
    // 10), and that edge takes the style set here.
    pen.lineStyle(4, 0x00FF00);
    pen.endFill();
    pen.noLine();
    pen.beginFill(0xFFFFFF);
    pen.drawCircle({70, 10}, 5);

    EXPECT_THAT(pixel(50, 11), IsColor(0xFF0000FF));
    EXPECT_THAT(pixel(89, 50), IsColor(0xFFFF0000));
    EXPECT_THAT(pixel(10, 50), IsColor(0xFF00FF00)) << "the closing line";
    EXPECT_THAT(pixel(70, 10), IsColor(0xFFFFFFFF));
    pen.clear();
    EXPECT_EQ(rasterised(*root), transparentImage({100, 100}));
}

TEST_F(RasteriserTest, LinesScaleByTheirModeAndNeverVanish)
{
    // The clip is scaled by 3 and 5, so a width of 2 becomes 2 * 4 = 8 by the mean of both, 6 by
    // the horizontal scale and 10 by the vertical. NONE ignores the clip but follows the scale of
    // the whole drawing, 2 * 1.5 = 3. A width of 0.05 would come to 0.2 and is raised to one
    // pixel.
    const struct {
        LineScaleMode mode;
        double width, drawingScale, expected;
    } cases[] = {{LineScaleMode::NORMAL, 2, 1, 8},    {LineScaleMode::HORIZONTAL, 2, 1, 6},
                 {LineScaleMode::VERTICAL, 2, 1, 10}, {LineScaleMode::NONE, 2, 1, 2},
                 {LineScaleMode::NONE, 2, 1.5, 3},    {LineScaleMode::NORMAL, 0.05, 1, 1}};
    const auto line = boxClip({}, 0, root);
    line->setScale(3, 5);
    for (const auto& [mode, width, drawingScale, expected] : cases) {
        line->graphics().clear();
        line->graphics().lineStyle(width, 0, 1, mode);
        line->graphics().moveTo({0, 10});
        line->graphics().lineTo({30, 10});
        EXPECT_NEAR(inkAt(50, QTransform::fromScale(drawingScale, drawingScale)), expected, 0.1) << expected;
    }
}

TEST_F(RasteriserTest, ColorsPassFromTheInsideOutWithTheMatrixBeforeTheTransform)
{
    const auto box = boxClip({0, 0, 50, 50}, 0x0000FF, root);
    // The box's own transform turns blue into pure green. The root's matrix makes that the grey
    // B6B6B6, and the root's transform then keeps red, halves green and alpha and drops blue,
    // giving 80B65B00. With the last two swapped the result would be a grey.
    box->setColorTransform({{0, 0, 0, 1}, {0, 255, 0, 0}});
    root->setFilters({ColorMatrixFilter::adjusting(-100)});
    root->setColorTransform({{1, 0.5, 0, 0.5}});
    EXPECT_THAT(pixel(25, 25), IsColor(0x80B65B00));
}

TEST_F(RasteriserTest, GradientsAndPicturesAreRecoloredToo)
{
    QLinearGradient gradient(0, 0, 100, 0);
    gradient.setStops({{0, Qt::black}, {1, Qt::white}});
    root->graphics().beginFill(QBrush(gradient));
    root->graphics().drawRect({0, 0, 100, 10});
    QImage cutOut = transparentImage({20, 20});
    cutOut.setPixel(5, 15, 0xFFFFFFFF);
    root->graphics().beginFill(QBrush(cutOut));
    root->graphics().drawRect({0, 10, 20, 10});
    // Adds 255 to alpha, yet the clear parts of the picture must stay clear, as the check at (15,
    // 15) shows. Halfway along the gradient only the red of the middle grey is left, 0x80.
    root->setColorTransform({{1, 0, 0, 0}, {0, 0, 0, 255}});

    EXPECT_THAT(pixel(50, 5), IsColor(0xFF800000));
    EXPECT_THAT(pixel(5, 15), IsColor(0xFFFF0000));
    EXPECT_THAT(pixel(15, 15), IsColor(0));
}

TEST_F(RasteriserTest, AMaskFromAnotherBranchShowsOnlyItsFillsAndIsNotDrawn)
{
    const auto hair = boxClip({0, 0, 60, 100}, 0xFF0000, root);
    const auto hat = boxClip({}, 0, root);
    hat->setPosition({40, 0});
    // Through the hat's place the mask covers x from 40 to 80. Pixel 50 lies in both mask and
    // hair, 20 only in the hair and 70 only in the mask.
    const auto masker = boxClip({0, 0, 40, 40}, 0x00FF00, hat);
    masker->setAlpha(0.2);
    hair->setMask(masker);
    // Neither the mask's alpha of 0.2 nor its visibility may weaken what it shows: the hair stays
    // fully opaque in both rounds.
    for (const bool visible : {false, true}) {
        masker->setVisible(visible);
        EXPECT_THAT(pixel(50, 20), IsColor(0xFFFF0000));
        EXPECT_THAT(pixel(20, 20), IsColor(0));
        EXPECT_THAT(pixel(70, 20), IsColor(0));
    }
    // Once released, the mask is an ordinary child again, drawn in green with its own alpha of
    // 0.2, or 0x33.
    hair->setMask(nullptr);
    EXPECT_THAT(pixel(20, 20), IsColor(0xFFFF0000));
    EXPECT_THAT(pixel(70, 20), IsColor(0x3300FF00));
}

TEST_F(RasteriserTest, FilterLayersLoseNothingAtTheirEdgesOrAtTheImagesEdge)
{
    const BlurFilter blur{9, 5, 3};
    const GlowFilter glow{.color = 0x00FF00, .blur{6, 6, 2}, .strength = 4, .offset{7, -3}};
    // At a quarter of its size the box lies from x = -7.5 to -0.5, wholly left of the image, so
    // only the filters can carry it inside.
    const auto box = boxClip({-30, 20, 28, 20}, 0xFF0000, root);
    box->graphics().lineStyle(12, 0x0000FF, 1, LineScaleMode::NONE);
    box->graphics().moveTo({100, 300});
    box->graphics().lineTo({200, 300});
    box->setScale(0.25);

    // The expected picture has 50 pixels of room on each side, so the filters see the art beyond
    // the edges. They run in the tree's order, the child's blur before the root's glow, and the
    // middle is then cut out.
    QImage expected = rasterised(*root, {200, 200}, QTransform::fromTranslate(50, 50));
    ImageFilters::apply(expected, blur);
    ImageFilters::apply(expected, glow);
    box->setFilters({blur});
    root->setFilters({glow});
    EXPECT_EQ(rasterised(*root), expected.copy(50, 50, 100, 100));
    EXPECT_GT(pixel(1, 7).alpha(), 0) << "art outside the image shines into it";
}

TEST_F(RasteriserTest, AFlatColorKeepsABlurSoft)
{
    boxClip({0, 0, 50, 100}, 0xFF0000, root);
    // Replaces all colour and alpha by opaque blue, which must not harden the blurred edge. At
    // pixel 50 the 11 wide box covers five pixels of art, so alpha is 255 * 5 / 11, about 116 or
    // 0x74.
    root->setColorTransform({{0, 0, 0, 0}, {0, 0, 255, 255}});
    root->setFilters({BlurFilter{11, 0, 1}});
    EXPECT_THAT(pixel(50, 50), IsColor(0x740000FF));
}

TEST_F(RasteriserTest, AbsurdScalesAndFiltersDrawNothingHarmful)
{
    ClipPtr inner = root;
    // Eighty scales of 30000 multiply to about 1e358, beyond what a double can hold, so the inner
    // levels meet infinite transforms as well as the bad filter values. The outermost box alone
    // already covers the image in black.
    for (int level = 0; level < 80; ++level) {
        inner = boxClip({0, 0, 1, 1}, 0, inner);
        inner->setScale(30000);
        inner->setFilters({BlurFilter{qQNaN(), 1e300, 0}, GlowFilter{.strength = qInf(), .offset{qQNaN(), 0}}});
        inner->setMask(boxClip({0, 0, 1, 1}, 0, inner));
    }
    EXPECT_THAT(pixel(50, 50), IsColor(0xFF000000));
}

TEST_F(RasteriserTest, WideLinesGiveQPaintersPixelsWhenDrawnAgainMovedScaledOrChanged)
{
    // Outlines of wide lines are kept for art that is drawn again unchanged: each drawing must still give exactly the
    // pixels of QPainter's own stroke, however the art or its place has changed since the last.
    const auto draw = [&](double bend) {
        // Clearing and issuing the commands anew means that even an unchanged drawing reaches the
        // rasteriser as a freshly made one.
        Graphics& surface = root->graphics();
        surface.clear();
        surface.lineStyle({.width = 5, .caps = Qt::RoundCap, .joins = Qt::RoundJoin});
        surface.moveTo({10, 10});
        surface.curveTo({40, bend}, {70, 20});
        surface.lineTo({30, 60});
        surface.lineStyle({.width = 3, .caps = Qt::FlatCap, .joins = Qt::MiterJoin, .miterLimit = 8});
        surface.moveTo({20, 80});
        surface.lineTo({50, 40});
        surface.lineTo({80, 80});
        surface.drawCircle({60, 60}, 12);
    };
    const auto expected = [&](const QTransform& transform) {
        QImage image = transparentImage({100, 100});
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(transform);
        for (const Drawing::Item& item : root->drawing()->items()) {
            // draw() sets no fill, so each item holds a LineStyle. Adding a fill there would make
            // std::get throw.
            const auto& line = std::get<LineStyle>(item.style);
            QPen pen = line.pen(std::max(1.0, line.width * meanScale(transform)));
            // The width above is already in pixels of the image. A cosmetic pen keeps the
            // painter's transform from scaling it a second time.
            pen.setCosmetic(true);
            painter.strokePath(item.path, pen);
        }
        return image;
    };
    const QTransform moved = QTransform::fromTranslate(3.25, 4.5);
    struct Case {
        double bend;
        QTransform transform;
    };
    // The order matters, as each case meets whatever the one before left behind. The second
    // repeats the first, the fourth differs from the third only in the fraction of a pixel, the
    // seventh changes only the curve, and the last returns to the start.
    for (const auto& [bend, transform] :
         {Case{0, {}}, Case{0, {}}, Case{0, moved}, Case{0, QTransform::fromTranslate(3.75, 4.5)},
          Case{0, QTransform::fromScale(0.8, 1.1)}, Case{0, QTransform().rotate(12)}, Case{30, QTransform().rotate(12)},
          Case{0, {}}}) {
        draw(bend);
        EXPECT_EQ(rasterised(*root, {100, 100}, transform), expected(transform))
            << bend << ' ' << transform.dx() << ' ' << transform.m11() << ' ' << transform.m12();
    }
}

TEST_F(RasteriserTest, ADrawingInBandsOnSeveralThreadsGivesThePixelsOfOne)
{
    // Thin and wide lines, curves, a gradient, a picture, a blur and a mask from another branch, all across the rows
    // where the bands meet, in an image large enough to be cut.
    Graphics& surface = root->graphics();
    QLinearGradient gradient(0, 0, 300, 300);
    gradient.setStops({{0, Qt::yellow}, {1, Qt::darkBlue}});
    surface.beginFill(QBrush(gradient));
    surface.drawCircle({150, 150}, 120);
    surface.endFill();
    for (int line = 0; line < 12; ++line) {
        // Every third line is 6 wide and the others 1. Red and blue rise by 0x10 a line up to
        // 0xD0, so no channel overflows into the next.
        surface.lineStyle(line % 3 ? 1 : 6, 0x202020 + static_cast<QRgb>(line) * 0x100010);
        surface.moveTo({5.0 + line * 3.3, 2.5});
        surface.lineTo({290.0 - line * 17.1, 297.5});
        surface.curveTo({line * 25.0, 150}, {295, 10.0 + line * 23.7});
    }
    QImage picture = transparentImage({40, 40});
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, (x / 5 + y / 3) % 2 ? 0xFF40C040 : 0xFFC04040);
    }
    QBrush stretched(picture);
    stretched.setTransform(QTransform::fromScale(2.3, 1.7).rotate(11));
    surface.noLine();
    surface.beginFill(stretched);
    surface.drawRect({180, 60, 90, 200});
    const auto blurred = boxClip({0, 0, 80, 160}, 0xC03030, root);
    blurred->setPosition({30, 70});
    blurred->setFilters({BlurFilter{6, 6, 2}});
    const auto hair = boxClip({0, 0, 120, 260}, 0x3030C0, root);
    hair->setPosition({120, 20});
    hair->setMask(boxClip({0, 0, 90, 90}, 0, boxClip({}, 0, root)));
    hair->mask()->setPosition({150, 100});

    for (const QTransform& transform : {QTransform(), QTransform::fromTranslate(0.4, 0.7).scale(1.3, 0.9).rotate(7)}) {
        QImage bands(300, 300, QImage::Format_ARGB32_Premultiplied);
        // Starting from red, and drawing the second time over the first result, shows whether old
        // pixels are fully replaced.
        bands.fill(Qt::red);
        for (int time = 0; time < 2; ++time) {
            Rasteriser::drawAfresh(*root, bands, transform);
            EXPECT_EQ(bands, rasterised(*root, {300, 300}, transform)) << transform.m11() << ' ' << time;
        }
    }
}

TEST(Likeness, HoldsWhileWhatIsDrawnStaysTheSame)
{
    // Built anew for each case, so changes do not add up. `elsewhere` has no parent and stays
    // outside the tree.
    struct Scene {
        ClipPtr root = std::make_shared<VectorClip>();
        ClipPtr look = boxClip({0, 0, 20, 20}, 0xFF0000, root);
        ClipPtr hidden = boxClip({0, 0, 90, 90}, 0, root);
        ClipPtr layer = boxClip({0, 0, 5, 5}, 0, root);
        ClipPtr elsewhere = boxClip({0, 0, 5, 5});

        Scene() { hidden->setVisible(false); }

        void redraw(QRgb color) const
        {
            // With colour 0 this repeats what the layer already showed, so the surface is redrawn
            // but looks the same. Colour 1 differs by a single step of blue.
            layer->graphics().clear();
            layer->graphics().beginFill(color);
            layer->graphics().drawRect({0, 0, 5, 5});
            layer->graphics().endFill();
        }
    };
    // `same` is true where drawing ignores the change, as with the root's own place or a hidden
    // child. A mismatch needs no visible difference: an empty grandchild or a shift of 0.001
    // counts as well.
    const struct {
        const char* change;
        std::function<void(const Scene&)> make;
        bool same;
    } cases[] = {
        {"nothing", [](const Scene&) {}, true},
        {"the root's own place",
         [](const Scene& scene) {
             scene.root->setPosition({3, 4});
         },
         true},
        {"the root's visibility", [](const Scene& scene) { scene.root->setVisible(false); }, true},
        {"a hidden child", [](const Scene& scene) { scene.hidden->setRotation(20); }, true},
        {"a surface drawn again alike", [](const Scene& scene) { scene.redraw(0); }, true},
        {"a surface drawn again otherwise", [](const Scene& scene) { scene.redraw(1); }, false},
        {"a child's place", [](const Scene& scene) { scene.look->setX(0.001); }, false},
        {"a child's visibility", [](const Scene& scene) { scene.look->setVisible(false); }, false},
        {"a child that masks another tree", [](const Scene& scene) { scene.elsewhere->setMask(scene.look); }, false},
        {"a colour transform", [](const Scene& scene) { scene.look->setAlpha(0.5); }, false},
        {"a filter",
         [](const Scene& scene) {
             scene.root->setFilters({BlurFilter{2, 2}});
         },
         false},
        {"a new grandchild", [](const Scene& scene) { boxClip({}, 0, scene.look); }, false},
        {"the order of the children", [](const Scene& scene) { scene.root->addChild(scene.look); }, false},
        {"a removed child", [](const Scene& scene) { scene.layer->removeFromParent(); }, false},
    };
    for (const auto& [change, make, same] : cases) {
        const Scene scene;
        const auto likeness = Rasteriser::Likeness::of(*scene.root);
        ASSERT_TRUE(likeness) << change;
        make(scene);
        EXPECT_EQ(likeness->matches(*scene.root), same) << change;
        // A likeness taken after the change must match the changed tree, so a mismatch above comes
        // from the change itself.
        EXPECT_TRUE(Rasteriser::Likeness::of(*scene.root)->matches(*scene.root)) << change;
    }

    // A mask may lie anywhere, and the content of a text is not compared: no likeness is taken of either.
    const Scene scene;
    scene.look->setMask(scene.elsewhere);
    EXPECT_FALSE(Rasteriser::Likeness::of(*scene.root));
    // Without the mask, only the text added next can be the reason for the second refusal.
    scene.look->setMask(nullptr);
    scene.root->addChild(std::make_shared<VectorText>());
    EXPECT_FALSE(Rasteriser::Likeness::of(*scene.root));
}
