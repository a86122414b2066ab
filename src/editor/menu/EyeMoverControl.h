#pragma once

#include "runtime/display/Container.h"

namespace korvel {

class EyeMover;

/// One eye of the pad. A position is the pupil's offset from the centre, as a share of half the eye's width.
class EyeMoverControl final : public Container {
public:
    explicit EyeMoverControl(const EyeMover& pad);

    /// As shown.
    QPointF getPos() const { return _shown; }
    /// Ends a drag. A position beyond the pupil's reach is brought back to it.
    void setPos(QPointF position);

    /// Follows this finger from now on.
    void grab(const Touch& touch);
    /// Ignores every finger but the one that it follows.
    void onTouch(const Touch& touch);
    /// Whether a drag has moved it since it was last asked.
    bool takeChange() { return std::exchange(_isChanged, false); }

private:
    struct Drag {
        int finger;
        QPointF start;
    };

    void show(QPointF position);

    /// Pixels for a position of 1, and the most that the pupil moves.
    double _unit;
    double _travel;
    DisplayObjectPtr _pupil;
    QPointF _shown;
    /// Where the next drag starts from.
    QPointF _committed;
    std::optional<Drag> _drag;
    bool _isChanged = false;
};

} // namespace korvel
