#include "runtime/display/MouseFingers.h"

namespace korvel {
namespace {

// Far from the ids that touch screens hand out.
constexpr int FIRST_ID = 1 << 30;
constexpr int SECOND_ID = FIRST_ID + 1;
/// Two fingers cannot be in one place, and a pinch needs a distance to start from.
constexpr double MIN_SPREAD = 20;

} // namespace

std::vector<FingerReport> MouseFingers::follow(QPointF pointer, bool isButtonDown, Qt::KeyboardModifiers modifiers)
{
    const bool wantsTwo = modifiers.testFlag(Qt::ControlModifier);
    const QPointF step = pointer - std::exchange(_pointer, pointer);
    if (_fingersDown == 0 && !wantsTwo)
        _anchor = pointer;
    else if (modifiers.testFlag(Qt::ShiftModifier))
        _anchor += step;

    if (_fingersDown > 0) {
        const auto fingers = reports(isButtonDown ? TouchPhase::Moved : TouchPhase::Ended);
        if (!isButtonDown)
            reset();
        return fingers;
    }
    if (!isButtonDown)
        return {};
    _fingersDown = wantsTwo ? 2 : 1;
    if ((pointer - _anchor).manhattanLength() < MIN_SPREAD)
        _anchor = pointer - QPointF(MIN_SPREAD, 0);
    return reports(TouchPhase::Began);
}

std::vector<FingerReport> MouseFingers::reports(TouchPhase phase) const
{
    std::vector<FingerReport> fingers = {{FIRST_ID, phase, _pointer}, {SECOND_ID, phase, 2 * _anchor - _pointer}};
    fingers.resize(_fingersDown);
    return fingers;
}

} // namespace korvel
