/*
 * Checks the geometry of speech bubbles without drawing them: the box round a text, the outline
 * round the box, and the tail that leaves the outline. `BubbleTail::find` takes an outline and a
 * target, and the tail it finds is then joined to that outline or cuts it short beside itself.
 * Both steps must use the same box, shape and letter size, which is why the tests share `BOX` and
 * `tailTo`.
 */
#include "assets/dialogs/BubbleMetrics.h"
#include "assets/dialogs/BubbleTail.h"
#include "assets/dialogs/TailOffset.h"
#include "support/VectorArt.h"

#include <QLineF>
#include <QPolygonF>

#include <cmath>

using namespace korvel;

namespace {

const QRectF BOX(0, 0, 100, 40);

// Drops the control points, so containment tests see straight chords in place of curves.
QPolygonF polygonOf(const BubbleOutline& outline)
{
    QPolygonF polygon;
    for (const OutlinePoint& point : outline)
        polygon << point.point;
    return polygon;
}

std::optional<BubbleTail> tailTo(TailTarget target, int spike = SPIKE_STRAIGHT, int shape = SHAPE_RECT)
{
    return BubbleTail::find(bubbleOutline(shape, BOX, 12), BOX, spike, target);
}

} // namespace

TEST(BubbleMetrics, AutomaticWidthMakesABlockOfTheSameArea)
{
    EXPECT_NEAR(BubbleMetrics::automaticWidth({300.2, 23.1}), 113.84, 0.01);
    EXPECT_EQ(BubbleMetrics::automaticWidth({30, 20}), 40);
}

TEST(BubbleMetrics, TheBoxIsPaddedAndKeptFromBeingTinyOrFlat)
{
    // With padding 8 the width grows by 22 and the height by 20. A field 4 wide would give 26 and
    // is raised to 30, or to 75 by 60 on a small screen; one 9 wide gives 31 and is not enlarged
    // even there.
    const struct {
        QSizeF field;
        int shape;
        bool smallScreen;
        QSizeF box;
    } cases[] = {{{4, 20}, SHAPE_ROUNDED, false, {30, 40}}, {{4, 20}, SHAPE_ROUNDED, true, {75, 60}},
                 {{7, 90}, SHAPE_ROUNDED, true, {75, 110}}, {{9, 20}, SHAPE_ROUNDED, true, {31, 40}},
                 {{98, 20}, SHAPE_OVAL, false, {120, 60}},  {{98, 20}, SHAPE_NOTCHED, false, {120, 40}},
                 {{98, 20}, SHAPE_NONE, false, {100, 20}}};
    for (const auto& [size, shape, smallScreen, expected] : cases) {
        const QRectF field = BubbleMetrics::placeField(size);
        const QRectF box = BubbleMetrics::box(field, {.shape = shape, .padding = 8}, smallScreen);
        EXPECT_EQ(box.size(), expected) << size.width() << " in shape " << shape;
        EXPECT_EQ(box.center(), field.center());
    }
}

TEST(BubbleOutline, EveryShapeIsClosedStableAndHasItsNumberOfPoints)
{
    // The last entry is for a number past the shapes, which gets as many points as shape 0. The
    // outlines are one longer, as the first point is repeated at the end.
    const std::size_t counts[NUM_SHAPES + 1] = {24, 4, 57, 16, 16, 38, 38, 4, 12, 24};
    for (int shape = 0; shape <= NUM_SHAPES; ++shape) {
        const QPolygonF outline = polygonOf(bubbleOutline(shape, BOX, 12));
        EXPECT_EQ(outline.size(), counts[shape] + 1) << shape;
        EXPECT_TRUE(outline.isClosed()) << shape;
        EXPECT_EQ(outline, polygonOf(bubbleOutline(shape, BOX, 12)));
    }
    EXPECT_NE(polygonOf(bubbleOutline(SHAPE_CLOUD_R, BOX, 12)), polygonOf(bubbleOutline(SHAPE_CLOUD, BOX, 12)));
}

TEST(BubbleOutline, CornersSpikesAndBumpsHaveTheirMeasures)
{
    const BubbleOutline rounded = bubbleOutline(SHAPE_ROUNDED, BOX, 12);
    // The corner runs from point 0 on the top edge to point 5 on the right one, with a radius of
    // 6.
    EXPECT_THAT(rounded[0].point, IsAt(94, 0));
    EXPECT_THAT(rounded[5].point, IsAt(100, 6));
    EXPECT_THAT(bubbleOutline(SHAPE_NOTCHED, BOX, 12)[4].point, IsAt(96.8, 36.8));
    EXPECT_THAT(bubbleOutline(SHAPE_OVAL, BOX, 12)[0].point, IsAt(101.93, 20));
    // Halfway round its 38 points a spike stands 7 beyond the oval, whose half-width is 51.93, so
    // x is -8.93.
    EXPECT_THAT(bubbleOutline(SHAPE_SPIKY, BOX, 12)[19].point, IsAt(50 - 51.93 - 7, 20));
    EXPECT_THAT(*bubbleOutline(SHAPE_CLOUD, BOX, 12)[1].control, IsAt(108.56, 25.79));
}

TEST(BubbleTail, ReachesPartOfTheWayWithinLimitsUnlessTheUserPlacedIt)
{
    // A straight tail covers half the way and a thought 0.8 of it, so 48 of 60. A thought 200 away
    // is cut from 160 to 90, and a straight tail 8 away still gets 10. One placed by the user goes
    // all the way.
    const struct {
        double distance;
        int spike;
        bool placed;
        double length;
    } cases[] = {{60, SPIKE_STRAIGHT, false, 30}, {60, SPIKE_THOUGHT, false, 48}, {200, SPIKE_THOUGHT, false, 90},
                 {8, SPIKE_STRAIGHT, false, 10},  {200, SPIKE_LINE, true, 200},   {0, SPIKE_STRAIGHT, false, 0}};
    for (const auto& [distance, spike, placed, length] : cases) {
        const auto tail = tailTo({{50, 40 + distance}, placed}, spike);
        ASSERT_TRUE(tail) << distance;
        EXPECT_THAT(tail->base(), IsAt(50, 40));
        EXPECT_THAT(tail->tip(), IsAt(50, 40 + length));
    }
    EXPECT_FALSE(tailTo({{60, 30}}));
    EXPECT_FALSE(tailTo({BOX.center()}));
}

TEST(BubbleOutline, ABoxOfNoSizeAndLettersOfNoSizeGiveAClosedOutline)
{
    const QRectF nothing(10, 10, 0, 0);
    for (int shape = 0; shape < NUM_SHAPES; ++shape) {
        const BubbleOutline outline = bubbleOutline(shape, nothing, 0);
        ASSERT_GE(outline.size(), 5u) << shape;
        EXPECT_EQ(outline.front().point, outline.back().point) << shape;
        for (const auto& [point, control] : outline) {
            EXPECT_TRUE(std::isfinite(point.x()) && std::isfinite(point.y())) << shape;
            EXPECT_TRUE(!control || (std::isfinite(control->x()) && std::isfinite(control->y()))) << shape;
        }
        // An outline that has shrunk to a point is not crossed, and has no tail.
        if (const auto tail = BubbleTail::find(outline, nothing, SPIKE_THOUGHT, {{10, 80}})) {
            for (const auto& [center, radius] : tail->circles(0))
                EXPECT_TRUE(std::isfinite(center.y()) && radius > 0) << shape;
        }
    }
}

TEST(BubbleTail, AWedgeJoinsTheWholeOutlineInEveryDirection)
{
    for (const int shape : {SHAPE_ROUNDED, SHAPE_RECT, SHAPE_OVAL, SHAPE_SPIKY_R, SHAPE_NOTCHED}) {
        for (int degrees = 0; degrees < 360; degrees += 5) {
            const QLineF way = QLineF::fromPolar(150, degrees).translated(BOX.center());
            const BubbleTail tail = tailTo({way.p2()}, SPIKE_STRAIGHT, shape).value();
            const QPolygonF joined = polygonOf(tail.joinedTo(bubbleOutline(shape, BOX, 12)));
            EXPECT_TRUE(joined.isClosed());
            // The middle of the tail and four places near the corners must be inside. The odd-even
            // rule leaves a hole where an outline overlaps itself, so a wedge that folds over the
            // bubble shows up.
            for (const QPointF point :
                 {(tail.base() + tail.tip()) / 2, QPointF(11, 11), QPointF(89, 11), QPointF(11, 29), QPointF(89, 29)})
                EXPECT_TRUE(joined.containsPoint(point, Qt::OddEvenFill)) << shape << " towards " << degrees;
        }
    }
}

TEST(BubbleTail, AThoughtOrLineMetFromItsFarSideFirstEndsTheOutlineAtItsNearSide)
{
    const double halfWidth = BubbleTail::halfWidth(bubblePerimeter(BOX.size()));
    for (const int shape : {SHAPE_OVAL, SHAPE_CLOUD, SHAPE_CLOUD_R, SHAPE_SPIKY}) {
        const BubbleOutline outline = bubbleOutline(shape, BOX, 12);
        EXPECT_EQ(polygonOf(tailTo({{50, 140}}, SPIKE_THOUGHT, shape)->besideOf(outline)), polygonOf(outline)) << shape;

        // The outline begins at its rightmost point, which lies within the band of a tail to the right.
        const BubbleOutline cut = tailTo({{200, 20}}, SPIKE_LINE, shape)->besideOf(outline);
        ASSERT_LT(cut.size(), outline.size()) << shape;
        EXPECT_EQ(cut.front().point, outline.front().point) << shape;
        EXPECT_GT(cut.back().point.x(), 80) << shape;
        EXPECT_LE(cut.back().point.y(), 20 - halfWidth + 1e-9) << shape << ": on or beyond the band's near side";
        // The cut outline is open, and the test for a point closes it with a straight line.
        for (const QPointF inside :
             {QPointF(50, 20), QPointF(15, 20), QPointF(85, 20), QPointF(50, 8), QPointF(50, 32)})
            EXPECT_TRUE(polygonOf(cut).containsPoint(inside, Qt::OddEvenFill)) << shape;
    }
}

TEST(BubbleTail, CurvedAndJaggedTailsAreMirroredForTheOtherSide)
{
    // A rectangle has straight edges only, so the control points collected here are those of the
    // tail.
    const auto controls = [](double x, int spike) {
        std::vector<QPointF> points;
        for (const auto& point : tailTo({{x, 140}}, spike)->joinedTo(bubbleOutline(SHAPE_RECT, BOX, 12))) {
            if (point.control)
                points.push_back(*point.control);
        }
        return points;
    };
    for (const auto& [spike, count] : {std::pair{SPIKE_CURVED, 2U}, {SPIKE_JAGGED, 4U}}) {
        const auto left = controls(20, spike), right = controls(80, spike);
        ASSERT_EQ(left.size(), count);
        // The outline runs the same way round for both tails, so the mirrored points come in
        // reverse order.
        for (std::size_t index = 0; index < count; ++index)
            EXPECT_THAT(right[count - 1 - index], IsAt(100 - left[index].x(), left[index].y())) << spike;
    }
}

TEST(BubbleTail, ThoughtCirclesShrinkTowardsTheTip)
{
    const auto circles = tailTo({{50, 100}, true}, SPIKE_THOUGHT)->circles(2);
    ASSERT_EQ(circles.size(), 4U);
    // The tail is 60 long because the user placed it. The last circle is centred 56.25 along it,
    // where its radius of 3.75 reaches exactly to the tip.
    EXPECT_THAT(circles[0].center, IsAt(50, 40 + 60 * 0.1875));
    EXPECT_THAT(circles[3].center, IsAt(50, 40 + 60 * 0.9375));
    EXPECT_EQ(circles[0].radius, 6);
    EXPECT_EQ(circles[3].radius, 3.75);
}

TEST(TailAim, LeadsBackToTheTipWithinItsLimits)
{
    const QPointF bubble(100, 20), mouth(60, 120);
    // Turning a point into an aim and back must give the same point. This one lies about 28
    // degrees off the way to the mouth; (60, 50), about 31 degrees off, becomes the direct way at
    // full length.
    EXPECT_THAT(TailAim::towards({30, 80}, bubble, mouth).tip(bubble, mouth), IsAt(30, 80));
    EXPECT_EQ(TailAim::towards(bubble, bubble, mouth), (TailAim{0, 0.2}));
    EXPECT_EQ(TailAim::towards({60, 50}, bubble, mouth), (TailAim{0, 1}));
}
