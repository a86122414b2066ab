#include "assets/flash/engine/Skirt.h"

#include "assets/flash/engine/Figure.h"
#include "assets/flash/engine/Pen.h"
#include "utils/Utils.h"

namespace korvel {

namespace {

/// Behind a thigh that is swung further back than this, the skirt follows the seat.
constexpr double SEAT_ANGLE = -25;
constexpr double SEAT_BULGE = 0.2;

/// A thigh has a corner on either side of the knee, and the hem hangs on one of them.
constexpr int FIRST_KNEE_CORNER = 2;
constexpr int SECOND_KNEE_CORNER = 3;

Corner on(const Figure& figure, const QString& name, int number)
{
    return figure.corner(name, number, figure.drawing());
}

/// The corners of the two thighs that lie farthest apart; nothing when the thighs have none.
std::optional<std::pair<int, int>> widestHem(const Figure& figure)
{
    std::optional<std::pair<int, int>> widest;
    double widestSpan = -1;
    for (const int first : {FIRST_KNEE_CORNER, SECOND_KNEE_CORNER}) {
        for (const int second : {FIRST_KNEE_CORNER, SECOND_KNEE_CORNER}) {
            const Corner a = on(figure, "upperLeg1", first);
            const Corner b = on(figure, "upperLeg2", second);
            if (a && b && Utils::getDistance(*a, *b) > widestSpan) {
                widestSpan = Utils::getDistance(*a, *b);
                widest = {first, second};
            }
        }
    }
    return widest;
}

/// The hem sags towards the knees as far as the legs are spread, and never curves upwards.
Corner hemControl(const Figure& figure, QPointF middle, double spread)
{
    const Corner first = on(figure, "lowerLeg1", 2);
    const Corner second = on(figure, "lowerLeg2", 2);
    if (!first || !second)
        return {};
    const QPointF knees((first->x() + second->x()) / 2, std::max({first->y(), second->y(), middle.y()}));
    return middle + (knees - middle) * spread;
}

} // namespace

void drawSkirt(const Figure& figure, QRgb color, std::array<double, 2> hipAngles)
{
    const auto hem = widestHem(figure);
    if (!hem)
        return;
    const int left = figure.turn("ribs") >= FlashBodyPart::TURNED_AWAY ? 1 : 0;
    const int right = 1 - left;
    const Corner waist1 = on(figure, "torso", 4 + left);
    const Corner waist2 = on(figure, "torso", 4 + right);
    Corner hem1 = on(figure, "upperLeg1", hem->first);
    Corner hem2 = on(figure, "upperLeg2", hem->second);
    const bool legsCrossed =
        segmentCrossing(on(figure, "torso", 2 + left), hem1, hem2, on(figure, "torso", 2 + right)).has_value();
    if (legsCrossed)
        std::swap(hem1, hem2);

    const auto seatOf = [&](const QString& leg, int corner) {
        return on(figure, leg, corner == FIRST_KNEE_CORNER ? 1 : 0);
    };
    const auto flankOf = [&](const QString& leg, int corner) {
        return on(figure, leg, (corner == FIRST_KNEE_CORNER) == legsCrossed ? 7 : 6);
    };
    const Corner seat1 = seatOf("upperLeg1", hem->first);
    const Corner seat2 = seatOf("upperLeg2", hem->second);
    const Corner flank1 = flankOf("upperLeg1", hem->first);
    const Corner flank2 = flankOf("upperLeg2", hem->second);
    // Where a straight side would cut through the thigh, it has to go round it.
    const bool cuts1 = segmentCrossing(waist1, hem1, flank1, waist2).has_value();
    const bool cuts2 = segmentCrossing(hem2, waist2, flank2, waist1).has_value();

    Pen pen(figure.drawing(), figure.skin(), color, waist1);
    if (cuts1 && !legsCrossed && hipAngles[0] < SEAT_ANGLE)
        pen.outlineTo(seat1, bulge(waist1, seat1, seat2, SEAT_BULGE)).outlineTo(hem1);
    else
        pen.outlineTo(hem1, cuts1 ? flank1 : Corner());
    const double spread = std::abs(hipAngles[0] + hipAngles[1]) / 180;
    pen.outlineTo(hem2, hemControl(figure, Utils::getMidPoint(*hem1, *hem2), spread));
    if (cuts2 && !legsCrossed && hipAngles[1] < SEAT_ANGLE)
        pen.outlineTo(seat2, bulge(hem2, seat2, seat1, SEAT_BULGE)).outlineTo(waist2);
    else
        pen.outlineTo(waist2, cuts2 ? flank2 : Corner());
}

} // namespace korvel
