#pragma once

#include "core/Singleton.h"
#include "editor/Command.h"
#include "editor/menu/ModeParams.h"
#include "runtime/display/Container.h"

namespace korvel {

/// The editor's buttons, pickers, sliders and eye pad. It holds the editor's mode, which decides what it shows round
/// the panel, and turns what the user chooses there into commands.
class Menu final : public Container, public Singleton<Menu> {
public:
    static constexpr int NO_MODE = -1;

    Signal<Command> changed;

    /// Takes everything off the display, for a new task. Does nothing while there is no menu.
    static void reset();

    /// Chooses between columns beside the panel and rows above and below it.
    void checkOrientation();
    bool isLandscape() const;
    bool isLandscapeScroller() const;

    int getMode() const;
    /// Lays the menu out anew when the mode is another one or `forceUpdate` is set.
    void setMode(int mode, ModeParams params = {}, bool forceUpdate = false);
    /// The current mode again, after the panel or the selection has changed.
    void refresh(bool forceUpdate = true);
    void refreshUndo();
    /// One step towards the main mode.
    void onBack();
    void onResize();
    void onUnload();
    /// Folds the less used buttons away again, unless the user wants to see them always.
    void resetShowMore();

    /// Does what a press of the named button does.
    void onButtonPress(const QString& name);
    /// Whether less than 400 ms times `factor` have passed since it was last asked. Button presses ask too.
    bool accidentalDblTap(double factor = 1);
    /// Opens the colours of whatever is selected.
    void onColor(const QString& buttonName = {});
    /// Asks for a speech bubble's text.
    void onAddDialog(const QString& text = {});
    void doSave();
    /// Marks the main picker's item, as if it had been tapped.
    void selectPickerItemByValue(const Value& value);
    /// Whether the current or last touch has dragged the eyes.
    bool moverHasMoved() const;

private:
    friend Singleton;
    Menu();
};

} // namespace korvel
