#pragma once

#include "editor/selection/PartDrag.h"

#include <QString>

namespace korvel {

class SelectionPart;

/// Turns the head, or the body with the head, by one step for each stretch that the finger travels across it.
class TurnDrag final : public PartDrag {
public:
    /// In stage pixels.
    static constexpr double TURN_INCR = 44;

    TurnDrag(Selection& selection, const Touch& landing, const SelectionPart& target);

    void move(const Touch& touch) override;
    void lift(const Touch& touch) override;

private:
    QString _part;
    /// The part's own horizontal, as a direction on the stage.
    double _axis;
    int _steps = 0;
};

} // namespace korvel
