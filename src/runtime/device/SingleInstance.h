#pragma once

#include "runtime/base/Signal.h"

#include <QLockFile>
#include <QString>

#include <memory>

class QLocalServer;

namespace korvel {

/// Keeps to one running app for each data folder. A later start hands its link to the first over a local socket that
/// only this user can open.
class SingleInstance {
public:
    explicit SingleInstance(const QString& dataFolder);
    ~SingleInstance();

    /// False when another app runs on the folder.
    bool claim();

    /// Passes the link, which may be empty, to the app that holds the folder.
    bool handOver(const QString& link) const;

    Signal<QString> linkReceived;

private:
    void acceptCaller();

    QString _socketPath;
    QLockFile _lock;
    std::unique_ptr<QLocalServer> _server;
};

} // namespace korvel
