/*
 * Turns a character's head or body in whole steps while a finger moves. The landing touch fixes
 * the part and the axis; each move then works out the total steps anew from the touch's
 * displacement and applies just the difference to the last total, so rounding errors don't add up.
 */
#include "editor/selection/TurnDrag.h"

#include "assets/characters/Char.h"
#include "editor/selection/Selection.h"
#include "editor/selection/SelectionPart.h"

#include <cmath>

namespace korvel {

namespace {

constexpr QLatin1StringView HEAD{"head"};
constexpr QLatin1StringView RIBS{"ribs"};

/// Turns are stored unreduced and may have come with any value.
int turnedBy(int turn, int steps)
{
    // The sum is formed in double because adding two ints could overflow.
    return toInt32(static_cast<double>(turn) + steps);
}

} // namespace

// The overlay's rotation holds the camera's already.
TurnDrag::TurnDrag(Selection& selection, const Touch& landing, const SelectionPart& target)
    : PartDrag(selection, landing),
      _part(target.name() == PartRect::TURN_HEAD ? HEAD : RIBS),
      _axis(target.rotation() + selection.rotation())
{
}

void TurnDrag::move(const Touch& touch)
{
    const double travelled = QPointF::dotProduct(displacement(touch), {std::cos(_axis), std::sin(_axis)});
    const int steps = toInt32(std::round(travelled / TURN_INCR)) * _character->flipX();
    // With a flipX of 1 and 70 pixels along the axis, 70 / 44 rounds to 2 steps; if 1 was applied
    // before, the change is 1.
    const int change = steps - std::exchange(_steps, steps);
    if (change == 0)
        return;
    if (_part == RIBS)
        _character->setTurn(HEAD, turnedBy(_character->getTurn(HEAD), change), false);
    _character->setTurn(_part, turnedBy(_character->getTurn(_part), change));
    announceChange();
}

void TurnDrag::lift(const Touch&)
{
    _selection.selectPart({});
}

} // namespace korvel
