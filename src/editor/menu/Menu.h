#pragma once

#include "core/Singleton.h"
#include "editor/Command.h"
#include "editor/menu/ModeParams.h"
#include "runtime/device/Timer.h"
#include "runtime/display/Container.h"

namespace korvel {

class MenuView;
class Picker;
struct MenuSituation;

/// The editor's buttons, pickers, sliders and eye pad. It holds the editor's mode, which decides what it shows round
/// the panel, and turns what the user chooses there into commands.
class Menu final : public Container, public Singleton<Menu> {
public:
    static constexpr int NO_MODE = -1;

    ~Menu() override;

    Signal<Command> changed;

    /// Takes everything off the display, for a new task. Does nothing while there is no menu.
    static void reset();

    /// Chooses between columns beside the panel and rows above and below it.
    void checkOrientation();
    bool isLandscape() const { return _isLandscape; }
    /// The panel strip follows the menu: a column at the right side in landscape, a row along the bottom in portrait.
    bool isLandscapeScroller() const { return _isLandscape; }

    int getMode() const { return _mode; }
    /// Lays the menu out anew when the mode is another one or `forceUpdate` is set.
    void setMode(int mode, ModeParams params = {}, bool forceUpdate = false);
    /// The current mode again, after the panel or the selection has changed.
    void refresh(bool forceUpdate = true);
    void refreshUndo();
    /// One step towards the main mode.
    void onBack();
    void onResize();
    /// Takes everything off the display as the panel closes, and keeps the elements for the next one.
    void onUnload();
    /// Destroys every element that the menu has made, so that the next panel makes them anew.
    void unsetAll();

    /// Makes the element of that name if need be, and shows it.
    void useUIElement(const QString& name);
    /// Shows or hides an element that has been made; does nothing for one that has not.
    void showUIElement(const QString& name, bool show = true);
    bool usingUIElement(const QString& name) const;
    /// Folds the less used buttons away again, unless the user wants to see them always.
    void resetShowMore();
    void toggleShowMore();

    /// Does what a press of the named button does.
    void onButtonPress(const QString& name);
    /// Whether less than 400 ms times `factor` have passed since it was last asked. Button presses ask too.
    bool accidentalDblTap(double factor = 1);
    /// Opens the colours of whatever is selected.
    void onColor(const QString& buttonName = {});
    /// Asks for a speech bubble's text.
    void onAddDialog(const QString& text = {});
    void doSearch();
    /// Marks the main picker's item, as if it had been tapped.
    void selectPickerItemByValue(const Value& value);
    /// Whether the current or last touch has dragged the eyes.
    bool moverHasMoved() const;

    /// The main picker.
    Picker& picker() const;
    /// What is tied to this goes quiet when the panel closes.
    const Lifetime& openPanel() const { return _openPanel; }

private:
    friend Singleton;
    Menu();

    MenuSituation situation() const;
    int enter(int mode, ModeParams& params);
    void rebuild(int mode, ModeParams& params, bool isForced);
    void scheduleFollowUp(const ModeParams& params);

    std::unique_ptr<MenuView> _view;
    Lifetime _openPanel;
    Timer _followUp;
    /// The mode's own buttons, as last laid out.
    QStringList _modeButtons;
    int _mode = NO_MODE;
    qint64 _recentButtonTime = 0;
    bool _isLandscape = true;
    bool _showMore = false;
};

} // namespace korvel
