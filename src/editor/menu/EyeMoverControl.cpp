/*
 * Draws one eye and turns a finger's movement into an offset of its pupil. A grab ties the eye to
 * one finger and stores the offset shown at that moment; moves are added to that stored offset,
 * then limited to the pupil's reach.
 */
#include "editor/menu/EyeMoverControl.h"

#include "editor/menu/EyeMover.h"
#include "runtime/display/Image.h"
#include "ui/UI.h"

#include <cmath>

namespace korvel {
namespace {

constexpr double ALPHA_LID = 0.2;

} // namespace

// Size 1 gives a unit of 56 and a travel of 26, size 2 gives 84 and 39. The ratio is the same, so
// a position means the same on both pads.
EyeMoverControl::EyeMoverControl(const EyeMover& pad)
    : _unit(pad.getBallSize() / 2 + pad.getPadding()),
      _travel((pad.getBallSize() - pad.getPupilSize()) / 2)
{
    const auto addPicture = [&](const QString& name, double side) {
        const auto picture = addNew<Image>(UI::getTexture(name + QString::number(pad.getSize())), side, side);
        picture->setPivot(side / 2, side / 2);
        return picture;
    };
    addPicture("icon-eye-ball-", 2 * _unit);
    _pupil = addPicture("icon-eye-pupil-", pad.getPupilSize());
    _pupil->setTouchable(false);
    addPicture("icon-eye-lid-", 2 * _unit)->setAlpha(ALPHA_LID);
    setPivot(-_unit, -_unit);
}

void EyeMoverControl::setPos(QPointF position)
{
    // Clearing the drag and the flag keeps a position set from code from being reported as the
    // user's.
    _drag.reset();
    _isChanged = false;
    show(position);
    _committed = _shown;
}

void EyeMoverControl::grab(const Touch& touch)
{
    _drag = Drag{touch.id, touch.position};
    _committed = _shown;
}

void EyeMoverControl::onTouch(const Touch& touch)
{
    if (!_drag || _drag->finger != touch.id)
        return;
    if (touch.phase == TouchPhase::Moved) {
        // Measured from the drag's start, not from the last event, so overshooting the rim adds no
        // error. At size 1, 14 pixels to the right add 0.25.
        show(_committed + (touch.position - _drag->start) / _unit);
        _isChanged = _isChanged || touch.position != _drag->start;
    } else if (touch.phase == TouchPhase::Ended) {
        _drag.reset();
    }
}

void EyeMoverControl::show(QPointF position)
{
    const double distance = std::hypot(position.x(), position.y()) * _unit;
    // Scaling both coordinates keeps the direction: at size 1, (1, 0) lies 56 pixels out and
    // becomes 26 / 56, about 0.46. A zero distance never reaches the division.
    _shown = distance > _travel ? position * (_travel / distance) : position;
    _pupil->setPosition(_shown * _unit);
}

} // namespace korvel
