/*
 * Builds small SWF movies byte by byte, reads them with VectorMovie and checks mostly single
 * pixels of what they draw, where 0U means that nothing was painted. Tag bytes become a clip in
 * rootOf and an image in drawn, while drawnFill and drawnPicture wrap one fill or bitmap in a
 * square. The last two tests turn to files that refer to themselves, are oversized or damaged,
 * which must be refused or at least drawn without a crash.
 */
#include "runtime/vector/VectorMovie.h"

#include "runtime/vector/MovieBuilder.h"
#include "support/TestData.h"
#include "support/VectorArt.h"

#include <QBuffer>

using namespace korvel;
using namespace korvel::movie;

namespace {

constexpr QRgb RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;

// The movie is gone when this returns, so the clip has to live on without it.
ClipPtr rootOf(const QByteArray& tags)
{
    return VectorMovie::read(file(tags)).value().createRoot();
}

QImage drawn(const QByteArray& tags)
{
    return rasterised(*rootOf(tags));
}

// The definitions go first because a fill may name a picture by its id; that id must not be 9,
// which the square takes.
QImage drawnFill(const QByteArray& fill, const QByteArray& definitions = {})
{
    return drawn(definitions + Shape(u8(1) + fill).square(100).define(9, 83) + place(1, 9));
}

/// Shows picture 1 with each of its pixels 10 wide, without smoothing.
QImage drawnPicture(const QByteArray& definition, int fillType = 0x42)
{
    // The matrix maps picture pixels to twips, 20 to a pixel, so a scale of 200 gives 200 / 20 =
    // 10.
    return drawnFill(u8(fillType) + u16(1) + matrix(0, 0, 200), definition);
}

QByteArray encoded(QRgb color, const char* format)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, format, 100);
    return buffer.data();
}

QByteArray fixed(double number)
{
    return u32(qRound64(number * 65536));
}

QByteArray placeMask(int depth, int id, int clipDepth, const QByteArray& where = matrix())
{
    return tag(26, u8(0x46) + u16(depth, id) + where + u16(clipDepth));
}

QByteArray placeFiltered(int id, int count, const QByteArray& filters)
{
    return tag(70, u8(0x02, 0x01) + u16(1, id) + u8(count) + filters);
}

} // namespace

TEST(VectorMovie, DrawsTheFigureOfAnotherProducerPlainOrCompressed)
{
    for (const QByteArray& bytes : {testData("figure.swf"), compressed(testData("figure.swf"))}) {
        const auto movie = VectorMovie::read(bytes);
        ASSERT_TRUE(movie);
        const ClipPtr root = movie->createRoot();
        ASSERT_EQ(root->numChildren(), 1);
        const ClipPtr figure = root->childClips().at(0);
        EXPECT_EQ(figure->className(), "Figure");
        EXPECT_EQ(figure->childNamed("head")->boundsIn(figure.get()), QRectF(10, 10, 60, 60));
        EXPECT_EQ(figure->childNamed("arm")->matrix(), QTransform(-1, 0, 0, 2, 150, 100));

        const QImage image = rasterised(*root, {200, 200});
        EXPECT_EQ(image.pixel(29, 40), RED);
        EXPECT_EQ(image.pixel(30, 40), 0U) << "the hole";
        // The arm is mirrored at x 150 and doubled in height, so this pixel comes from about (15,
        // 20) in the arm itself: 150 - 135 = 15 and (140 - 100) / 2 = 20.
        EXPECT_THAT(image.pixelColor(135, 140), IsColor(0x800000FF));
        EXPECT_THAT(image.pixelColor(150, 140), IsColor(0xFF000000));
        EXPECT_THAT(image.pixelColor(120, 140), IsColor(0xFF000000)) << "the top of the curve";
        EXPECT_EQ(image.pixel(125, 105), 0U);
    }
}

TEST(VectorMovie, InstancesShareTheirShapesAndNothingElse)
{
    const auto movie = VectorMovie::read(testData("figure.swf"));
    const ClipPtr one = movie->createSymbol("Figure")->childNamed("head");
    const ClipPtr other = movie->createSymbol("Figure")->childNamed("head");
    EXPECT_NE(one->childAt(0), other->childAt(0));
    EXPECT_EQ(one->childAt(0)->drawing(), other->childAt(0)->drawing());
    EXPECT_FALSE(movie->createSymbol("Nobody"));
}

TEST(VectorMovie, ReadingAFileAgainGivesItsOwnArtInClipsOfItsOwn)
{
    // Movies of recent files are kept: a file of the same size with other bytes must show its own art, and a clip
    // changed after one reading must not show up in the next.
    const QByteArray red = file(square(1, 40, RED) + place(1, 1));
    const QByteArray green = file(square(1, 40, GREEN) + place(1, 1));
    ASSERT_EQ(red.size(), green.size());
    const ClipPtr first = VectorMovie::read(red).value().createRoot();
    first->childAt(0)->setVisible(false);
    EXPECT_EQ(rasterised(*VectorMovie::read(green).value().createRoot()).pixel(20, 20), GREEN);
    EXPECT_EQ(rasterised(*VectorMovie::read(red).value().createRoot()).pixel(20, 20), RED);
    EXPECT_EQ(rasterised(*first).pixel(20, 20), 0U);
    // The whole file was read a moment ago, so a kept movie must not be found by its beginning
    // alone.
    EXPECT_FALSE(VectorMovie::read(red.left(red.size() - 1)));
}

TEST(VectorMovie, JoinsScatteredEdgesByTheirLeftAndRightFills)
{
    Shape shape(u8(2) + solid(RED) + solid(GREEN));
    // After the point come the fill on the left of the path and the one on its right. Heading down
    // the screen, left is towards larger x, so green (2) is left and red (1) right. The third path
    // runs between the same two ends, so one of them has to be reversed before the red outline
    // closes.
    shape.start({50, 0}, 2, 1).through({{50, 90}});
    shape.start({50, 0}, 0, 2).through({{90, 0}, {90, 90}});
    shape.start({50, 0}, 1, 0).through({{0, 0}, {0, 90}, {50, 90}});
    shape.start({50, 90}, 2, 0).through({{90, 90}});
    // Red lies on both sides, so this edge must leave no seam. It crosses the tested rows at about
    // x 39, 25 and 3, which puts samples on either side of it.
    shape.start({0, 90}, 1, 1).through({{50, 0}});
    // Only two fills are defined, so style 9 points at nothing; the path must neither paint nor
    // spoil the rest.
    shape.start({0, 0}, 9, 0, 9).through({{99, 99}});
    shape.restyle(u8(1) + solid(BLUE)).square(10);

    const QImage image = drawn(shape.define(1) + place(1, 1));
    for (const int y : {20, 45, 85}) {
        EXPECT_EQ(image.pixel(5, y), RED);
        EXPECT_EQ(image.pixel(49, y), RED);
        EXPECT_EQ(image.pixel(50, y), GREEN);
        EXPECT_EQ(image.pixel(85, y), GREEN);
    }
    EXPECT_EQ(image.pixel(5, 5), BLUE);
}

TEST(VectorMovie, ReadsEveryVersionOfAShape)
{
    const QByteArray red = u8(0, 255, 0, 0);
    EXPECT_EQ(drawn(Shape(u8(1) + red).square(9).define(1, 2) + place(1, 1)).pixel(5, 5), RED);
    EXPECT_EQ(drawn(Shape(u8(255) + u16(1) + red).square(9).define(1, 22) + place(1, 1)).pixel(5, 5), RED);

    // (5, 5) lies inside both squares. Two crossings are even and leave a hole, but when windings
    // are counted they add up to 2 and the spot is filled.
    const Shape nested = Shape(u8(1) + solid(RED)).square(20).square(9);
    EXPECT_EQ(drawn(nested.define(1, 83) + place(1, 1)).pixel(5, 5), 0U);
    EXPECT_EQ(drawn(nested.define(1, 83, 4) + place(1, 1)).pixel(5, 5), RED) << "the winding rule";

    // 80 twips are a width of 4, and 5 << 8 is a mitre limit of 5 in 8.8 fixed point. The flag
    // bits hold the caps, joins and scaling expected below.
    const QByteArray mitredFlatUnscaled = u16(80) + u8(0b01101110, 0b01) + u16(5 << 8) + solid(BLUE);
    const ClipPtr root = rootOf(
        Shape(u8(0), u8(1) + mitredFlatUnscaled).start({}, 0, 0, 1).through({{9, 9}}).define(1, 83) + place(1, 1));
    const auto& line = std::get<LineStyle>(root->childAt(0)->drawing()->items().at(0).style);
    EXPECT_EQ(std::tuple(line.width, line.caps, line.joins, line.miterLimit, line.scaleMode, line.brush.color().rgba()),
              std::tuple(4, Qt::FlatCap, Qt::MiterJoin, 5, LineScaleMode::NONE, BLUE));
}

TEST(VectorMovie, PlacesGradientsByTheirMatrix)
{
    // A gradient reaches 819.2 pixels either way from its origin, so this matrix spreads it over
    // the square from 0 to 100.
    const QByteArray box = matrix(50, 50, 50 / 819.2);
    const QByteArray redToBlue = u8(2, 0) + rgba(RED) + u8(255) + rgba(BLUE);
    // The centre of pixel 25 is 25.5% along: red falls to 255 * 0.745 = 190 (0xBE) and blue rises
    // to 65 (0x41).
    EXPECT_THAT(drawnFill(u8(0x10) + box + redToBlue).pixelColor(25, 5), IsColor(0xFFBE0041));
    EXPECT_THAT(drawnFill(u8(0x12) + box + redToBlue).pixelColor(50, 25), IsColor(0xFF82007D));
    // In 8.8 fixed point -128 is -0.5, which moves the focus half a radius left, to x 25, so this
    // pixel is nearly pure red.
    EXPECT_THAT(drawnFill(u8(0x13) + box + redToBlue + u16(-128)).pixelColor(25, 50), IsColor(0xFFFB0004));

    const QImage hardEdge = drawnFill(u8(0x10) + box + u8(2, 128) + rgba(RED) + u8(128) + rgba(BLUE));
    EXPECT_EQ(hardEdge.pixel(48, 5), RED);
    EXPECT_EQ(hardEdge.pixel(52, 5), BLUE);
}

TEST(VectorMovie, FillsWithPicturesOfEveryFormat)
{
    const auto lossless = [](int code, int format, const QByteArray& count, const QByteArray& data) {
        return tag(code, u16(1) + u8(format) + u16(2, 1) + count + deflated(data));
    };
    const QByteArray jpeg = encoded(RED, "jpeg");
    // The frame header splits the JPEG into tables and image, which one case below stores in two
    // separate tags.
    const qsizetype frameStart = jpeg.indexOf("\xFF\xC0");
    // Palette counts are stored minus one, and rows of indexes are padded to four bytes. Tag 36
    // holds colours already multiplied by alpha: 128 of 128 is full red, 255 above an alpha of 128
    // is held at full green, and index 7 beyond the palette is transparent. The last case defines
    // no picture and must draw nothing.
    const struct {
        QByteArray definition;
        QRgb first, second;
    } cases[] = {
        {lossless(20, 3, u8(1), u8(255, 0, 0, 0, 0, 255, 1, 0, 0, 0)), BLUE, RED},
        {lossless(20, 4, {}, u8(0x7C, 0, 0x03, 0xE0)), RED, GREEN},
        {lossless(20, 5, {}, u8(0, 255, 0, 0, 0, 0, 0, 255)), RED, BLUE},
        {lossless(36, 3, u8(0), u8(128, 0, 0, 128, 0, 7, 0, 0)), 0x80FF0000, 0},
        {lossless(36, 5, {}, u8(128, 0, 255, 0, 0, 0, 0, 0)), 0x8000FF00, 0},
        {tag(8, jpeg.left(frameStart) + "\xFF\xD9") + tag(6, u16(1) + "\xFF\xD8" + jpeg.mid(frameStart)), RED, RED},
        {tag(21, u16(1) + "\xFF\xD9\xFF\xD8" + jpeg), RED, RED},
        {tag(21, u16(1) + encoded(BLUE, "png")), BLUE, BLUE},
        {tag(35, u16(1) + u32(jpeg.size()) + jpeg + deflated(u8(255, 0))), RED, 0},
        {tag(90, u16(1) + u32(jpeg.size()) + u16(0) + jpeg + deflated(u8(0, 255))), 0, RED},
        {{}, 0, 0},
    };
    for (const auto& [definition, first, second] : cases) {
        const QImage image = drawnPicture(definition);
        // The picture repeats every 20 pixels: x 45 falls in column 4, a left pixel, and x 55 in
        // column 5, a right one.
        EXPECT_THAT(image.pixelColor(45, 55), IsColor(first)) << definition.toHex().left(24).data();
        EXPECT_THAT(image.pixelColor(55, 55), IsColor(second)) << definition.toHex().left(24).data();
    }

    const QImage once = drawnPicture(cases[0].definition, 0x41);
    EXPECT_THAT(once.pixelColor(0, 0), IsColor(BLUE)) << "the far edge does not bleed in";
    EXPECT_EQ(once.pixel(45, 55), 0U);
}

TEST(VectorMovie, ShowsTheFirstFrameInOrderOfDepthAndSkipsWhatItDoesNotKnow)
{
    // Depth decides the order, so the tinted square at 3 comes before the arm at 5, which was
    // placed earlier. Id 77 does not exist and depth 8 is emptied again, so neither counts. What
    // follows tag(1) belongs to the next frame; it would paint (5, 5) and remove the arm.
    const ClipPtr root =
        rootOf(square(1, 10, RED) + sprite(2, place(1, 1)) + tag(82, "code") + place(9, 77) +
               tag(26, u8(0x32) + u16(5, 2, 0) + "arm" + u8(0)) + tag(26, u8(0x05) + u16(5) + matrix(30, 0)) +
               tag(4, u16(1, 3) + matrix(60, 0) +
                          Bits().add(2, 0b11).add(4, 10).add(10, 128).add(30, 0).add(10, 255).add(10, 0).bytes()) +
               tag(70, u8(0x02, 0x26) + u16(7, 2) + u8(3, 1, 0)) + place(8, 1) + tag(28, u16(8)) + tag(1) +
               place(1, 1) + tag(28, u16(5)));
    ASSERT_EQ(root->numChildren(), 3);
    EXPECT_EQ(root->childAt(1)->name(), "arm");
    EXPECT_FALSE(root->childAt(2)->visible());
    const QImage image = rasterised(*root);
    EXPECT_THAT(image.pixelColor(65, 5), IsColor(0xFF80FF00));
    EXPECT_EQ(image.pixel(35, 5), RED);
    EXPECT_EQ(image.pixel(5, 5), 0U);
}

TEST(VectorMovie, ClipDepthsMaskTheirRangeAndNest)
{
    // A mask clips the depths after its own, up to and including the given one. The outer covers 0
    // to 50 and the inner 30 to 80, so depth 4 shows only from 30 to 50, while depth 6 is past
    // both. The last mask must not show itself, or (10, 10) would be green.
    const QImage image =
        drawn(square(1, 50, GREEN) + square(2, 100, RED) + square(3, 100, BLUE) + placeMask(1, 1, 5) + place(2, 2) +
              placeMask(3, 1, 4, matrix(30, 30)) + place(4, 3) + place(6, 3, matrix(90, 0)) + placeMask(7, 1, 9));
    EXPECT_EQ(image.pixel(10, 10), RED);
    EXPECT_EQ(image.pixel(40, 40), BLUE);
    EXPECT_EQ(image.pixel(60, 60), 0U);
    EXPECT_EQ(image.pixel(95, 60), BLUE);
}

TEST(VectorMovie, ReadsTheFiltersItCanDrawPastThoseItCannot)
{
    // Filters carry no length, so the bytes to skip must be worked out: 2 colours * 5 + 19 = 29
    // for filter 4, and 2 * 3 cells * 4 + 13 = 37 for filter 5.
    const QByteArray unsupported =
        u8(3) + QByteArray(27, 9) + u8(4, 2) + QByteArray(29, 9) + u8(5, 2, 3) + QByteArray(37, 9);
    const QByteArray blur = u8(1) + fixed(4) + fixed(2.5) + u8(2 << 3);
    const QByteArray glow = u8(2) + rgba(GREEN) + fixed(6) + fixed(7) + u16(512) + u8(0b10100011);
    // A shadow is read as a glow with an offset: angle 0 and distance 5 become (5, 0).
    const QByteArray shadow =
        u8(0) + rgba(BLUE) + fixed(1) + fixed(1) + fixed(0) + fixed(5) + u16(256) + u8(0b01100001);
    const QByteArray colors = u8(6) + u32(0x3F000000) + QByteArray(76, 0);
    const ClipPtr root = rootOf(sprite(1, {}) + placeFiltered(1, 7, unsupported + blur + glow + shadow + colors));
    const std::vector<Filter> expected{BlurFilter{4, 2.5, 2}, GlowFilter{0x00FF00, 1, {6, 7, 3}, 2, true},
                                       GlowFilter{0x0000FF, 1, {1, 1, 1}, 1, false, true, {5, 0}},
                                       ColorMatrixFilter{{0.5}}};
    EXPECT_EQ(root->childAt(0)->filters(), expected);
}

TEST(VectorMovie, RefusesFilesThatReferToThemselvesOrUnfoldBeyondTheirSize)
{
    // Sprite 39 would unfold into 2 to the power of 38 squares, and deep nests 198 sprites.
    // Neither is placed on the stage, so the definitions alone must lead to refusal.
    QByteArray doubling = square(1, 10, RED), deep = doubling;
    for (int id = 2; id < 40; ++id)
        doubling += sprite(id, place(1, id - 1) + place(2, id - 1));
    for (int id = 2; id < 200; ++id)
        deep += sprite(id, place(1, id - 1));
    // The huge picture would need about 17 GB at four bytes a pixel; the short one needs 9 * 9 * 4
    // = 324 bytes and gets one.
    const std::pair<const char*, QByteArray> cases[] = {
        {"not a movie", "<html>Not found</html>"},
        {"holds itself", file(sprite(1, place(1, 1)))},
        {"cycle", file(sprite(1, place(1, 2)) + sprite(2, place(1, 1)) + place(1, 1))},
        {"doubling", file(doubling)},
        {"deep", file(deep)},
        {"inflates", compressed(file(tag(87, QByteArray(8 << 20, 0))))},
        {"huge picture", file(tag(20, u16(1) + u8(5) + u16(65535, 65535) + deflated("x")))},
        {"short picture", file(tag(20, u16(1) + u8(5) + u16(9, 9) + deflated("x")))},
        {"bad picture", file(tag(21, u16(1) + "\xFF\xD8 nonsense"))},
        {"bad fill", file(Shape(u8(1, 0x77)).define(1))},
        {"tag beyond the end", file(u16(87 << 6 | 63) + u32(0xFFFFFFFF))},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(VectorMovie::read(bytes)) << name;
}

TEST(VectorMovie, RefusesEveryTruncationAndSurvivesEveryDamagedByte)
{
    const QByteArray gradient = u8(1, 0x13) + matrix(5, 5, 0.01) + u8(2, 0) + rgba(RED) + u8(255) + rgba(BLUE) + u16(9);
    const QByteArray rich =
        file(tag(20, u16(1) + u8(5) + u16(1, 1) + deflated("abcd")) +
             Shape(u8(1, 0x41) + u16(1) + matrix()).square(9).restyle(gradient).square(20).define(2, 83) +
             placeFiltered(2, 1, u8(1) + fixed(4) + fixed(4) + u8(8)) + placeMask(2, 2, 3) + place(3, 2));
    for (const QByteArray& bytes : {testData("figure.swf"), rich, compressed(rich)}) {
        ASSERT_TRUE(VectorMovie::read(bytes));
        for (qsizetype index = 0; index < bytes.size(); ++index) {
            EXPECT_FALSE(VectorMovie::read(bytes.left(index))) << index;
            for (const int flipped : {0x01, 0x10, 0x80, 0xFF}) {
                QByteArray damaged = bytes;
                damaged[index] = static_cast<char>(damaged[index] ^ flipped);
                // A damaged file may still be valid, so being accepted is no failure; whatever is
                // accepted must survive being drawn.
                if (const auto movie = VectorMovie::read(damaged))
                    rasterised(*movie->createRoot());
            }
        }
    }
}
