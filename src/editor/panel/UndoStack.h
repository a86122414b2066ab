#pragma once

#include "editor/panel/PanelRecord.h"

#include <deque>

namespace korvel {

/// The open panel's last few states, of which one is the current one.
class UndoStack {
public:
    static constexpr int MAX_UNDO = 25;

    struct Entry {
        /// The panel record.
        Value data;
        bool dirty = false;

        static Entry read(const Value& state) { return {state["data"], state["dirty"].toBool()}; }
        Value toValue() const { return {{"data", data}, {"dirty", dirty}}; }
    };

    /// Whether `read` takes up a resume state's history whole: every step with its record, and the one shown among
    /// them.
    static bool canRead(const Value& state);
    /// Takes up a resume state's `undoStack` and `currentState`, or nothing when `canRead` is false.
    static UndoStack read(const Value& state);
    /// Adds `undoStack` and `currentState` to a resume state.
    void write(Value& state) const;

    bool isEmpty() const { return _entries.empty(); }
    bool canUndo() const { return _current > 0; }
    bool canRedo() const { return _current + 1 < std::ssize(_entries); }
    /// The stack must not be empty.
    const Entry& current() const
    {
        Q_ASSERT(!_entries.empty());
        return _entries[static_cast<size_t>(_current)].entry;
    }

    /// Drops the states that could be redone, and the oldest one when the stack is full.
    void push(Entry entry);
    /// False when there is no such step.
    bool undo();
    bool redo();

    void replaceCharIDs(const CharIDMap& ids);

private:
    /// An entry with its value in the resume state, made once: an entry that stays on the stack is written as the
    /// same value from one state to the next, whose text the resume file takes over.
    struct Kept {
        explicit Kept(Entry from) : entry(std::move(from)), value(entry.toValue()) {}
        Entry entry;
        Value value;
    };

    std::deque<Kept> _entries;
    int _current = -1;
};

} // namespace korvel
