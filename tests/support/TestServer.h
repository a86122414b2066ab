#pragma once

#include "core/Task.h"
#include "runtime/device/LaunchOptions.h"
#include "server/DemoServer.h"

#include <QTemporaryDir>

namespace korvel {

/// A folder that lasts as long as what derives from it.
struct ScratchFolder {
    QTemporaryDir scratch;
};

/// The demo server on a fresh data folder, started and recording. The device is pointed at it and given fresh storage.
class TestServer : private ScratchFolder, public demo::DemoServer {
public:
    explicit TestServer(LaunchOptions device = {});

    /// What the link to a comic carries, for a FakeShell.
    Task task(const QString& comicKey = demo::SAMPLE_COMIC);
};

} // namespace korvel
