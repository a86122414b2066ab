#include "assets/flash/engine/Joints.h"

#include "core/Globals.h"
#include "utils/ClipUtils.h"

namespace korvel {

using namespace Globals;

namespace {

/// A hip bent further back than this shows only the curve of the seat.
constexpr double SEATED_ANGLE = -120;

bool isCore(const QString& name)
{
    return name == u"torso" || name == u"ribs";
}

bool liesOn(const Corner& point, const FlashBodyPart& part)
{
    return point && Utils::pointInside(*point, part.target());
}

/// How far the top of a shoulder and the armpit bulge, for an arm at an angle from 0 to 360 degrees.
std::pair<double, double> shoulderBulges(double angle, double stoutness)
{
    const double top = angle > 225 ? 0.3 + 0.4 * (360 - angle) / 135 : 0.2 + 0.3 * stoutness;
    if (angle < 45)
        return {top, 0};
    if (angle < 135)
        return {top, -0.3 * (45 - std::abs(angle - 90)) / 45};
    return {top, 0.6 * (90 - std::abs(angle - 225)) / 90};
}

} // namespace

void Joints::drawJoint(const QString& nearBase, const QString& farBase, const QString& side, int anchorOffset)
{
    const bool onTrunk = isCore(nearBase) || nearBase == u"neck";
    // A hidden part is off the figure, and nothing may join it.
    FlashBodyPart* nearPart = _figure.shownPart(onTrunk ? nearBase : nearBase + side);
    const FlashBodyPart* farPart = _figure.shownPart(farBase + side);
    if (!nearPart || !farPart || (farBase == u"sock" && !_outfit.hasBootSocks()))
        return;

    const double curviness = _skin.curveParts.value(farBase, _skin.curviness);
    Joint joint{*nearPart,
                *farPart,
                farBase,
                side,
                {},
                {},
                angleBetween(nearPart->name(), farBase, side),
                curviness * curviness};
    const auto findCorners = [&](const FlashBodyPart& part, int number, std::span<Corner> corners) {
        for (Corner& corner : corners)
            corner = _figure.corner(part.name(), number++, nearPart->target());
    };
    findCorners(*farPart, 0, joint.farCorners);
    if (!joint.farCorners[0] || !joint.farCorners[1])
        return;
    findCorners(*nearPart, anchorOffset, joint.nearCorners);
    if (onTrunk)
        drawTrunkJoint(joint);
    else if (joint.nearCorners[3])
        drawLimbJoint(joint);
}

double Joints::angleBetween(const QString& nearName, const QString& farBase, const QString& side) const
{
    const double angle = _figure.angle(nearName, farBase + side);
    if (!_skin.human || side != '1')
        return angle;
    const bool atTrunk = isCore(nearName) && (farBase == u"upperArm" || farBase == u"upperLeg");
    return atTrunk ? Utils::normalizeAngle(180 - angle) : -angle;
}

int Joints::slotFor(const QString& farBase) const
{
    if (_skin.human)
        return humanSlotFor(farBase);
    if (_skin.type == CARNIVORE)
        return HAIR_COLOR;
    return _skin.type == BIRD && (farBase == u"lowerLeg" || farBase == u"foot") ? SHOE_COLOR : SKIN_COLOR;
}

int Joints::humanSlotFor(const QString& farBase) const
{
    if (farBase == u"upperArm")
        return _outfit.hasShirt() ? SHIRT_COLOR : SKIN_COLOR;
    if (farBase == u"lowerArm")
        return _outfit.hasLongSleeves() ? SHIRT_COLOR : SKIN_COLOR;
    if (farBase == u"hand")
        return _outfit.hasGloves() && !_outfit.bareWrists() ? GLOVE_COLOR : SKIN_COLOR;
    if (farBase == u"upperLeg" || farBase == u"lowerLeg")
        return farBase == u"lowerLeg" && _outfit.bareKnees() ? SKIN_COLOR : PANT_COLOR;
    if (farBase == u"foot")
        return _outfit.hasSocks() ? SOCK_COLOR : _outfit.hasSockedPants() ? GLOVE_COLOR : SKIN_COLOR;
    return farBase == u"sock" ? SHOE_COLOR : SHIRT_COLOR;
}

Pen Joints::startShape(const Joint& joint, const Corner& start) const
{
    return {*joint.nearPart.getDrawing(), _skin, _colors.rgb(slotFor(joint.farBase)), start};
}

Joints::TrunkShape Joints::trunkShape(const Joint& joint, const Corner& first, const Corner& second) const
{
    const double k = joint.curvature;
    const std::optional<double> stoutness = _size.stoutness();
    if (!isCore(joint.nearPart.name()))
        return {0.3 * k, 0.3 * k, 0};
    if (joint.farBase == u"upperLeg") {
        return {std::pow((90 - joint.angle) / 180, 2) * 0.25 * k, std::abs(joint.angle / 90) * 0.25 * k,
                (0.2 + 0.4 * stoutness.value_or(0.5)) * k, joint.farPart.flippedX()};
    }
    const bool crossed = segmentCrossing(first, joint.farCorners[1], joint.farCorners[0], second).has_value();
    const auto [top, armpit] = stoutness ? shoulderBulges(Utils::wrap(joint.angle), *stoutness) : std::pair(0.6, 0.0);
    return {top * k, armpit * k, 0.5 * k, crossed, crossed};
}

/// Whether each of the two outer edges of a trunk joint would end inside a part, where no line belongs.
std::pair<bool, bool> Joints::coveredEdges(const Joint& joint, const Corner& a, const Corner& b) const
{
    if (isCore(joint.nearPart.name()))
        return {liesOn(a, joint.nearPart), liesOn(b, joint.nearPart)};
    const auto isCovered = [&](const QString& anchor) {
        return liesOn(_figure.getAnchor(joint.nearPart.name(), anchor, joint.farPart.target()), joint.farPart);
    };
    return {isCovered("anchor0"), isCovered("anchor2")};
}

void Joints::drawTrunkJoint(const Joint& joint) const
{
    const bool core = isCore(joint.nearPart.name());
    const bool sidesSwapped = joint.nearPart.turnPos() >= FlashBodyPart::TURNED_AWAY;
    const int side = core && (joint.side == '2') != sidesSwapped ? 1 : 0;
    const Corner& first = joint.nearCorners.at(side);
    const Corner& second = joint.nearCorners.at(side + 2);
    const TrunkShape shape = trunkShape(joint, first, second);
    const Corner& a = joint.farCorners.at(shape.crossed ? 0 : 1);
    const Corner& b = joint.farCorners.at(shape.crossed ? 1 : 0);
    const auto [aCovered, bCovered] = coveredEdges(joint, a, b);

    const bool seated = core && joint.farBase == u"upperLeg" && !aCovered && !bCovered && joint.angle < SEATED_ANGLE;
    if (shape.capped || seated)
        startShape(joint, a).outlineTo(b, bulge(a, b, first, shape.capBulge));
    if (seated)
        return;
    Pen pen = startShape(joint, aCovered ? a : first);
    if (!aCovered)
        pen.outlineTo(a, bulge(first, a, second, shape.firstBulge));
    pen.openTo(b);
    if (!bCovered)
        pen.outlineTo(second, bulge(b, second, first, shape.secondBulge));
}

void Joints::drawLimbJoint(const Joint& joint) const
{
    const auto& [inner0, inner1, end0, end1, control0, control1] = joint.nearCorners;
    auto [a, b, c, d] = joint.farCorners;
    const bool flipsDiffer = joint.nearPart.flippedX() != joint.farPart.flippedX();
    if (joint.farBase != u"sock" && (!flipsDiffer || joint.farBase == u"foot")) {
        std::swap(a, b);
        std::swap(c, d);
    }
    // The even expressions of a human hand are drawn the other way round.
    const bool humanHand = _skin.human && joint.farBase == u"hand";
    const auto [p, q] = humanHand && joint.farPart.expression() % 2 == 0 ? std::pair(b, a) : std::pair(a, b);
    const bool cuff = humanHand && _outfit.bareWrists() && _outfit.hasGloves();
    const bool bentBack = joint.angle < 0;
    const bool shallow = std::abs(joint.angle) < 90;

    Pen pen = startShape(joint, end1);
    if (control0) {
        pen.openTo(end0).outlineTo(p, bentBack ? control0 : Corner()).edgeTo(cuff, q);
        pen.outlineTo(end1, bentBack ? Corner() : control1);
    } else if (!d) {
        const double swell = 0.1 * joint.curvature;
        pen.openTo(end0).outlineTo(p, bulge(end0, p, end1, swell)).edgeTo(cuff, q);
        pen.outlineTo(end1, bulge(q, end1, end0, swell));
    } else if (inner0 && joint.angle > 0 && !joint.nearPart.flippedX()) {
        pen.outlineTo(b, shallow ? lineCrossing(inner0, end1, b, c) : bulge(end1, b, end0));
        pen.openTo(end0);
    } else if (inner0) {
        pen.openTo(end0);
        pen.outlineTo(a, shallow ? lineCrossing(inner1, end0, a, d) : bulge(end0, a, end1));
    }
}

} // namespace korvel
