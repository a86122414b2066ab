#pragma once

#include "runtime/base/Signal.h"
#include "runtime/data/Value.h"

namespace korvel {

class Editor;

/// Takes the open panel to the server and closes the editor: first the new and changed characters, then the record,
/// then the picture. Any step may fail; the editor then stays as it is, ready for another try.
class SaveFlow {
public:
    explicit SaveFlow(Editor& editor) : _editor(editor) {}

    bool isRunning() const { return _goal.has_value(); }

    void startSave() { start(Goal::Close); }
    /// Asks, saves, and has the server put a copy of the panel after it.
    void askToDuplicate();
    /// Asks first when there is something to lose.
    void askToClose();
    void doCloseNoSave();
    /// Forgets a save that is under way.
    void reset() { _goal.reset(); }

    /// A save has ended with the panel still open: a step failed, or the panel cannot be saved yet.
    Signal<> stopped;

private:
    enum class Goal { Close, Duplicate };
    using Step = std::function<void(const Value& reply)>;

    void start(Goal goal);
    void onSaveChars(const Value& reply);
    void saveScene();
    void onSave(const Value& record, const Value& reply);
    void onSaved();
    void onDuplicatePanel(const Value& reply);

    Value payload() const;
    void call(const QString& method, const Value& parameters, Step next);
    void stop();
    void fail();
    void halt();

    Editor& _editor;
    /// What follows the save that is under way.
    std::optional<Goal> _goal;
};

} // namespace korvel
