#pragma once

#include "editor/panel/UndoStack.h"

namespace korvel {

class Editor;

/// Undo and redo of the open panel. The resume file is written after every push and every step, so that it always
/// holds what the user sees and the way back from there.
class History {
public:
    explicit History(Editor& editor) : _editor(editor) {}

    const UndoStack& stack() const { return _stack; }

    void stackUndo();
    void doUndo();
    void doRedo();
    void clearUndoStack() { _stack = {}; }
    void replaceCharIDs(const CharIDMap& ids) { _stack.replaceCharIDs(ids); }

    Value getState(bool getFullState) const;
    void restoreState(const Value& state);
    /// Whether `restoreState` takes up a resume state whole: its record, its flag, its panel key and its history.
    static bool canRestore(const Value& state);

private:
    void restore(const UndoStack::Entry& entry);
    void showStep();

    Editor& _editor;
    UndoStack _stack;
};

} // namespace korvel
