/*
 * Lays a touch target over each rectangle that a character reports and decorates the targets for
 * the current mode. load() builds the part lists from the true sizes, then widens, sorts and
 * covers; show() decides which targets take touches and where the outline and arrows go. clear()
 * moves the targets to a store of spares, from which grab() draws before it makes new ones.
 */
#include "editor/selection/PartTargets.h"

#include "assets/characters/Char.h"
#include "assets/flash/PartNames.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/selection/Selection.h"
#include "runtime/display/NineSliceImage.h"
#include "ui/UI.h"

#include <QtMath>

namespace korvel {

using namespace Globals;

namespace {

constexpr QRectF OUTLINE_CENTER{6, 6, 4, 4};
constexpr double OUTLINE_MARGIN = 10;
constexpr QPointF ARROW_CENTER{72, 24};
constexpr double ALPHA_TURN = 0.75;

// Grows both ends alike, so the middle stays in place: start 10 and length 4 with a minimum of 12
// become start 6 and length 12.
void widen(double& start, double& length, double minimum)
{
    const double growth = std::max(0.0, minimum - length);
    start -= growth / 2;
    length += growth;
}

double areaOf(const PartRect& part)
{
    // Rectangles may have a negative width or height, which must not make them sort as the
    // smallest.
    return std::abs(part.width * part.height);
}

bool takesTouches(Char& character, const QString& name, int mode)
{
    switch (mode) {
    case MODE_TURN: return name == PartRect::TURN_HEAD || name == PartRect::TURN_BODY;
    case MODE_CHAR_H:
    case MODE_CHAR_W: return name == PartRect::RESIZE;
    case MODE_CHAR_EXPR:
    case MODE_PARTS_EXPR: return character.hasExpr(name);
    case MODE_PARTS_MOVE: return character.isMovable(name);
    // The looks and colors modes take real parts only; a mode that none of the cases covers takes
    // no touches.
    default: return (Selection::isLooksMode(mode) || Selection::isColorsMode(mode)) && !PartTargets::isPseudoPart(name);
    }
}

} // namespace

bool PartTargets::isPseudoPart(const QString& name)
{
    return name == PartRect::TURN_HEAD || name == PartRect::TURN_BODY || name == PartRect::RESIZE;
}

double PartTargets::mirrorAngle(const Char& character, const QString& part)
{
    // A half turn serves in both directions: load() adds it to a pose of 30 to show 210, and
    // adding it again in JointDrag gives 390, which is 30 once more.
    return character.skinType() == HUMAN && part.endsWith('1') ? 180 : 0;
}

// Adds to the targets already there, so clear() must come first if a character is loaded.
void PartTargets::load(Char& character, bool skipRedraw)
{
    std::vector<PartRect> parts = character.getRects(skipRedraw);
    _lists = PartLists(character, parts);

    // Turns the least size into overlay units: with scales of 2 and 3, a minimum of 12 becomes 2.
    // A mirrored overlay has a negative scale, hence the absolute value.
    const double minimum = PART_MIN_SIZE / std::abs(_overlay.scaleY() * Editor::getInstance().getTempScaleFactor());
    for (PartRect& part : parts) {
        // A part without area is not widened, or something that shows nothing would catch touches.
        if (areaOf(part) > 0) {
            widen(part.xo, part.width, minimum);
            widen(part.yo, part.height, minimum);
        }
    }
    // Small parts lie on top, so that they win the touch where they overlap large ones.
    std::ranges::stable_sort(parts, std::greater(), areaOf);
    for (const PartRect& part : parts)
        grab()->cover(part, qDegreesToRadians(part.rotation + mirrorAngle(character, part.name)));
}

void PartTargets::clear()
{
    for (const auto& target : std::exchange(_targets, {})) {
        target->removeFromParent();
        _spares.push_back(target);
    }
    _lists = {};
}

void PartTargets::show(Char& character, int mode, const QString& selectedPart)
{
    const bool isPosing = Selection::isExprMode(mode);
    // Posing works on single parts, so the exact name is outlined; the other modes select by
    // group, so the target bearing the group's name is.
    const QString outlined = isPosing ? selectedPart : PartNames::normalizePartName(selectedPart);
    for (const auto& target : _targets) {
        target->strip();
        target->setVisible(Selection::isPartMode(mode) && takesTouches(character, target->name(), mode));
        if (target->isVisible() && isPseudoPart(target->name()))
            addArrow(*target, mode);
        else if (target->name() == outlined && !target->area().isEmpty())
            outline(*target);
    }
}

// The pointer is good only until the next clear(), after which the same target may come back for
// another part. Look it up anew by name instead of keeping it.
SelectionPart* PartTargets::find(const QString& name) const
{
    const auto found = std::ranges::find(_targets, name, &SelectionPart::name);
    return found == _targets.end() ? nullptr : found->get();
}

std::shared_ptr<SelectionPart> PartTargets::grab()
{
    if (_spares.empty())
        _spares.push_back(std::make_shared<SelectionPart>());
    _targets.push_back(_spares.back());
    _spares.pop_back();
    _overlay.addChild(_targets.back());
    return _targets.back();
}

double PartTargets::pixelScale() const
{
    return std::abs(_overlay.scaleY()) * Editor::getInstance().getViewScale();
}

void PartTargets::outline(SelectionPart& target)
{
    // One outline is made at first use and then moves to whichever target is selected. It takes no
    // touches, so that it does not block the part beneath.
    if (!_outline) {
        _outline = std::make_shared<NineSliceImage>(UI::getTexture("image-char-selection"), OUTLINE_CENTER);
        _outline->setTouchable(false);
    }
    // The size of a UI unit in the overlay: a UI scale of 2 over 4 pixels for each overlay unit
    // gives 0.5, so the margin of 10 becomes 5.
    const double themeUnit = UI::scale() / pixelScale();
    const QRectF frame = target.area() + QMarginsF(1, 1, 1, 1) * (OUTLINE_MARGIN * themeUnit);
    _outline->setTextureScale(themeUnit);
    _outline->setPosition(frame.topLeft());
    _outline->setSize(frame.width(), frame.height());
    target.addChild(_outline);
}

void PartTargets::addArrow(SelectionPart& target, int mode)
{
    const bool isHead = target.name() == PartRect::TURN_HEAD;
    // The resize area shares the body's arrow.
    std::shared_ptr<ImageLoader>& arrow = isHead ? _headArrow : _bodyArrow;
    if (!arrow) {
        arrow = UI::getIcon("icon-turn");
        arrow->setTouchable(false);
        arrow->setPivot(ARROW_CENTER);
        arrow->setAlpha(ALPHA_TURN);
    }
    const QRectF area = target.area();
    arrow->setX(area.center().x() + (isHead && shell().isCharCreate() ? 1 : 0));
    // The arrow sits halfway down a turn area but a third down the resize area: 30 instead of 45
    // for a height of 90.
    arrow->setY(area.top() + area.height() / (target.name() == PartRect::RESIZE ? 3 : 2));
    arrow->setScale(1 / pixelScale());
    arrow->setRotation(qDegreesToRadians(mode == MODE_CHAR_H ? 90 : 0));
    target.addChild(arrow);
}

} // namespace korvel
