#include "app/TaskFlow.h"

#include "app/App.h"
#include "app/Catalogues.h"
#include "app/PanelFlow.h"
#include "app/RememberedTask.h"
#include "app/Screens.h"
#include "assets/AssetPool.h"
#include "comics/Comic.h"
#include "comics/ComicScroller.h"
#include "comics/ComicSettings.h"
#include "comics/Help.h"
#include "core/Debug.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/template/Template.h"
#include "io/AppState.h"
#include "io/Cookie.h"
#include "io/Net.h"
#include "lang/L.h"
#include "runtime/device/Clock.h"
#include "runtime/device/EventLoop.h"
#include "screens/ScreenMessage.h"
#include "ui/Popup.h"
#include "user/User.h"

#include <QRegularExpression>

namespace korvel {

namespace {

/// Some browsers deliver one link several times over.
constexpr qint64 BOUNCE_MILLISECONDS = 1000;
constexpr QLatin1StringView STAY_IN_APP{"quit"};
constexpr QLatin1StringView ACTION_START_OVER{"startOver"};

bool usesOwnLogin()
{
    return shell().isIOS() && !User::fromBrowser();
}

QString withRelaunchFlag(const QString& url)
{
    return url + (url.contains('?') ? '&' : '?') + "relaunch";
}

void closePopups()
{
    Popup::hide();
    Help::getInstance().hide();
    ComicSettings::getInstance().hide();
}

} // namespace

QString absoluteURL(const QString& url)
{
    static const QRegularExpression hasScheme("^[a-z0-9./:]+//");
    return url.contains(hasScheme) ? url : Net::getServer() + url;
}

TaskFlow::TaskFlow(Screens& screens, PanelFlow& panels) : _screens(screens), _panels(panels), _chain(screens)
{
    _chain.ready.connect(this, [this] {
        if (!askAboutWaitingLink([this] { resumeOrDoTask(); }))
            resumeOrDoTask();
    });
    _chain.idle.connect(this, [this] {
        const auto goHome = [this] {
            resetAll();
            showHome();
        };
        if (!askAboutWaitingLink(goHome))
            goHome();
    });
    _panels.finished.connect(this, [this] { onDone(); });
    _screens.messageAnswered.connect(this, [this](const QString& action) {
        ScreenMessage::setMessage({});
        if (action == ACTION_START_OVER)
            startOver();
        else
            resumeOrDoTask();
    });
}

void TaskFlow::start()
{
    if (Cookie::exists(Cookie::FROM_BROWSER))
        User::setFromBrowser(true);
    _chain.start();
}

void TaskFlow::onBrowserAction(const TaskLink& link, bool fromBrowser)
{
    if (isBounce())
        return;
    _waitingLink.reset();
    closePopups();
    if (link.highResUI)
        App::getInstance().requestHighResUI();
    const Task& task = link.task;
    const AppState& resumed = AppState::getInstance();
    if (RememberedTask::matches(task) && resumed.hasData()) {
        // The link only confirms the work in progress, which cannot go on by itself from the error screen.
        if (_screens.activeID() == SCREEN_ERROR) {
            closeWork();
            waitBehindSpinner();
            _chain.proceed();
        }
        return;
    }
    if (continuesWork(task) || !holdsWorkToShow()) {
        accept(task, fromBrowser, Work::Keep);
    } else if (!canAsk() || !askToDiscard(task, fromBrowser, [] {})) {
        // The app is still starting, or busy: the question waits until it can be answered, and the work goes on.
        _waitingLink = {task, fromBrowser};
    }
}

bool TaskFlow::continuesWork(const Task& task)
{
    if (RememberedTask::exists())
        return RememberedTask::matches(task);
    // The remembered task may have been lost with a damaged settings file, or have ended while the work was kept.
    const auto type = task[TASK_ACTION] == MOBILE_ACTION_EDIT_CHAR ? AppState::TYPE_CHAR : AppState::TYPE_COMIC;
    return AppState::getInstance().isWorkOn(task[TASK_KEY], type);
}

bool TaskFlow::holdsWorkToShow()
{
    const AppState& resumed = AppState::getInstance();
    // Unsaved characters alone, with the panel's state and the task lost, name no comic to go back to. A link then
    // takes its task and keeps them, where asking would leave the user no way to the comic but to throw them away.
    return resumed.holdsUnsavedWork() && (RememberedTask::exists() || !resumed.getComicKey().isEmpty());
}

bool TaskFlow::canAsk() const
{
    // Before the theme is there, and behind the spinner, no one could answer.
    static const QStringList resting{SCREEN_EDIT, SCREEN_COMIC, SCREEN_INTRO, SCREEN_LOGIN, SCREEN_ERROR};
    return resting.contains(_screens.activeID()) && !shell().spinnerVisible();
}

bool TaskFlow::askToDiscard(const Task& task, bool fromBrowser, const std::function<void()>& onNo)
{
    const bool isOpenPanel = _screens.activeID() == SCREEN_EDIT && !shell().isCharCreate();
    return Popup::ask(&_pending, {.type = PopupType::Confirm, .text = L::text(isOpenPanel ? "close-scene" : "discard")},
                      [this, task, fromBrowser, onNo](const PopupAnswer& answer) {
                          // The popup is still open while it answers, and the task's reset closes it.
                          if (answer.isYes())
                              callSoon(whileAlive(&_pending, [=, this] { accept(task, fromBrowser, Work::Discard); }));
                          else
                              callSoon(whileAlive(&_pending, onNo));
                      });
}

bool TaskFlow::askAboutWaitingLink(const std::function<void()>& onNo)
{
    const auto waiting = std::exchange(_waitingLink, std::nullopt);
    if (!waiting || !holdsWorkToShow())
        return false;
    // Everything is loaded, so the question can be answered now, over no screen.
    _screens.clear();
    return askToDiscard(waiting->task, waiting->fromBrowser, [onNo] {
        shell().showSpinner();
        onNo();
    });
}

bool TaskFlow::isBounce()
{
    const qint64 now = Clock::now();
    const auto last = std::exchange(_lastInvoke, now);
    return !shell().isIOS() && last && now - *last < BOUNCE_MILLISECONDS;
}

void TaskFlow::accept(const Task& task, bool fromBrowser, Work work)
{
    resetAll(work);
    if (Cookie::GET(Cookie::RECENT_HASH) != task[TASK_HASH]) {
        _chain.forgetPlatformData();
        Catalogues::restartAll();
    }
    Cookie::SET(Cookie::DEF_LANG, task[TASK_LANG], true);
    Cookie::SET(Cookie::RECENT_HASH, task[TASK_HASH], true);
    if (fromBrowser && !User::fromBrowser())
        Cookie::SET(Cookie::FROM_BROWSER, true, true);
    User::setFromBrowser(fromBrowser);

    RememberedTask::remember(task);
    waitBehindSpinner();
    _chain.proceed();
}

void TaskFlow::onBrowserAdmin(const AdminLink& link)
{
    // Any web page can open such a link; only the device's own user may have the work ended or the cache wiped.
    const QString username = QString(link.username).replace('+', ' ');
    if (!RememberedTask::exists() || username != RememberedTask::get(TASK_USERNAME)) {
        Debug::echo("A support link for another user was ignored");
        return;
    }
    resetAll();
    _chain.stop();
    waitBehindSpinner();

    if (link.action == AdminLink::Action::Reset) {
        LocalFile::deleteAll(whileAlive(this, [this](bool) {
            Cookie::forget();
            AppState::getInstance().forget();
            User::setFromBrowser(false);
            start();
        }));
        return;
    }
    const Value report{
        {"username", link.username}, {"cookie", Cookie::dump()}, {"state", AppState::getInstance().dump()}};
    Net::remote("sendDebugData", {{"data", report}}, whileAlive(&_pending, [this](const Value&) { start(); }));
}

void TaskFlow::resumeOrDoTask()
{
    const AppState& resumed = AppState::getInstance();
    if (ScreenMessage::hasMessage())
        _screens.show(SCREEN_MESSAGE);
    else if (!RememberedTask::exists())
        startOver();
    else if (resumed.getType() == AppState::TYPE_COMIC && !resumed.getComicKey().isEmpty())
        _panels.loadComic(resumed.getComicKey());
    else if (resumed.getType() == AppState::TYPE_CHAR && resumed.hasData())
        _panels.loadChar(resumed.getComicKey());
    else
        doTask();
}

void TaskFlow::doTask()
{
    _screens.clear();
    const QString action = RememberedTask::get(TASK_ACTION);
    if (action == MOBILE_ACTION_EDIT_COMIC)
        _panels.loadComic(RememberedTask::get(TASK_KEY));
    else if (action == MOBILE_ACTION_EDIT_CHAR)
        _panels.loadChar(RememberedTask::get(TASK_KEY));
    else
        startOver();
}

void TaskFlow::onDone(bool reloadComic)
{
    leave(reloadComic, Work::Discard);
}

void TaskFlow::onDoneAfterFault()
{
    leave(false, Work::Keep);
}

void TaskFlow::leave(bool reloadComic, Work work)
{
    const QString returnURL = RememberedTask::get(TASK_RETURN_URL);
    if (returnURL == STAY_IN_APP || usesOwnLogin()) {
        startOver(work);
        return;
    }
    // A relative URL lies on the task's server, which the reset forgets.
    const QString page = absoluteURL(reloadComic ? withRelaunchFlag(returnURL) : returnURL);
    shell().hideSpinner();
    resetAll(work);
    if (!returnURL.isEmpty())
        shell().gotoURL(page);
    showHome();
}

void TaskFlow::startOver()
{
    startOver(Work::Keep);
}

void TaskFlow::startOver(Work work)
{
    resetAll(work);
    if (L::textLoaded()) {
        showHome();
        return;
    }
    waitBehindSpinner();
    L::loadText(whileAlive(&_pending, [this] { showHome(); }));
}

void TaskFlow::resetAll(Work work)
{
    _waitingLink.reset();
    closeWork();
    User::getInstance().setLoggedIn(false);
    Cookie::dispose();
    if (work == Work::Keep)
        AppState::getInstance().disposeSavedWork();
    else
        AppState::getInstance().dispose();
    Net::forgetConnection();
}

void TaskFlow::closeWork()
{
    _pending.dropHandlers();
    _chain.abandonTask();
    _panels.reset();
    closePopups();
    Editor::reset();
    Template::reset();
    AssetPool::getInstance().reset();
    // At every end of a task, not only for a new hash, so that no record of the comic outlives the task.
    Comic::getInstance().restart();
    ComicScroller::getInstance().setDirty();
    shell().state().backgroundBusy = false;
}

void TaskFlow::waitBehindSpinner()
{
    _screens.clear();
    shell().showSpinner();
}

void TaskFlow::showHome()
{
    _screens.show(usesOwnLogin() ? SCREEN_LOGIN : SCREEN_INTRO, true);
}

} // namespace korvel
