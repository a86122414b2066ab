#include "runtime/device/Device.h"

#include "runtime/device/Files.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>

namespace korvel::Device {

namespace {

// A desktop stands in for a tablet: at this density the UI is drawn at its natural size.
constexpr QSize DESKTOP_WINDOW_SIZE{1200, 800};
constexpr double DESKTOP_DPI = 132;

struct State {
    LaunchOptions options;
    std::optional<QSize> screenSize;
};

State& state()
{
    static State instance;
    return instance;
}

const QScreen* primaryScreen()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

bool isHeadless()
{
    return !primaryScreen() || QGuiApplication::platformName() == "offscreen";
}

double pixelRatio()
{
    return isHeadless() ? 1 : primaryScreen()->devicePixelRatio();
}

QSize desktopWindowSize()
{
    if (isHeadless())
        return DESKTOP_WINDOW_SIZE;
    return DESKTOP_WINDOW_SIZE.boundedTo(primaryScreen()->availableSize()) * pixelRatio();
}

} // namespace

DeviceEvents& events()
{
    static DeviceEvents instance;
    return instance;
}

const LaunchOptions& options()
{
    return state().options;
}

void configure(const LaunchOptions& options)
{
    state() = {options, options.screen};
}

bool isIOS()
{
    return options().isIOS;
}

QString osDescription()
{
    return QSysInfo::prettyProductName();
}

QString language()
{
    const QString code = QLocale::system().name().section('_', 0, 0);
    return code.size() == 2 ? code : "en";
}

QSize screenSize()
{
    return state().screenSize ? *state().screenSize : desktopWindowSize();
}

QSize visibleScreenSize()
{
    return screenSize();
}

void setScreenSize(QSize size)
{
    state().screenSize = size;
}

double dpi()
{
    return options().dpi.value_or(DESKTOP_DPI * pixelRatio());
}

QString storageDirectory()
{
    QString path = options().dataDir;
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/korvel";
    // Once for each folder: it holds the user's work and secrets, whatever an older version or the umask left it open
    // to.
    static QString tightened;
    if ((path != tightened || !QFileInfo(path).isDir()) && Files::makeFolder(path) &&
        QFile::setPermissions(path, Files::OWNER_ONLY_FOLDER))
        tightened = path;
    return path;
}

bool openURL(const QString& url)
{
    // Every other scheme would let whoever wrote the link pick a local file or the program that handles it.
    const QUrl parsed(url);
    if (!parsed.isValid() || parsed.host().isEmpty() || (parsed.scheme() != "http" && parsed.scheme() != "https"))
        return false;
    events().urlOpened.dispatch(url);
    return isHeadless() || QDesktopServices::openUrl(parsed);
}

} // namespace korvel::Device
