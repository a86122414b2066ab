/*
 * Registers a factory for each screen and turns the signals of whichever screen is built into
 * signals of its own. Listeners connect once to `Screens` and need not follow the single screens
 * as they come and go. Showing a screen first unloads and removes the one before it.
 */
#include "app/Screens.h"

#include "core/Shell.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/device/EventLoop.h"
#include "screens/ScreenComic.h"
#include "screens/ScreenEdit.h"
#include "screens/ScreenError.h"
#include "screens/ScreenIntro.h"
#include "screens/ScreenLoading.h"
#include "screens/ScreenLogin.h"
#include "screens/ScreenMessage.h"

namespace korvel {

Screens::Screens(Container& parent) : _navigator(parent.addNew<ScreenNavigator>())
{
    add<ScreenComic>(SCREEN_COMIC);
    add<ScreenEdit>(SCREEN_EDIT);
    add<ScreenLoading>(SCREEN_LOADING);
    add<ScreenMessage>(SCREEN_MESSAGE);
    add<ScreenIntro>(SCREEN_INTRO);
    add<ScreenLogin>(SCREEN_LOGIN);
    add<ScreenError>(SCREEN_ERROR);
}

template <typename Screen>
void Screens::add(const QString& id)
{
    // The navigator gets a factory, not a screen. `id` is captured by value because `onCompleted`
    // needs it later to tell the screens apart.
    _navigator->addScreen(id, [this, id] {
        auto screen = std::make_shared<Screen>();
        screen->changed.connect(this, [this](const ScreenAction& action) { changed.dispatch(action); });
        screen->completed.connect(this, [this, id](const QString& action) { onCompleted(id, action); });
        return screen;
    });
}

void Screens::onCompleted(const QString& id, const QString& action)
{
    // Completion of any other screen is ignored.
    if (id == SCREEN_MESSAGE)
        messageAnswered.dispatch(action);
    else if (id == SCREEN_ERROR)
        errorAcknowledged.dispatch();
}

void Screens::show(const QString& id, bool force)
{
    if (id == activeID() && !force)
        return;
    clear();
    _navigator->showScreen(id);
}

void Screens::clear()
{
    // This shared pointer keeps the screen alive past `clearScreen`.
    const auto leaving = _navigator->activeScreen();
    if (!leaving)
        return;
    // Has to run before `clearScreen`, since `active()` asks the navigator for the screen.
    active()->onUnload();
    _navigator->clearScreen();
    // Its own code may still be on the stack: it is usually the screen that asks for the next one.
    callSoon([leaving] {});
}

QString Screens::activeID() const
{
    return _navigator->activeScreenID();
}

ScreenBase* Screens::active() const
{
    // Casting a null pointer yields null, which callers have to check.
    return static_cast<ScreenBase*>(_navigator->activeScreen().get());
}

} // namespace korvel
