#include "assets/flash/engine/Connectors.h"

#include "assets/flash/engine/Skirt.h"
#include "core/Globals.h"

namespace korvel {

using namespace Globals;

namespace {

constexpr int TOWARD = FlashBodyPart::TURNED_TOWARD;
constexpr int AWAY = FlashBodyPart::TURNED_AWAY;
/// The torso's first four anchors belong to the waist.
constexpr int HIP_ANCHORS = 4;
constexpr double SHIRT_SEAM_ALPHA = 0.4;

} // namespace

void Connectors::drawTorso(const QString& legBehind)
{
    if (!_outfit.isSkirt() && _skin.canDrawLegs) {
        for (const QString& side : legBehind == '2' ? QStringList{"2", "1"} : QStringList{"1", "2"}) {
            if (_figure.shownPart("upperLeg" + side))
                _joints.drawJoint("torso", "upperLeg", side, HIP_ANCHORS);
        }
    }
    for (const QString side : {"1", "2"}) {
        if (FlashBodyPart* arm = _figure.shownPart("upperArm" + side)) {
            _joints.drawJoint(_skin.rootBodyPart, "upperArm", side);
            arm->showSpecial(false);
        }
    }
    if (FlashBodyPart* core = _figure.part(_skin.rootBodyPart);
        core && core->name() != u"torso" && _skin.canConnectTorso)
        drawWaist(*core);
}

void Connectors::drawArms()
{
    if (!_skin.canDrawArms)
        return;
    for (const QString side : {"1", "2"})
        drawLimb({"upperArm", "lowerArm", "hand"}, side);
}

void Connectors::drawLegs()
{
    if (!_skin.canDrawLegs)
        return;
    for (const QString side : {"1", "2"})
        drawLimb({"upperLeg", "lowerLeg", "foot", "sock"}, side);
    if (_outfit.isSkirt()) {
        drawSkirt(_figure, _colors.rgb(PANT_COLOR),
                  {_joints.angleBetween("torso", "upperLeg", "1"), _joints.angleBetween("torso", "upperLeg", "2")});
    }
}

void Connectors::drawHead()
{
    if (!_skin.human || !_skin.canDrawHead)
        return;
    const int turn = _figure.turn(_skin.rootHeadPart);
    if (FlashBodyPart* neck = _figure.shownPart("neck"))
        drawConnection("neck", "head", *neck, turn >= AWAY, true);
    if (FlashBodyPart* chin = _figure.part("chin"))
        drawConnection("head", "chin", *chin, turn == AWAY, turn == TOWARD || turn == AWAY || turn > 5);
    if (FlashBodyPart* collar = _figure.part("collar"); collar && _figure.has("neck"))
        drawCollarNeck(*collar);
}

void Connectors::drawWaist(FlashBodyPart& core)
{
    const auto onCore = [&](int number) { return _figure.corner(core.name(), number, core.target()); };
    const auto on = [&](const QString& name, int number) { return _figure.corner(name, number, core.target()); };
    const QRgb color = _colors.rgb(_skin.torsoColor.value_or(_outfit.hasShirt() ? SHIRT_COLOR : SKIN_COLOR));
    if (_outfit.isOverlappingShirt()) {
        const int first = core.turnPos() == AWAY ? 1 : 0;
        Pen pen(*core.getDrawing(), _skin, color, on("belt", first));
        pen.outlineTo(onCore(4)).openTo(onCore(5)).outlineTo(on("belt", 1 - first));
        return;
    }
    // The outer side of a bend curves round the hips, and the inner one round the chest.
    const double bend = _joints.angleBetween(core.name(), "torso") * (core.turnPos() > AWAY ? -1 : 1);
    Pen pen(*core.getDrawing(), _skin, color, on("torso", 0));
    pen.outlineTo(onCore(4), bend > 0 ? on("torso", 2) : onCore(6)).openTo(onCore(5));
    pen.outlineTo(on("torso", 1), bend < 0 ? on("torso", 3) : onCore(7)).outlineTo(on("torso", 6));
}

void Connectors::drawLimb(const QStringList& segments, const QString& side)
{
    const FlashBodyPart* upper = _figure.shownPart(segments.front() + side);
    if (!upper)
        return;
    if (_skin.bendyParts.contains(upper->name())) {
        drawCurve(*upper, _skin.bendyParts[upper->name()]);
        return;
    }
    for (qsizetype next = 1; next < segments.size(); ++next)
        _joints.drawJoint(segments[next - 1], segments[next], side);
}

/// One stroke through the origins of a limb's three parts, with its corner rounded off.
void Connectors::drawCurve(const FlashBodyPart& upper, const SkinInfo::BendyLimb& limb)
{
    if (!_figure.has(limb.middle) || !_figure.has(limb.end))
        return;
    const QTransform fromRoot = upper.target().matrix().inverted();
    const QPointF middle = fromRoot.map(_figure.part(limb.middle)->target().position());
    const QPointF end = fromRoot.map(_figure.part(limb.end)->target().position());
    const double straightness = 1 - std::abs(_joints.angleBetween(upper.name(), limb.middle)) / 180;

    Graphics& graphics = upper.target().graphics();
    graphics.lineStyle(_skin.bendyThickness, 0, 1, lineScaleModeNamed(_skin.lineScaleMode));
    graphics.moveTo({});
    graphics.lineTo(middle * straightness);
    graphics.curveTo(middle, middle + (end - middle) * straightness);
    graphics.lineTo(end);
}

void Connectors::drawConnection(const QString& upper, const QString& lower, FlashBodyPart& surface, bool swapped,
                                bool firstEdgeOutlined)
{
    const auto on = [&](const QString& name, int number) { return _figure.corner(name, number, surface.target()); };
    if (const Corner start = on(lower, 4)) {
        Pen pen(*surface.getDrawing(), _skin, _colors.rgb(SKIN_COLOR), start);
        pen.edgeTo(firstEdgeOutlined, on(upper, swapped ? 1 : 0)).openTo(on(upper, swapped ? 0 : 1));
        pen.outlineTo(on(lower, 5));
    }
}

void Connectors::drawCollarNeck(FlashBodyPart& collar)
{
    const auto on = [&](const QString& name, int number) { return _figure.corner(name, number, collar.target()); };
    if (const Corner start = on("collar", 0)) {
        const bool swapped = _figure.turn(_skin.rootBodyPart) > AWAY;
        Pen pen(*collar.getDrawing(), _skin, _colors.rgb(SKIN_COLOR), start);
        pen.outlineTo(on("neck", swapped ? 3 : 2)).openTo(on("neck", swapped ? 2 : 3)).outlineTo(on("collar", 1));
    }
    if (on("collar", 9) && on("torso", 9)) {
        Pen seam(*collar.getDrawing(), _skin, std::nullopt, on("collar", 9), SHIRT_SEAM_ALPHA);
        seam.outlineTo(on("torso", 9)).outlineTo(_outfit.isOverlappingShirt() ? on("belt", 2) : Corner());
    }
}

} // namespace korvel
