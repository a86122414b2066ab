/*
 * Takes the process from its command line to the running event loop, and turns what the system and
 * other launches report into Device events. start() parses the arguments, checks for a display,
 * configures the Device, creates the Qt application and claims the data folder, and stops with an
 * exit code where a step ends the launch. Links that arrive before run() wait in `firstLink`;
 * after that they are dispatched directly.
 */
#include "runtime/device/Application.h"

#include "runtime/device/Device.h"
#include "runtime/device/EventLoop.h"
#include "runtime/device/SingleInstance.h"
#include "runtime/device/Vault.h"

#include <QApplication>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace korvel {

namespace {

constexpr int EXIT_USAGE = 2;

/// Turns an exception that escapes an event handler into a report, so that the app goes on.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            Device::events().failed.dispatch({UncaughtError::EXCEPTION, QString::fromUtf8(error.what())});
        } catch (...) {
            Device::events().failed.dispatch({});
        }
        // Reports the event as handled, although its handler was cut short by the exception.
        return true;
    }
};

int finish(int exitCode, const QString& message)
{
    // Help and version text goes to stdout, where it can be piped; errors go to stderr. The code
    // is passed through so that callers can return the call itself.
    std::fprintf(exitCode == EXIT_SUCCESS ? stdout : stderr, "%s\n", qPrintable(message.trimmed()));
    return exitCode;
}

CommandLine readCommandLine(int argc, char** argv)
{
    // Help and version must not need a display, which the full application insists on.
    const QCoreApplication console(argc, argv);
    // arguments() needs a living application object. `console` is gone on return, as it must be
    // before start() creates the full one: Qt allows only one at a time.
    return CommandLine::parse(QCoreApplication::arguments());
}

bool hasDisplay()
{
    // QT_QPA_PLATFORM counts too, because a platform such as "offscreen" needs no display server.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void bringToFront()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible()) {
            window->raise();
            window->requestActivate();
        }
    }
}

void invoke(const QString& link)
{
    if (!link.isEmpty())
        Device::events().invoked.dispatch(link);
}

} // namespace

struct Application::State : Lifetime {
    State(int& count, char** values) : argc(count), argv(values) {}

    void onStateChanged(Qt::ApplicationState state)
    {
        // A desktop window that has merely lost the focus is still in view and must go on drawing.
        const bool hidden = state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
        // Dispatches only when visibility changes: going from hidden to suspended sends nothing
        // more, and neither does the first activation, as `isHidden` starts out false.
        if (hidden != std::exchange(isHidden, hidden))
            (hidden ? Device::events().deactivated : Device::events().activated).dispatch();
    }

    // A reference, because QApplication keeps one to the count and needs it valid for as long as
    // it lives.
    int& argc;
    char** argv;
    std::unique_ptr<GuardedApplication> qt;
    std::unique_ptr<SingleInstance> instance;
    bool isHidden = false;
    bool isRunning = false;
    /// The newest link that came before anybody listened.
    QString firstLink;
};

Application::Application(int& argc, char** argv, const QString& name, const QString& version)
    : _state(std::make_unique<State>(argc, argv))
{
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(version);
    QGuiApplication::setDesktopFileName(name.toLower());
}

// Defined here, where State is complete; the unique_ptr could not delete it from the header.
Application::~Application() = default;

std::optional<int> Application::start()
{
    const QString name = QCoreApplication::applicationName();
    const CommandLine commandLine = readCommandLine(_state->argc, _state->argv);
    switch (commandLine.request) {
    case CommandLine::Request::Help: return finish(EXIT_SUCCESS, commandLine.message);
    case CommandLine::Request::Version:
        return finish(EXIT_SUCCESS, name + ' ' + QCoreApplication::applicationVersion());
    case CommandLine::Request::Invalid: return finish(EXIT_USAGE, commandLine.message + " See --help.");
    case CommandLine::Request::Run: break;
    }
    // Checked first because QApplication aborts the process when it cannot reach a display, which
    // would leave no exit code to return.
    if (!hasDisplay())
        return finish(EXIT_FAILURE, name + " needs a display, but neither DISPLAY nor WAYLAND_DISPLAY is set.");

    Device::configure(commandLine.options);
    _state->qt = std::make_unique<GuardedApplication>(_state->argc, _state->argv);
    return claimDataFolder();
}

std::optional<int> Application::claimDataFolder()
{
    _state->firstLink = Device::options().link;
    _state->instance = std::make_unique<SingleInstance>(Device::storageDirectory());
    if (!_state->instance->claim()) {
        // A folder that is already claimed is a success if its owner takes the link, and an error
        // only if it does not.
        if (_state->instance->handOver(_state->firstLink))
            return EXIT_SUCCESS;
        return finish(EXIT_FAILURE, "Another app is running on this data folder and does not answer.");
    }
    _state->instance->linkReceived.connect(_state.get(), [this](const QString& link) { onLink(link); });
    Vault::useSystemKeyStore();
    return std::nullopt;
}

void Application::onLink(const QString& link)
{
    // A launch without a link still brings the windows to the front, as invoke() ignores the empty
    // text. Before run(), an empty link leaves an earlier one in place.
    if (_state->isRunning) {
        bringToFront();
        invoke(link);
    } else if (!link.isEmpty()) {
        _state->firstLink = link;
    }
}

int Application::run()
{
    QObject::connect(_state->qt.get(), &QGuiApplication::applicationStateChanged,
                     [this](Qt::ApplicationState state) { _state->onStateChanged(state); });
    _state->isRunning = true;
    // The link is captured by value. From here on `firstLink` is no longer read, since onLink()
    // dispatches by itself once `isRunning` is set.
    callSoon([link = _state->firstLink] { invoke(link); });
    return QApplication::exec();
}

} // namespace korvel
