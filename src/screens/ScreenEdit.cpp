/*
 * Puts the shared editor on the screen while it is loaded, and disconnects and removes it on
 * unload.
 */
#include "screens/ScreenEdit.h"

#include "editor/Editor.h"

namespace korvel {

void ScreenEdit::init()
{
    Editor& editor = Editor::getInstance();
    editor.completed.connect(this, [this] {
        Editor::getInstance().completed.disconnect(this);
        changed.dispatch({Dispatcher::CLOSE});
    });
    addChild(Editor::getShared());
    setVisible(true);
    // Comes last, once the editor has its parent.
    editor.onAdded();
}

void ScreenEdit::onUnload()
{
    Editor::getInstance().completed.disconnect(this);
    removeChildren();
}

} // namespace korvel
