#pragma once

#include "core/Task.h"
#include "runtime/device/LaunchOptions.h"
#include "server/DemoServer.h"

#include <QTemporaryDir>

namespace korvel {

/// A folder that lasts as long as what derives from it.
class ScratchFolder {
public:
    /// Given a path, it uses that folder and leaves it in place.
    explicit ScratchFolder(const QString& path = {}) : _path(path.isEmpty() ? _own.emplace().path() : path) {}

    const QString& scratchPath() const { return _path; }

private:
    std::optional<QTemporaryDir> _own;
    QString _path;
};

/// The demo server on a fresh data folder, started and recording. The device is pointed at it and given fresh storage.
class TestServer : private ScratchFolder, public demo::DemoServer {
public:
    /// With a `folder`, server and device go on with what an earlier TestServer left there.
    explicit TestServer(LaunchOptions device = {}, const QString& folder = {});

    /// What the link to a comic carries, for a FakeShell.
    Task task(const QString& comicKey = demo::SAMPLE_COMIC);
};

} // namespace korvel
