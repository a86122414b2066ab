/*
 * Passes on what the screens report to the comic, the panel flow or the task flow, and answers
 * what the rest of the app asks through `Shell`, for the most part by forwarding to another
 * object. The constructor connects the two screen signals that drive this. Errors are the one path
 * with state of its own: the first failure notes whether an open editor waits behind the error
 * screen, and the acknowledgement reads that note to go back to the editor or to end the task.
 */
#include "app/Main.h"

#include "app/App.h"
#include "app/RememberedTask.h"
#include "assets/PhotoSource.h"
#include "assets/props/PhotoSet.h"
#include "comics/Comic.h"
#include "comics/ComicScroller.h"
#include "comics/Help.h"
#include "core/Debug.h"
#include "editor/Editor.h"
#include "editor/menu/Menu.h"
#include "editor/panel/History.h"
#include "editor/template/Template.h"
#include "runtime/device/Device.h"
#include "screens/ScreenComic.h"
#include "screens/ScreenError.h"
#include "user/User.h"

namespace korvel {

namespace {

constexpr int DEFAULT_MAX_SIZE = 2048;
constexpr int RESOLUTION_NORMAL = 0;
constexpr int RESOLUTION_HIGHEST = 2;

App& app()
{
    return App::getInstance();
}

} // namespace

Main::Main()
{
    _screens.changed.connect(this, [this](const ScreenAction& request) { onAction(request); });
    _screens.errorAcknowledged.connect(this, [this] { onErrorAcknowledged(); });
}

// Any other action is dropped here. An empty key with `SELECT_PANEL` is valid and makes the panel
// flow add a panel.
void Main::onAction(const ScreenAction& request)
{
    if (request.action == Dispatcher::CHANGE)
        Comic::getInstance().setTitle(request.text);
    else if (request.action == Dispatcher::SELECT_PANEL)
        _panels.selectPanel(request.key, request.newPanelWidth, request.targetType);
    else if (request.action == Dispatcher::CONTINUE)
        _tasks.onDone(request.reload);
    else if (request.action == Dispatcher::CLOSE_PANEL)
        _panels.closePanel();
}

void Main::onResize()
{
    if (isEditing()) {
        Editor::getInstance().onResize();
        Menu::getInstance().onResize();
    } else if (ScreenBase* active = _screens.active()) {
        // There may be no active screen, as after `Screens::clear`, hence the null check above.
        active->onResize();
    }
    if (ComicScroller::hasInstance())
        ComicScroller::getInstance().resetRecentScrollPosition();
    Help::getInstance().onResize();
}

void Main::onRestore()
{
    if (Editor::hasInstance())
        Editor::getInstance().onRestore();
}

const ScreenFacts& Main::screen() const
{
    return app().screen();
}

bool Main::isIOS() const
{
    return App::isIOS();
}

QString Main::getVersion() const
{
    return App::getVersion();
}

void Main::showSpinner()
{
    // The loading screen never gets the spinner on top of it; hiding needs no such check.
    if (_screens.activeID() != SCREEN_LOADING)
        app().showSpinner(true);
}

void Main::hideSpinner()
{
    app().showSpinner(false);
}

bool Main::spinnerVisible() const
{
    return app().spinnerVisible();
}

void Main::hideSplash()
{
    app().hideSplash();
}

void Main::showError()
{
    // Whatever failed while a panel is open, the panel is whole, with its unsaved changes and their undo history. Once
    // it has been closed, as when the comic is reloaded after a save, there is nothing to go back to.
    showErrorScreen(isEditing() && Editor::hasInstance() && Editor::getInstance().isOpen());
}

void Main::showSaveError()
{
    showError();
}

// If a panel was open at the first failure, the flag is true. A second failure arrives with false,
// since the active screen is now the error screen and `isEditing()` no longer holds, so only the
// first value is kept.
void Main::showErrorScreen(bool leadsBackToEditor)
{
    // A second failure must not take the way back to unsaved work away.
    if (_screens.activeID() != SCREEN_ERROR)
        _errorLeadsBackToEditor = leadsBackToEditor;
    // Set before the screen is built anew by the forced `show` below.
    ScreenError::setLeadsBackToEditor(_errorLeadsBackToEditor);
    _screens.show(SCREEN_ERROR, true);
}

void Main::onErrorAcknowledged()
{
    // Without an editor to return to, the task ends with `Work::Keep`, where a regular `onDone`
    // uses `Work::Discard`.
    if (_errorLeadsBackToEditor)
        _screens.show(SCREEN_EDIT);
    else
        _tasks.onDoneAfterFault();
}

void Main::logError(AppError id, const QString& text)
{
    app().logError(static_cast<int>(id), text);
}

QString Main::getRemembered(TaskField field) const
{
    return RememberedTask::get(field);
}

bool Main::parseLink(const QString& link, bool fromBrowser)
{
    return app().parseLink(link, fromBrowser);
}

void Main::leaveComicForReload()
{
    ScreenComic::onDone(true);
}

void Main::gotoURL(const QString& url)
{
    // An address that has a scheme passes through unchanged. `TaskFlow::leave` relies on this: it
    // resolves the address before its reset forgets the server.
    if (!Device::openURL(absoluteURL(url)))
        Debug::echo("A page could not be opened in the browser");
}

QString Main::getActiveScreenID() const
{
    return _screens.activeID();
}

int Main::getMaxSize() const
{
    // Zero means both "not read yet" and "no preference". The first call settles the value, 2048
    // for a preference of 0, and a preference changed later has no effect on it.
    if (_maxSize == 0) {
        const int preferred = User::getInstance().getPref(User::PREF_MAX_SIZE);
        _maxSize = preferred != 0 ? preferred : DEFAULT_MAX_SIZE;
    }
    return _maxSize;
}

double Main::getViewScale() const
{
    return Editor::hasInstance() ? Editor::getInstance().getViewScale() : 1;
}

double Main::getResolutionDowngrade() const
{
    // With a view scale of 0.25, normal gives 0.25, highest gives 1 (but 0.25 on a small
    // high-resolution screen), and every other preference gives the square root, 0.5.
    switch (User::getInstance().getPref(User::PREF_RESOLUTION)) {
    case RESOLUTION_NORMAL: return getViewScale();
    case RESOLUTION_HIGHEST: return screen().isHighResSmallScreen ? getViewScale() : 1;
    default: return std::sqrt(getViewScale());
    }
}

bool Main::isPhotoMenuVisible() const
{
    return PhotoSource::isVisible() && (PhotoSource::uploadingAllowed() || PhotoSet::exists());
}

bool Main::isTemplateActive() const
{
    return Template::isActive();
}

QString Main::getComicKey() const
{
    return Comic::getInstance().getKey();
}

Value Main::getEditorState() const
{
    return Editor::getInstance().getState();
}

bool Main::canRestoreEditorState(const Value& state) const
{
    return History::canRestore(state);
}

Value Main::getCharGenome() const
{
    return Editor::getInstance().getCharGenome();
}

} // namespace korvel
