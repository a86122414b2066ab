#pragma once

#include "editor/selection/PartDrag.h"

#include <QString>

namespace korvel {

class PartTargets;

/// Fingers on the selected character in the expression, looks and colours modes. One that lands selects a part, starts
/// a drag, or both; the drag then keeps that finger until it lifts, whatever the others do.
class PartTouches {
public:
    PartTouches(Selection& selection, const PartTargets& targets) : _selection(selection), _targets(targets) {}

    void onTouch(const Touch& touch);
    /// False when no drag is under way.
    bool continueDrag(const TouchEvent& event);
    void drop() { _drag = nullptr; }

private:
    void landPosing(const Touch& touch, const QString& part);
    void landDressing(const Touch& touch, const QString& part);

    Selection& _selection;
    const PartTargets& _targets;
    std::shared_ptr<PartDrag> _drag;
};

} // namespace korvel
