/*
 * Follows the finger's angle round a joint and turns the part's target with it, while the
 * character keeps its pose until the lift. _swing holds the turn not yet handed over, in radians;
 * it is what the lift applies and what the destructor takes back.
 */
#include "editor/selection/JointDrag.h"

#include "assets/characters/Char.h"
#include "editor/selection/PartTargets.h"
#include "editor/selection/Selection.h"
#include "utils/Utils.h"

#include <QtMath>

namespace korvel {

// angleTo() reads _joint, so _joint must stay declared before _startAngle.
JointDrag::JointDrag(Selection& selection, const Touch& landing, const PartTargets& targets,
                     const SelectionPart& target)
    : PartDrag(selection, landing),
      _targets(targets),
      _part(target.name()),
      _joint(target.localToGlobal({})),
      _startRotation(target.rotation()),
      _startAngle(angleTo(landing))
{
    if (const auto touched = landing.nearest<SelectionPart>())
        _touchedPart = touched->name();
}

JointDrag::~JointDrag()
{
    if (SelectionPart* target = _targets.find(_part); target && _swing != 0)
        target->setRotation(_startRotation);
}

void JointDrag::move(const Touch& touch)
{
    SelectionPart* target = _targets.find(_part);
    // Once passed, the threshold stays passed, even if the finger returns to its start.
    _hasMoved = _hasMoved || _threshold.isPassedBy(Utils::getDistance({}, displacement(touch)));
    if (!_hasMoved || !target)
        return;
    // On a mirrored figure the same finger movement turns the part the other way, so 0.5 becomes
    // -0.5.
    _swing = (angleTo(touch) - _startAngle) * (_character->scaleX() < 0 ? -1 : 1);
    target->setRotation(_startRotation + _swing);
    target->reveal();
}

void JointDrag::lift(const Touch& touch)
{
    if (_swing != 0) {
        // _swing is zeroed here so that the destructor does not turn the target back after the
        // change.
        const double seen = Utils::normalizeAngle(qRadiansToDegrees(_startRotation + std::exchange(_swing, 0)));
        _character->setPartRotation(_part, seen + PartTargets::mirrorAngle(*_character, _part));
        announceChange();
    } else if (!touch.cancelled) {
        _selection.selectPart(!_hasMoved || _touchedPart == _part ? _touchedPart : QString(), true);
    }
}

double JointDrag::angleTo(const Touch& touch) const
{
    return std::atan2(touch.position.y() - _joint.y(), touch.position.x() - _joint.x());
}

} // namespace korvel
