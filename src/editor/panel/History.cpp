#include "editor/panel/History.h"

#include "comics/Comic.h"
#include "core/Globals.h"
#include "editor/Editor.h"
#include "editor/menu/Menu.h"
#include "editor/panel/OpenPanel.h"
#include "editor/selection/Selection.h"
#include "io/AppState.h"

namespace korvel {

void History::stackUndo()
{
    _stack.push({_editor.getSaveData(), _editor.isDirty()});
    AppState::getInstance().save();
}

void History::doUndo()
{
    if (_stack.undo())
        showStep();
}

void History::doRedo()
{
    if (_stack.redo())
        showStep();
}

void History::showStep()
{
    Selection& selection = Selection::getInstance();
    if (selection.getActive())
        selection.remember();
    // Loading may push, so the entry is copied off the stack.
    restore(UndoStack::Entry(_stack.current()));
    selection.recall();
    _editor.onChange(true);
    AppState::getInstance().save();

    // The main mode's buttons depend on what the panel holds. Any other would lose its picker's place.
    if (Menu& menu = Menu::getInstance(); menu.getMode() == Globals::MODE_MAIN)
        menu.refresh();
}

Value History::getState(bool getFullState) const
{
    const Value record = _stack.isEmpty() ? _editor.getSaveData() : _stack.current().data;
    Value state = UndoStack::Entry{record, _editor.isDirty()}.toValue();
    if (getFullState) {
        const QString& key = Comic::getInstance().getPanelKey();
        state.set("key", key.isEmpty() ? Value(nullptr) : Value(key));
        _stack.write(state);
    }
    return state;
}

void History::restoreState(const Value& state)
{
    if (!state["key"].isNull())
        Comic::getInstance().setPanelKey(state["key"].toString());
    // Before the load: the edit screen that it brings up would otherwise start a new history, and write that to disk.
    if (state.has("undoStack"))
        _stack = UndoStack::read(state);
    restore(UndoStack::Entry::read(state));
}

bool History::canRestore(const Value& state)
{
    const Value& key = state["key"];
    return state["data"].isObject() && state["dirty"].isBool() && (key.isString() || key.type() == Value::Type::Null) &&
           UndoStack::canRead(state);
}

void History::restore(const UndoStack::Entry& entry)
{
    _editor.panel().setDirty(entry.dirty);
    _editor.onLoadScene(entry.data, true);
}

} // namespace korvel
