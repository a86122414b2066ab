/*
 * Keeps the states in one queue, oldest first, with an index to the one on show. Undo and redo
 * move the index alone; pushing cuts off what lies after it. An empty stack has the index -1, and
 * otherwise it points at an entry.
 */
#include "editor/panel/UndoStack.h"

#include <algorithm>
#include <cmath>

namespace korvel {

bool UndoStack::canRead(const Value& state)
{
    const Value& entries = state["undoStack"];
    // Stepping onto an entry without a record would empty the panel.
    const bool areWhole = std::ranges::all_of(
        entries.items(), [](const Value& entry) { return entry["data"].isObject() && entry["dirty"].isBool(); });
    if (!entries.isList() || entries.size() > MAX_UNDO || !areWhole || !state["currentState"].isNumber())
        return false;
    const double current = state["currentState"].rawNumber();
    if (entries.size() == 0)
        return current == -1;
    // With three entries 0, 1 and 2 pass, while 3 and 1.5 do not.
    return current >= 0 && current < static_cast<double>(entries.size()) && current == std::floor(current);
}

UndoStack UndoStack::read(const Value& state)
{
    if (!canRead(state))
        return {};
    UndoStack stack;
    for (const Value& entry : state["undoStack"].items())
        stack._entries.emplace_back(Entry::read(entry));
    stack._current = state["currentState"].toInt();
    return stack;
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
    // With five entries and the index at 2, the last two go and the new one lands at 3. With 25
    // and the index at 24, the oldest goes and the index is 24 again.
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
    // Each entry is built anew, because its prepared value would otherwise still hold the old ids.
    // The index stays valid.
    for (Kept& kept : _entries)
        kept = Kept({withCharIDs(kept.entry.data, ids), kept.entry.dirty});
}

} // namespace korvel
