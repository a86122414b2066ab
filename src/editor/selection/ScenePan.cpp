/*
 * Moves the editor by the steps of one finger, resets its position on an uncancelled double tap,
 * and reports a gesture that moved something with ASSET_MOVED.
 */
#include "editor/selection/ScenePan.h"

#include "editor/Editor.h"
#include "editor/selection/Selection.h"

namespace korvel {

void ScenePan::onTouch(const Touch& touch)
{
    Editor& editor = Editor::getInstance();
    if (touch.phase == TouchPhase::Began) {
        _hasMoved = false;
    } else if (touch.phase == TouchPhase::Moved) {
        editor.moveXY(touch.location(editor.getContainer()) - touch.previousLocation(editor.getContainer()));
        _hasMoved = true;
    } else if (touch.phase == TouchPhase::Ended) {
        if (touch.tapCount == 2 && !touch.cancelled && editor.resetPosition())
            _hasMoved = true;
        finish();
    }
}

void ScenePan::finish()
{
    // The flag is cleared as it is read, so a second call records nothing.
    if (std::exchange(_hasMoved, false))
        _selection.changed.dispatch({.type = Dispatcher::ASSET_MOVED});
}

} // namespace korvel
