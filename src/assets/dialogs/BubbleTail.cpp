/*
 * Finds where a tail leaves a bubble's outline and builds its shape from there. `find` sends a
 * band from the centre of the box to the target and keeps the two crossings of its sides; the
 * other methods work from these and from the share of the way that the tail covers. A crossing
 * holds an index into the outline, so `joinedTo` and `besideOf` must be given the same outline
 * that `find` had.
 */
#include "assets/dialogs/BubbleTail.h"

#include "assets/dialogs/BubbleLook.h"
#include "utils/Utils.h"

#include <cmath>

namespace korvel {

namespace {

constexpr double MIN_HALF_WIDTH = 5;
constexpr double MAX_HALF_WIDTH = 20;
constexpr double SPIKE_LENGTH_RATIO = 0.5;
constexpr double THOUGHT_LENGTH_RATIO = 0.8;
constexpr double MIN_SPIKE_LENGTH = 10;
constexpr double MAX_SPIKE_LENGTH = 90;

constexpr double BUBBLE_RADIUS_MAX = 5;
constexpr double BUBBLE_RADIUS_MIN = 2;
/// The distance of two thought circles that have a line of thickness 1.
constexpr double BUBBLE_FACTOR = 12;
/// Where the first circle lies, as a share of that distance.
constexpr double FIRST_CIRCLE = 0.75;
constexpr double MIN_CIRCLES = 3;
constexpr double MAX_CIRCLES = 200;

double reachOf(double distance, int spike)
{
    const double ratio = spike == SPIKE_THOUGHT ? THOUGHT_LENGTH_RATIO : SPIKE_LENGTH_RATIO;
    // The result is a share of the way, not a length. At distance 100 a spike gets 50, a share of
    // 0.5; at 400 its 200 is cut to 90, a share of 0.225. Distance 0 has its own answer to avoid
    // the division.
    return distance > 0 ? std::clamp(distance * ratio, MIN_SPIKE_LENGTH, MAX_SPIKE_LENGTH) / distance : 1;
}

} // namespace

double BubbleTail::halfWidth(double perimeter)
{
    // A perimeter of 628 gives about 6.3. The limits take over below 400 and above 6400.
    return qBound(MIN_HALF_WIDTH, std::sqrt(perimeter) / 4, MAX_HALF_WIDTH);
}

std::optional<BubbleTail> BubbleTail::find(const BubbleOutline& outline, const QRectF& box, int spike,
                                           const TailTarget& target)
{
    const QPointF center = box.center();
    const double angle = std::atan2(target.point.y() - center.y(), target.point.x() - center.x());
    // Perpendicular to the way to the target. For a target straight below, the side points right,
    // so a clockwise walk meets the start of the tail before its end.
    const QPointF side = QPointF(std::sin(angle), -std::cos(angle)) * halfWidth(bubblePerimeter(box.size()));
    const auto start = firstCrossing(outline, center + side, target.point + side);
    const auto end = firstCrossing(outline, center - side, target.point - side);
    if (!start || !end)
        return std::nullopt;

    BubbleTail tail;
    tail._spike = spike;
    tail._start = *start;
    tail._end = *end;
    tail._target = target.point;
    // `base` needs both crossings, so they are set before this line.
    tail._reach = target.placed ? 1 : reachOf(Utils::getDistance(tail.base(), target.point), spike);
    tail._pointsLeft = center.x() > target.point.x();
    return tail;
}

std::optional<BubbleTail::Crossing> BubbleTail::firstCrossing(const BubbleOutline& outline, QPointF from, QPointF to)
{
    // Each stretch is tested as a straight line between its points, even where a control point
    // bends it. Index 0 ends no stretch, so a crossing has an index of at least 1.
    for (std::size_t index = 1; index < outline.size(); ++index) {
        if (const auto point = Utils::getIntersection2(outline[index - 1].point, outline[index].point, from, to))
            return Crossing{index, *point};
    }
    return std::nullopt;
}

BubbleOutline BubbleTail::joinedTo(const BubbleOutline& outline) const
{
    BubbleOutline joined{{_end.point}};
    std::size_t index = _end.index;
    // The body comes before the test because both crossings may lie on one stretch, such as the
    // long side of a rectangle; the walk must then go all the way round.
    do {
        joined.push_back(outline[index]);
        // Wraps from the last index to 1 and not to 0, as points 0 and last are the same and would
        // be added twice.
        index = index % (outline.size() - 1) + 1;
    } while (index != _start.index);
    joined.push_back({_start.point});
    std::ranges::copy(wedge(), std::back_inserter(joined));
    return joined;
}

BubbleOutline BubbleTail::besideOf(const BubbleOutline& outline) const
{
    // The start comes first on the walk unless the tail straddles the point where the outline
    // begins.
    if (_start.index <= _end.index)
        return outline;
    BubbleOutline cut(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(_start.index));
    // A curve needs the control point of its end, which a crossing lacks: a cloud closes from its last whole bump.
    if (!outline[_start.index].control)
        cut.push_back({_start.point});
    return cut;
}

BubbleOutline BubbleTail::wedge() const
{
    const QPointF end = _end.point;
    const QPointF midStart = along(_start.point, 0.5);
    const QPointF midEnd = along(end, 0.5);
    // Half a gap outside the middle of the tail: with middles at x 10 and -10, the two outer
    // points are at 20 and -20. As control points they bend the sides.
    const QPointF beyondStart = midStart + (midStart - midEnd) / 2;
    const QPointF beyondEnd = midEnd + (midEnd - midStart) / 2;
    // The curved and jagged forms are mirrored by the side the tail points to. Each list continues
    // from the start crossing, goes over the tip and finishes at the end crossing.
    if (_spike == SPIKE_CURVED && _pointsLeft)
        return {{tip(), beyondStart}, {end, midStart}};
    if (_spike == SPIKE_CURVED)
        return {{tip(), midEnd}, {end, beyondEnd}};
    if (_spike == SPIKE_JAGGED && _pointsLeft)
        return {{midStart, midEnd}, {tip(), beyondStart}, {midEnd, midStart}, {end, beyondEnd}};
    if (_spike == SPIKE_JAGGED)
        return {{midStart, beyondStart}, {tip(), midEnd}, {midEnd, beyondEnd}, {end, midStart}};
    return {{tip()}, {end}};
}

std::vector<BubbleTail::Circle> BubbleTail::circles(double borderSize) const
{
    // A line of thickness 1 is the measure for the constants, so thicker lines get larger circles
    // set further apart. With thickness 2 the spacing is 14, and a tail of length 100 has 7
    // circles.
    const double growth = std::max(borderSize, 0.0) - 1;
    const double fitting = std::floor(Utils::getDistance(base(), tip()) / (BUBBLE_FACTOR + 2 * growth));
    const int count = static_cast<int>(qBound(MIN_CIRCLES, fitting, MAX_CIRCLES));
    std::vector<Circle> circles;
    for (int index = 0; index < count; ++index) {
        // Dividing by the count, not by one less, means the last circle stays a little above the
        // least radius.
        const double radius = std::lerp(BUBBLE_RADIUS_MAX, BUBBLE_RADIUS_MIN, static_cast<double>(index) / count);
        circles.push_back({along(base(), (index + FIRST_CIRCLE) / count), radius + growth});
    }
    return circles;
}

} // namespace korvel
