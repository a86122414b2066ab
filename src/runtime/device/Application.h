#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace korvel {

/// The process as the operating system sees it: command line, single instance, activation and the event loop.
/// It feeds Device::events().
///
///     Application application(argc, argv, "Korvel", version);
///     if (const auto exitCode = application.start())
///         return *exitCode;
///     Entry entry;
///     return application.run();
class Application {
public:
    Application(int& argc, char** argv, const QString& name, const QString& version);
    ~Application();

    /// Reads the command line and configures the Device. Gives an exit code when there is nothing left to do: after
    /// --help, --version or a wrong argument, without a display, or when a running app has taken the link over.
    std::optional<int> start();

    /// Delivers the link of the command line, if any, and runs until the last window closes.
    int run();

private:
    struct State;

    std::optional<int> claimDataFolder();
    void onLink(const QString& link);

    std::unique_ptr<State> _state;
};

} // namespace korvel
