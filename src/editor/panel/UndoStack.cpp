#include "editor/panel/UndoStack.h"

#include <algorithm>

namespace korvel {

UndoStack UndoStack::read(const Value& state)
{
    UndoStack stack;
    for (const Value& entry : state["undoStack"].items()) {
        // Stepping onto an entry without a record would empty the panel.
        if (!entry["data"].isObject() || std::ssize(stack._entries) == MAX_UNDO)
            return {};
        stack._entries.emplace_back(Entry::read(entry));
    }
    stack._current = state["currentState"].toInt(-1);
    const bool isInRange = stack._current >= 0 && stack._current < std::ssize(stack._entries);
    return isInRange ? stack : UndoStack();
}

void UndoStack::write(Value& state) const
{
    Value entries = Value::list();
    for (const Kept& kept : _entries)
        entries.append(kept.value);
    state.set("undoStack", std::move(entries)).set("currentState", _current);
}

void UndoStack::push(Entry entry)
{
    _entries.erase(_entries.begin() + _current + 1, _entries.end());
    if (std::ssize(_entries) == MAX_UNDO)
        _entries.pop_front();
    _current = static_cast<int>(_entries.size());
    _entries.emplace_back(std::move(entry));
}

bool UndoStack::undo()
{
    if (!canUndo())
        return false;
    --_current;
    return true;
}

bool UndoStack::redo()
{
    if (!canRedo())
        return false;
    ++_current;
    return true;
}

void UndoStack::replaceCharIDs(const CharIDMap& ids)
{
    for (Kept& kept : _entries)
        kept = Kept({withCharIDs(kept.entry.data, ids), kept.entry.dirty});
}

} // namespace korvel
