#pragma once

#include "runtime/controls/Control.h"

#include <functional>
#include <map>

namespace korvel {

/// Shows one screen at a time, as large as the stage. A screen is made anew each time it is shown.
class ScreenNavigator final : public Container {
public:
    /// Makes the screen and connects to its signals. The screen arrives on the stage only afterwards.
    using Factory = std::function<std::shared_ptr<Control>()>;

    ScreenNavigator();

    void addScreen(const QString& id, Factory factory);

    /// Does nothing for the active id or an unknown one. The screen is already the active one when it arrives on the
    /// stage, and may have another screen shown from there.
    void showScreen(const QString& id);
    void clearScreen();

    /// Empty, and null, while there is no screen.
    const QString& activeScreenID() const { return _activeID; }
    const std::shared_ptr<Control>& activeScreen() const { return _active; }

private:
    void fitScreen();

    std::map<QString, Factory> _factories;
    std::shared_ptr<Control> _active;
    QString _activeID;
};

} // namespace korvel
