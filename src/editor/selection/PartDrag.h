#pragma once

#include "runtime/display/Touch.h"

#include <memory>

namespace korvel {

class Char;
class Selection;

/// One finger at work on the selected character, from its landing to its lifting. A drag that is destroyed without
/// having been lifted leaves no half-made change behind.
class PartDrag {
public:
    virtual ~PartDrag() = default;

    int touchID() const { return _touchID; }
    virtual void move(const Touch& touch) = 0;
    virtual void lift(const Touch& touch) = 0;

protected:
    PartDrag(Selection& selection, const Touch& landing);

    /// How far the finger has come, in stage pixels.
    QPointF displacement(const Touch& touch) const { return touch.position - _start; }
    /// Lays the targets over the changed figure and has the editor record the change.
    void announceChange() const;

    Selection& _selection;
    std::shared_ptr<Char> _character;

private:
    int _touchID;
    QPointF _start;
};

} // namespace korvel
