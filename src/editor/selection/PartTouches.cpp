/*
 * Decides what a finger landing on the character's targets does: select a part, or start a drag
 * that turns, swings or sizes. onTouch() handles landings only and splits them into posing and
 * dressing. The drag that comes of it lives in _drag, and continueDrag() feeds it from later
 * events by the finger's id until that finger lifts or is lost.
 */
#include "editor/selection/PartTouches.h"

#include "assets/characters/Char.h"
#include "assets/flash/PartNames.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/selection/JointDrag.h"
#include "editor/selection/PartTargets.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SizeDrag.h"
#include "editor/selection/TurnDrag.h"

namespace korvel {

using namespace Globals;

void PartTouches::onTouch(const Touch& touch)
{
    if (touch.phase != TouchPhase::Began || !_selection.getActiveAs<Char>())
        return;
    const auto target = touch.nearest<SelectionPart>();
    const QString touched = target ? target->name() : QString();
    const QString selected = _selection.getSelectedPart();
    // In the move mode a selected part takes the finger wherever it lands, so a small limb can be
    // swung from a distance; otherwise the touched part counts.
    if (Selection::isExprMode())
        landPosing(touch, _selection.getMode() == MODE_PARTS_MOVE && !selected.isEmpty() ? selected : touched);
    else if (PartNames::normalizePartName(touched) != PartNames::normalizePartName(selected))
        landDressing(touch, touched);
}

bool PartTouches::continueDrag(const TouchEvent& event)
{
    // What the drag sets off may drop it.
    const std::shared_ptr<PartDrag> drag = _drag;
    if (!drag)
        return false;
    const auto touch = std::ranges::find(event.touches, drag->touchID(), &Touch::id);
    // The finger has vanished, or its id now belongs to a new landing. The drag is dropped without
    // a lift, which makes it take back what it had begun, and false lets the caller treat the
    // event as free.
    if (touch == event.touches.end() || touch->phase == TouchPhase::Began) {
        drop();
        return false;
    }
    if (touch->phase == TouchPhase::Moved) {
        drag->move(*touch);
    } else if (touch->phase == TouchPhase::Ended) {
        // Dropped before the lift, so that whatever the lift sets off finds no drag in progress;
        // the local pointer keeps the object alive meanwhile.
        drop();
        drag->lift(*touch);
    }
    return true;
}

void PartTouches::landPosing(const Touch& touch, const QString& part)
{
    const int mode = _selection.getMode();
    // After an undo the selected part may be one that cannot be moved; the finger then picks another.
    if (mode == MODE_PARTS_MOVE && !_selection.getActiveAs<Char>()->isMovable(part)) {
        const auto touched = touch.nearest<SelectionPart>();
        return _selection.selectPart(touched ? touched->name() : QString());
    }
    _selection.selectPart(part, mode == MODE_PARTS_MOVE);
    // A name without a target, such as that of a touch beside all parts, changes the selection but
    // starts no drag.
    const SelectionPart* target = _targets.find(part);
    if (target && mode == MODE_TURN)
        _drag = std::make_shared<TurnDrag>(_selection, touch, *target);
    else if (target && mode == MODE_PARTS_MOVE)
        _drag = std::make_shared<JointDrag>(_selection, touch, _targets, *target);
}

void PartTouches::landDressing(const Touch& touch, const QString& part)
{
    const bool isLooksMode = Selection::isLooksMode();
    const bool isSizing = _selection.getMode() == MODE_CHAR_H || _selection.getMode() == MODE_CHAR_W;
    const QString selected = _selection.getSelectedPart();
    // The figure as a whole is meant when a pseudo part is selected or, outside character
    // creation, when nothing is.
    const bool isWhole = (!shell().isCharCreate() && selected.isEmpty()) || PartTargets::isPseudoPart(selected);
    // The size modes always size; a looks mode does so only for the whole figure. Failing both, a
    // touch selects a part during character creation only, and in a looks mode not one that
    // isExclPart() names.
    if (isSizing || (isLooksMode && isWhole))
        _drag = std::make_shared<SizeDrag>(_selection, touch);
    else if (shell().isCharCreate() && !(isLooksMode && Char::isExclPart(part)))
        _selection.selectPart(part);
}

} // namespace korvel
