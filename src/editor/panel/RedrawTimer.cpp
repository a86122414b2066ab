/*
 * Runs the editor's timeout work once activity has paused, and repeats the whole drawing after a
 * restore.
 */
#include "editor/panel/RedrawTimer.h"

#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/panel/SaveFlow.h"
#include "editor/surface/PanelLayers.h"
#include "editor/surface/PanelView.h"
#include "user/User.h"

namespace korvel {
namespace {

constexpr int DELAY_RESTORE = 500;

} // namespace

void RedrawTimer::onActivity()
{
    // A preference of 0 means no pause at all.
    const int delay = User::getInstance().getPref(User::PREF_REDRAW);
    if (delay == 0)
        _editor.onTimeout();
    else
        _pause.start(delay, [this] { _editor.onTimeout(); });
}

void RedrawTimer::onRestore()
{
    if (!_editor.isOnStage())
        return;
    shell().showSpinner();
    // The restore ends in the same timeout work, so a pause still running would do it twice.
    cancelTimeout();
    Timer::singleShot(DELAY_RESTORE, this, [this] { doRestore(); });
}

void RedrawTimer::doRestore()
{
    _editor.view().updateBkgd();
    _editor.layers().invalidateAll();
    _editor.onTimeout();
    // A running save shows the same spinner and hides it itself.
    if (!_editor.saveFlow().isRunning())
        shell().hideSpinner();
}

} // namespace korvel
