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

    /// False when another app runs on the folder. The lock of an app that is gone does not count, also where it
    /// cannot be replaced, as on a full disk, and neither does a link in the lock's place.
    bool claim();

    /// Passes the link, which may be empty, to the app that holds the folder.
    bool handOver(const QString& link) const;

    Signal<QString> linkReceived;

private:
    bool replaceLinkedLock();
    bool holdFolder();
    void releaseFolder();
    bool holdAbandonedLock();
    void listen();
    void acceptCaller();

    QString _socketPath;
    QString _folder;
    QString _lockPath;
    QLockFile _lock;
    /// The lock file of an app that is gone, held in its place while a new one cannot be written; -1 when none.
    int _abandonedLock = -1;
    /// The data folder, locked while this app runs on it; -1 when it is not.
    int _folderLock = -1;
    std::unique_ptr<QLocalServer> _server;
};

} // namespace korvel
