/*
 * Builds the closed outline of a bubble as a list of points, by one of two walks. Boxy shapes go
 * round the four corners and let a callback add the points of each; round shapes go round an
 * ellipse in numbered steps and let a callback place the point that ends each step. The perimeter
 * of the box and the font size set how many steps there are. Both walks run clockwise and end on
 * their first point, which the tail geometry relies on.
 */
#include "assets/dialogs/BubbleOutline.h"

#include "assets/dialogs/BubbleLook.h"
#include "runtime/device/ParkMiller.h"

#include <QtMath>

namespace korvel {

namespace {

constexpr double CORNER_RADIUS = 6;
constexpr int STEPS_PER_CORNER = 5;
constexpr double NOTCH_DEPTH = 3.2;

constexpr int MIN_OVAL_POINTS = 32;
constexpr double PERIMETER_PER_OVAL_POINT = 8;
constexpr int MIN_SPIKES = 11;
constexpr double SPIKES_PER_LETTER = 0.5;
constexpr int MIN_BUMP_PAIRS = 7;
constexpr double BUMP_PAIRS_PER_LETTER = 0.2;
constexpr int MIN_CLOUD_FONT_SIZE = 12;
/// Far more than any panel has room for.
constexpr int MAX_COUNT = 1000;

constexpr quint32 JITTER_SEED = 1'234'567;
/// How much of its step a point of an irregular shape may move.
constexpr double JITTER = 0.8;

/// A corner of a box, with the directions in which a clockwise walk arrives at it and leaves it.
struct Corner {
    // The two directions let one callback serve all four corners without knowing which it is at.
    QPointF point;
    QPointF in;
    QPointF out;
};

template <typename AddCorner>
BubbleOutline aroundCorners(const QRectF& box, AddCorner addCorner)
{
    const Corner corners[] = {{box.topRight(), {1, 0}, {0, 1}},
                              {box.bottomRight(), {0, 1}, {-1, 0}},
                              {box.bottomLeft(), {-1, 0}, {0, -1}},
                              {box.topLeft(), {0, -1}, {1, 0}}};
    BubbleOutline outline;
    for (const Corner& corner : corners)
        addCorner(outline, corner);
    outline.push_back(outline.front());
    return outline;
}

void addSharpCorner(BubbleOutline& outline, const Corner& corner)
{
    outline.push_back({corner.point});
}

void addRoundedCorner(BubbleOutline& outline, const Corner& corner)
{
    // At the top right corner, `in` is (1, 0) and `out` is (0, 1), so the centre lies 6 to the
    // left and 6 below. The arc then runs from 6 left of the corner, at angle 0, to 6 below it, at
    // a quarter turn.
    const QPointF center = corner.point + (corner.out - corner.in) * CORNER_RADIUS;
    for (int step = 0; step <= STEPS_PER_CORNER; ++step) {
        const double angle = M_PI_2 * step / STEPS_PER_CORNER;
        outline.push_back({center + (corner.in * std::sin(angle) - corner.out * std::cos(angle)) * CORNER_RADIUS});
    }
}

void addNotchedCorner(BubbleOutline& outline, const Corner& corner)
{
    // Three points cut a square out of the corner: back along the way in, diagonally inside the
    // box, and on along the way out.
    for (const QPointF direction : {-corner.in, corner.out - corner.in, corner.out})
        outline.push_back({corner.point + direction * NOTCH_DEPTH});
}

/// The ellipse of the round shapes. It is a little larger than the box, so that it cuts less off the corners.
class Ellipse {
public:
    explicit Ellipse(const QRectF& box) : _center(box.center()), _radii(box.size() / 2)
    {
        // Radii of 40 and 30 have a diagonal of 50, an excess of 10, and so become 45 and 35.
        const double excess = std::hypot(_radii.width(), _radii.height()) - std::max(_radii.width(), _radii.height());
        _radii += QSizeF(excess, excess) / 2;
    }

    /// `turn` runs from 0 to 1.
    QPointF at(double turn, double outward = 0) const
    {
        // Turn 0 is the right-hand end. As y points down, a growing angle goes clockwise, like the
        // walk round the corners.
        const double angle = 2 * M_PI * turn;
        return _center +
               QPointF(std::cos(angle) * (_radii.width() + outward), std::sin(angle) * (_radii.height() + outward));
    }

private:
    QPointF _center;
    QSizeF _radii;
};

/// One of the steps that lead round the ellipse.
struct Step {
    int index;
    double fromTurn;
    double toTurn;
    /// Its length, as a multiple of an even step.
    double stretch;
};

template <typename PointFor>
BubbleOutline aroundEllipse(const Ellipse& ellipse, int count, bool irregular, PointFor pointFor)
{
    // A generator of its own with a fixed seed makes each call repeat the same irregularities, so
    // a bubble does not change its form between redraws.
    ParkMiller jitter(JITTER_SEED);
    BubbleOutline outline{{ellipse.at(0)}};
    double previous = 0;
    for (int index = 1; index <= count; ++index) {
        // For draws from 0 to 1, a point moves at most 0.4 of a step either way. Neighbours
        // therefore keep their order, at least 0.2 of a step apart. The last point stays put,
        // since it has to close the outline.
        const double place = index + (irregular && index < count ? (jitter.nextDouble() - 0.5) * JITTER : 0);
        outline.push_back(pointFor(Step{index, previous / count, place / count, place - previous}));
        previous = place;
    }
    // The cosine and sine of a full turn may differ from those of turn 0 by a rounding error, so
    // the first point is copied to close the outline exactly.
    outline.back().point = outline.front().point;
    return outline;
}

int countOf(double wanted, int least)
{
    return static_cast<int>(qBound<double>(least, wanted, MAX_COUNT));
}

BubbleOutline oval(const QRectF& box)
{
    const Ellipse ellipse(box);
    const int count = countOf(bubblePerimeter(box.size()) / PERIMETER_PER_OVAL_POINT, MIN_OVAL_POINTS);
    return aroundEllipse(ellipse, count, false,
                         [&](const Step& step) { return OutlinePoint{ellipse.at(step.toTurn)}; });
}

BubbleOutline spiky(const QRectF& box, int fontSize, bool irregular)
{
    const Ellipse ellipse(box);
    const double perimeter = bubblePerimeter(box.size());
    // The count is doubled to stay even: odd steps end at a tip, even ones on the ellipse, and so
    // the last lands on the starting point. With a perimeter of 660 and font size 14 there are 24
    // spikes in 48 steps. The lower bound of 1 keeps a font size of 0 from dividing by zero.
    const int count = 2 * countOf(std::round(perimeter / std::max(fontSize, 1) * SPIKES_PER_LETTER), MIN_SPIKES);
    const double length = std::round(std::sqrt(perimeter / count) * (irregular ? 3 : 2));
    return aroundEllipse(ellipse, count, irregular, [&](const Step& step) {
        // A tip reaches out further after a long step than after a short one, which varies the
        // spikes of the irregular form.
        return OutlinePoint{ellipse.at(step.toTurn, step.index % 2 == 1 ? length * step.stretch : 0)};
    });
}

BubbleOutline cloud(const QRectF& box, int fontSize, bool irregular)
{
    const Ellipse ellipse(box);
    const double perimeter = bubblePerimeter(box.size());
    const double letters = perimeter / std::max(fontSize, MIN_CLOUD_FONT_SIZE);
    const int count = 2 * countOf(std::round(letters * BUMP_PAIRS_PER_LETTER), MIN_BUMP_PAIRS);
    const double size = std::round(std::sqrt(perimeter / count) * 2);
    return aroundEllipse(ellipse, count, irregular, [&](const Step& step) {
        // An even step has stretch 1 and bulges by about 0.71 of `size`. In the irregular form a
        // longer step bulges more; the closing step takes its stretch into account only under the
        // root.
        const double bulge = size * (step.index < count ? step.stretch : 1) * std::sqrt(step.stretch / 2);
        // The control point sits outside the middle of the step, so the curve between two points
        // on the ellipse swells outward.
        return OutlinePoint{ellipse.at(step.toTurn), ellipse.at((step.fromTurn + step.toTurn) / 2, bulge)};
    });
}

} // namespace

// Ramanujan's formula, with the whole sides as semi-axes.
double bubblePerimeter(QSizeF box)
{
    const double w = box.width();
    const double h = box.height();
    // A box of 100 by 100 gives 200 * pi, about 628, where the circle inside it measures about
    // 314.
    return M_PI * (3 * w + 3 * h - std::sqrt((w + 3 * h) * (h + 3 * w)));
}

BubbleOutline bubbleOutline(int shape, const QRectF& box, int fontSize)
{
    switch (shape) {
    case SHAPE_RECT:
    case SHAPE_NONE: return aroundCorners(box, addSharpCorner);
    case SHAPE_NOTCHED: return aroundCorners(box, addNotchedCorner);
    case SHAPE_OVAL: return oval(box);
    case SHAPE_CLOUD:
    case SHAPE_CLOUD_R: return cloud(box, fontSize, shape == SHAPE_CLOUD_R);
    case SHAPE_SPIKY:
    case SHAPE_SPIKY_R: return spiky(box, fontSize, shape == SHAPE_SPIKY_R);
    default: return aroundCorners(box, addRoundedCorner);
    }
}

} // namespace korvel
