/*
 * Keeps a table of factories by id and at most one screen made from them, which is resized along
 * with the stage.
 */
#include "runtime/controls/ScreenNavigator.h"

#include "runtime/display/Stage.h"

namespace korvel {

ScreenNavigator::ScreenNavigator()
{
    stage().resized.connect(this, [this] { fitScreen(); });
}

void ScreenNavigator::addScreen(const QString& id, Factory factory)
{
    _factories.insert_or_assign(id, std::move(factory));
}

void ScreenNavigator::showScreen(const QString& id)
{
    if (id == _activeID || !_factories.contains(id))
        return;
    clearScreen();
    _active = _factories.at(id)();
    _activeID = id;
    fitScreen();
    // Added last: the screen may call showScreen() on arrival, which needs _active and _activeID
    // to be set already.
    addChild(_active);
}

void ScreenNavigator::clearScreen()
{
    _activeID.clear();
    if (const auto screen = std::exchange(_active, nullptr))
        removeChild(*screen);
}

void ScreenNavigator::fitScreen()
{
    if (_active)
        _active->setSize(stage().size().width(), stage().size().height());
}

} // namespace korvel
