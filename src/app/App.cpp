/*
 * Runs the app's window and passes what happens to it on to `Main`. Opening sets the scale,
 * creates the window with the spinner and the splash on its overlay, and starts `Main` once the
 * signals are connected. Scaling and resizing both write the facts that `screen()` gives out.
 * Links from outside are unescaped, parsed and handed to `Main`.
 */
#include "app/App.h"

#include "app/Link.h"
#include "app/Main.h"
#include "app/Spinner.h"
#include "app/UiScale.h"
#include "editor/Editor.h"
#include "io/Net.h"
#include "runtime/device/Clock.h"
#include "runtime/device/Device.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "ui/Pictures.h"
#include "ui/UI.h"
#include "utils/Environment.h"

#include <QCoreApplication>

namespace korvel {

namespace {

constexpr int FRAME_RATE_FULL = 60;
constexpr int FRAME_RATE_INACTIVE = 1;
/// Both sides of the screen must exceed it for the large splash.
constexpr int SMALL_SPLASH_SIZE = 600;

/// The part of the window that no system bar covers.
QSize usableSize(QSize window)
{
    const QSize visible(Environment::getScreenWidth(), Environment::getScreenHeight());
    // The two sizes may be reported for different orientations. A window of 800x1200 with a
    // visible area of 1150x800 counts as turned, so the area is transposed and the result is
    // 800x1150.
    const bool isTurned = (window.width() > window.height()) != (visible.width() > visible.height());
    return window.boundedTo(isTurned ? visible.transposed() : visible);
}

} // namespace

App::App() = default;
App::~App() = default;

void App::open()
{
    setScale();
    _window = std::make_unique<Window>("Korvel", Device::screenSize());
    _spinner = _window->overlay().addNew<Spinner>();
    showSplash();
    stage().addChild(Main::getShared());
    // Called by hand, like the activation below, because the signals are connected only
    // afterwards.
    onResize();
    setActive(true);

    _window->resized.connect(this, [this] { onResize(); });
    _window->contextCreated.connect(this, [] { Main::getInstance().onRestore(); });
    Device::events().activated.connect(this, [this] { setActive(true); });
    Device::events().deactivated.connect(this, [this] { setActive(false); });
    // Comes last, when the window, the spinner and the handlers that `Main` may need are in place.
    Main::getInstance().start();
}

void App::close()
{
    // The handlers go first: a resize or an activation that arrived after the reset would use a
    // null window.
    dropHandlers();
    _spinner->show(false);
    _window.reset();
}

bool App::isIOS()
{
    return Device::isIOS();
}

QString App::getVersion()
{
    return QCoreApplication::applicationVersion();
}

void App::onInvoke(const QString& link)
{
    const QString plain = unescapeLink(link);
    // The admin form is tried first, and whatever does not fit it is tried as a task link.
    if (const auto admin = AdminLink::parse(plain))
        Main::getInstance().onBrowserAdmin(*admin);
    else
        parseLink(plain);
}

bool App::parseLink(const QString& link, bool fromBrowser)
{
    const auto parsed = TaskLink::parse(link);
    if (!parsed)
        return false;
    Main::getInstance().onBrowserAction(*parsed, fromBrowser);
    return true;
}

void App::setScale()
{
    const auto [scale, textScale, facts] = UiScale::forScreen(Device::screenSize(), Device::dpi(), _highResUI);
    UI::setScale(scale, textScale);
    // Replaces all the facts, stage size and orientation included, so both callers run `onResize`
    // afterwards to fill those in again.
    _screen = facts;
}

void App::requestHighResUI()
{
    // The editor and its menu are built once, for the scale of that moment.
    if (!_screen.isSmallScreen || Editor::hasInstance())
        return;
    _highResUI = true;
    setScale();
    onResize();
    // Loads the interface again for the new scale. `LoadingChain` hears when that is complete, and
    // does not start over if it is already past its gate.
    UI::getInstance().init();
}

void App::showSplash()
{
    if (isIOS())
        return;
    const QSize screen = Device::screenSize();
    // A 1024x600 screen gets the small splash, since 600 does not exceed the limit.
    const bool isLarge = screen.width() > SMALL_SPLASH_SIZE && screen.height() > SMALL_SPLASH_SIZE;
    _splashImage = _window->overlay().addNew<Image>(
        Texture::fromImage(isLarge ? Pictures::largeSplash() : Pictures::smallSplash()));
}

void App::hideSplash()
{
    // The member is cleared before the image is removed, so a second call does nothing and
    // `showSpinner` works from here on.
    if (const auto splash = std::exchange(_splashImage, nullptr))
        splash->removeFromParent();
}

void App::showSpinner(bool doShow)
{
    // A request made under the splash is dropped, not kept for later.
    if (_splashImage)
        return;
    _spinner->show(doShow);
    Main::getInstance().setTouchable(!doShow);
}

bool App::spinnerVisible() const
{
    return _spinner->isVisible();
}

void App::onResize()
{
    const QSize size = usableSize(_window->size());
    _screen.stageWidth = size.width();
    _screen.stageHeight = size.height();
    _screen.isLandscape = size.width() > size.height();
    if (_splashImage) {
        _splashImage->setPosition(std::round((size.width() - _splashImage->width()) / 2),
                                  std::round((size.height() - _splashImage->height()) / 2));
    }
    // Comes last, so that `screen()` already gives the new sizes when `Main` handles the change.
    Main::getInstance().onResize();
}

void App::setActive(bool isActive)
{
    if (isActive)
        _window->start();
    else
        _window->stop();
    Clock::setFrameRate(isActive ? FRAME_RATE_FULL : FRAME_RATE_INACTIVE);
}

void App::logError(int errorID, const QString& errorText)
{
    // The count is compared before it is raised: a limit of 3 lets four reports through, and the
    // initial 0 lets one through before the server has set a limit.
    if (_errorsSent > _maxErrorsSent)
        return;
    ++_errorsSent;
    Net::remote(
        "logAppError",
        {{"errorID", errorID}, {"appVersion", getVersion()}, {"errorText", errorText}, {"stackTrace", nullptr}});
}

} // namespace korvel
