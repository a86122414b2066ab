#pragma once

#include "runtime/display/Touch.h"

namespace korvel {

class Selection;

/// One finger on the scene in a camera mode: it pans, and a double tap takes the camera a step back towards its rest.
class ScenePan {
public:
    explicit ScenePan(Selection& selection) : _selection(selection) {}

    void onTouch(const Touch& touch);
    bool hasMoved() const { return _hasMoved; }
    /// Records the pan, if there was one.
    void finish();

private:
    Selection& _selection;
    bool _hasMoved = false;
};

} // namespace korvel
