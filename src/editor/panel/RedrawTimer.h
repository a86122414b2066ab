#pragma once

#include "runtime/base/Lifetime.h"
#include "runtime/device/Timer.h"

namespace korvel {

class Editor;

/// Keeps the drawing of assets, which is slow, out of the user's gestures: it waits until they have paused.
class RedrawTimer : public Lifetime {
public:
    explicit RedrawTimer(Editor& editor) : _editor(editor) {}

    /// Starts the pause anew. The user's preferences say how long it is.
    void onActivity();
    void cancelTimeout() { _pause.stop(); }
    /// Draws everything again, once a new GPU context has had time to settle.
    void onRestore();

private:
    void doRestore();

    Editor& _editor;
    Timer _pause;
};

} // namespace korvel
