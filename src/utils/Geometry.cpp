/*
 * Computes distances, midpoints, crossings and curve control points from plain points, without any
 * state of its own. One crossing function treats its lines as endless and works with slope and
 * intercept, so it has to handle vertical lines apart. The other takes segments and uses cross
 * products, which need no such case.
 */
#include "utils/Utils.h"

#include <QtMath>

#include <cmath>

namespace korvel::Utils {

namespace {

/// Lines closer than this in direction cross too far away to be of use.
constexpr double MIN_CROSSING_DEGREES = 5;

// In degrees from 0 up to but not including 360: atan2 gives -90 for the way from (0, 0) to (0,
// -1), and wrap makes that 270.
double direction(QPointF from, QPointF to)
{
    return wrap(qRadiansToDegrees(std::atan2(to.y() - from.y(), to.x() - from.x())));
}

double cross(QPointF a, QPointF b)
{
    return a.x() * b.y() - a.y() * b.x();
}

/// A line as y = slope * x + intercept, which means nothing when it is vertical.
struct Line {
    Line(QPointF a, QPointF b)
        : isVertical(a.x() == b.x()),
          slope(isVertical ? 0 : (b.y() - a.y()) / (b.x() - a.x())),
          intercept(a.y() - slope * a.x())
    {
    }

    QPointF at(double x) const { return {x, slope * x + intercept}; }

    // Members are initialized in the order of their declaration. The slope reads isVertical and
    // the intercept reads the slope, so this order has to stay.
    bool isVertical;
    double slope;
    double intercept;
};

} // namespace

double getDistance(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

QPointF getMidPoint(QPointF a, QPointF b)
{
    return (a + b) * 0.5;
}

std::optional<QPointF> getIntersection(QPointF a1, QPointF a2, QPointF b1, QPointF b2)
{
    const Line a(a1, a2);
    const Line b(b1, b2);
    // A vertical line carries slope 0 just like a level one, so the flags are compared as well.
    // The slopes catch parallel lines given in opposite directions, whose angles differ by 180
    // degrees.
    const bool areParallel = a.isVertical == b.isVertical && a.slope == b.slope;
    if (areParallel || std::abs(direction(a1, a2) - direction(b1, b2)) < MIN_CROSSING_DEGREES)
        return std::nullopt;
    if (a.isVertical)
        return b.at(a1.x());
    // Setting both lines equal gives x: for y = x and y = -x + 4 it is (4 - 0) / (1 + 1) = 2, and
    // the crossing is (2, 2).
    return a.at(b.isVertical ? b1.x() : (b.intercept - a.intercept) / (a.slope - b.slope));
}

std::optional<QPointF> getIntersection2(QPointF a, QPointF b, QPointF c, QPointF d)
{
    // Zero for parallel segments, for overlapping ones on the same line and for a segment without
    // length; all of these give nothing.
    const double denominator = cross(b - a, d - c);
    if (denominator == 0)
        return std::nullopt;
    // Both fractions run from 0 at a segment's start to 1 at its end. For (0, 0)-(4, 0) and (1,
    // -1)-(1, 3) the denominator is 16 and both are 4 / 16 = 0.25, which gives (1, 0).
    const double alongAB = cross(d - c, a - c) / denominator;
    const double alongCD = cross(b - a, a - c) / denominator;
    if (alongAB < 0 || alongAB > 1 || alongCD < 0 || alongCD > 1)
        return std::nullopt;
    return a + (b - a) * alongAB;
}

QPointF getControlPoint(QPointF a, QPointF b, QPointF reference, double factor)
{
    const QPointF middle = getMidPoint(a, b);
    // Stands at a right angle to a-b and is |factor| times as long. From (0, 0) to (4, 0) with 0.5
    // it is (0, 2); a reference at (2, 5) lies on that side, so the result is (2, -2).
    const QPointF offset = QPointF(a.y() - b.y(), b.x() - a.x()) * std::abs(factor);
    const double towardReference = QPointF::dotProduct(offset, reference - middle);
    const bool isWrongSide = factor >= 0 ? towardReference > 0 : towardReference < 0;
    return isWrongSide ? middle - offset : middle + offset;
}

} // namespace korvel::Utils
