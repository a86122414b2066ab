#include "assets/flash/engine/DepthOrder.h"

#include "assets/flash/PartNames.h"
#include "core/Globals.h"
#include "utils/ClipUtils.h"
#include "utils/Utils.h"

#include <algorithm>

namespace korvel {

using PartNames::oppositeName;

namespace {

constexpr int TOWARD = FlashBodyPart::TURNED_TOWARD;
constexpr int AWAY = FlashBodyPart::TURNED_AWAY;

/// How far the first foot may be from its lower leg; the second has the mirrored range.
constexpr double FOOT_MIN = 45;
constexpr double FOOT_MAX = 135;
/// Past these shoulder angles an arm that is not bent in front of the body goes behind it.
constexpr double FIRST_ARM_TUCKED = 120;
constexpr double SECOND_ARM_TUCKED = 60;

bool isClockwise(double angle)
{
    return angle > 0 && angle < 180;
}

bool isMirrored(const QString& side, double bend)
{
    return isClockwise(-bend) == (side == '2');
}

bool isSquareOn(int turn)
{
    return turn == TOWARD || turn == AWAY;
}

} // namespace

void DepthOrder::updateDepths()
{
    if (!_skin.human || !_figure.has("lowerArm1"))
        return;
    Sides sides;
    for (const QString side : {"1", "2"}) {
        bendLeg(side, sides);
        bendArm(side, sides);
    }
    if (const int turn = _figure.turn("ribs"); !isSquareOn(turn))
        sides.frontLeg = sides.frontArm = turn > AWAY ? "2" : "1";
    for (const auto& token : _skin.orderParts ? *_skin.orderParts : builtInOrder(sides))
        apply(token, sides);
    tuckArmsUnderLongHair(sides);
    raiseAccessory();
}

void DepthOrder::bendLeg(const QString& side, Sides& sides)
{
    const QString upper = "upperLeg" + side;
    const QString lower = "lowerLeg" + side;
    const bool mirrored = isMirrored(side, _figure.angle(lower, upper));
    for (const QString& name : {upper, lower, "sock" + side}) {
        if (FlashBodyPart* part = _figure.part(name))
            part->setFlippedX(mirrored);
    }
    if (mirrored && isClockwise(_figure.angle(upper, "torso")))
        sides.frontLeg = side;

    if (FlashBodyPart* foot = _figure.part("foot" + side)) {
        foot->setFlippedY(mirrored);
        const double angle = _figure.angle(foot->name(), lower);
        const double kept =
            side == '1' ? std::clamp(angle, FOOT_MIN, FOOT_MAX) : std::clamp(angle, -FOOT_MAX, -FOOT_MIN);
        if (kept != angle)
            foot->setRotation(_figure.rotation(lower) + kept);
    }
}

void DepthOrder::bendArm(const QString& side, Sides& sides)
{
    const QString upper = "upperArm" + side;
    const double shoulder = _figure.angle(upper, _figure.has("ribs") ? "ribs" : "torso");
    const double bend = _figure.angle("lowerArm" + side, upper);
    if (FlashBodyPart* lower = _figure.part("lowerArm" + side))
        lower->setFlippedX(isMirrored(side, bend));
    if (!isClockwise(shoulder))
        return;
    const bool first = side == '1';
    const bool inFront = isClockwise(first ? -bend : bend);
    if (inFront || (first ? shoulder > FIRST_ARM_TUCKED : shoulder < SECOND_ARM_TUCKED)) {
        sides.frontArm = inFront ? side : oppositeName(side);
        sides.armTucked = !inFront;
    }
}

DepthOrder::Tokens DepthOrder::builtInOrder(const Sides& sides) const
{
    const bool squareOn = isSquareOn(_figure.turn("ribs"));
    const bool away = isFacingAway("ribs");
    const bool longBelt = _outfit.hasLongBelt();
    const bool overlapping = _outfit.isOverlappingShirt();
    const bool backArmInFront = squareOn && !sides.armTucked;
    const bool feetUnderBelt = !squareOn && longBelt && !away;

    // From back to front for a body that faces the viewer; for one that faces away the list is read backwards.
    const std::pair<const char*, bool> candidates[] = {
        {away ? "headFront" : "headBack", true},
        {"capeBehind", true},
        {"armBack", !backArmInFront},
        {"legBack", feetUnderBelt || (!squareOn && !longBelt)},
        {"legFront", feetUnderBelt},
        {"belt", away},
        {"detail", away},
        {away ? "torso" : "ribs", true},
        {away ? "ribs" : "torso", true},
        {"breasts", true},
        {"detail", !away},
        {"collarBehind", true},
        {"neck", true},
        {"collar", !overlapping},
        {"belt", !away},
        {"collar", overlapping},
        {"cape", true},
        {away ? "headBack" : "headFront", true},
        {"accessory", true},
        {"accessory2", !squareOn && _skin.type == Globals::HUMAN},
        {"legBack", squareOn || (longBelt && away)},
        {"legFront", squareOn || !longBelt},
        {"belt", longBelt && (squareOn || !away)},
        {"accessory2", squareOn && _skin.type == Globals::HUMAN},
        {"armBack", backArmInFront},
        {"armFront", true},
    };
    Tokens order;
    for (const auto& [name, included] : candidates) {
        if (included)
            order.push_back({name, {}});
    }
    if (away)
        std::ranges::reverse(order);
    return order;
}

void DepthOrder::apply(const SkinInfo::DepthToken& token, const Sides& sides)
{
    const QString& name = token.name;
    if (!token.side.isEmpty()) {
        limbToFront(name, token.side);
    } else if (name == u"headBack" || name == u"headFront") {
        const SkinInfo::HeadParts& head = _skin.headPartsAt(_figure.turn(_skin.rootHeadPart));
        for (const QString& part : name == u"headBack" ? head.back : head.front)
            bringPartToFront(part);
    } else if (name == u"legBack" || name == u"legFront") {
        limbToFront("foot", name == u"legFront" ? sides.frontLeg : oppositeName(sides.frontLeg));
    } else if (name == u"armBack" || name == u"armFront") {
        limbToFront("hand", name == u"armFront" ? sides.frontArm : oppositeName(sides.frontArm));
    } else if (name != u"accessory2") {
        bringPartToFront(name);
    } else if (!_skin.looksAccessoriesUnder.contains(_figure.look("accessory"))) {
        bringPartToFront("accessory");
    }
}

void DepthOrder::bringPartToFront(const QString& name)
{
    const bool onlyOnTop = name.startsWith('/');
    const FlashBodyPart* part = _figure.shownPart(onlyOnTop ? name.mid(1) : name);
    if (!part || (onlyOnTop && !(part->currentLook() && part->currentLook()->onTop())))
        return;
    Utils::rearrange(part->target());
    // The skirt is on the root's layer, and has to cover the hips and the legs.
    if (name == u"torso" || name == u"foot1" || name == u"foot2" || _skin.legParts.contains(name))
        Utils::rearrange(_figure.drawing());
}

void DepthOrder::limbToFront(const QString& limb, const QString& side)
{
    if (_skin.type == Globals::BIRD || _skin.type == Globals::DINOSAUR)
        return;
    const QStringList& arm = isFacingAway("ribs") ? _skin.armPartsAway : _skin.armPartsFacing;
    for (const QString& segment : limb == u"foot" ? legSegments(side) : arm)
        bringPartToFront(segment + side);
}

QStringList DepthOrder::legSegments(const QString& side) const
{
    const FlashBodyPart* lower = _figure.part("lowerLeg" + side);
    const bool thighOnTop = (lower && lower->flippedX()) != isFacingAway("torso");
    QStringList segments{"lowerLeg", "sock"};
    segments.insert(thighOnTop ? segments.size() : 0, "upperLeg");
    const bool footOnTop =
        _outfit.bareAnkles() || _outfit.hasBootSocks() || _skin.looksPantsNarrow.contains(_figure.look("lowerLeg1"));
    segments.insert(footOnTop ? segments.size() : 0, "foot");
    return segments;
}

void DepthOrder::tuckArmsUnderLongHair(const Sides& sides)
{
    const FlashBodyPart* hair = _figure.shownPart("hair");
    if (!hair || !hair->currentLook() || !hair->currentLook()->isLong() || !_figure.shownPart("upperArm1") ||
        !_figure.shownPart("upperArm2"))
        return;
    const int hairDepth = _figure.root().childIndex(hair->target());
    const auto tuck = [&](const QString& side) {
        VectorClip& arm = _figure.part("upperArm" + side)->target();
        const double angle = Utils::normalizeAngle(arm.rotation() - hair->target().rotation());
        const double raisedFrom = side == '1' ? 0 : 90;
        if (angle < raisedFrom || angle > raisedFrom + 90)
            _figure.root().addChildAt(arm.shared_from_this(), hairDepth);
    };
    const int turn = _figure.turn("torso");
    if (turn == TOWARD || turn == 1 || turn == 5)
        tuck(sides.frontArm);
    if (turn == TOWARD)
        tuck(oppositeName(sides.frontArm));
}

void DepthOrder::raiseAccessory()
{
    if (_skin.type != Globals::HUMAN || _figure.turn("ribs") != TOWARD || !_skin.hasRange)
        return;
    const double angle = _figure.rotation("accessory") - _figure.rotation("ribs");
    const auto& range = _skin.accessoryRange;
    if (!range || angle <= range->min || angle >= range->max)
        bringPartToFront("accessory");
}

bool DepthOrder::isFacingAway(const QString& name) const
{
    const FlashBodyPart* part = _figure.part(name);
    return part && part->isTurnedAway();
}

QString DepthOrder::sideBehind(const QString& coreName, const QString& secondLimb) const
{
    FlashBodyPart* core = _figure.shownPart(coreName);
    const FlashBodyPart* limb = _figure.shownPart(secondLimb);
    if (!_figure.has("torso") || !core || !limb || !core->getDrawing(2))
        return {};
    return _figure.root().childIndex(limb->target()) < _figure.root().childIndex(core->target()) ? "2" : "1";
}

} // namespace korvel
