#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvel {

/// The settings the app was started with.
struct LaunchOptions {
    /// The server asked when the task names none that is trusted. May carry a port.
    QString defaultHost = "www.korvel.example";
    QString trustedDomain = "korvel.example";
    /// A PEM file with one more trusted certificate.
    QString caFile;
    /// The private storage folder; empty for the system's usual place.
    QString dataDir;
    bool isIOS = false;
    /// In device pixels; chosen to suit the desktop when absent.
    std::optional<QSize> screen;
    std::optional<double> dpi;
    QString link;
};

/// What a command line asks for.
struct CommandLine {
    enum class Request { Run, Help, Version, Invalid };

    /// The first argument is the program's name.
    static CommandLine parse(const QStringList& arguments);

    Request request = Request::Run;
    LaunchOptions options;
    /// The help text, or what is wrong with the arguments.
    QString message;
};

} // namespace korvel
