/*
 * Starts a recording demo server in a scratch folder, configures the device from what the server
 * reports, and builds the task that opens one of its comics.
 */
#include "support/TestServer.h"

#include "runtime/device/Device.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace korvel {

// ScratchFolder is the first base, so its path exists when the arguments for DemoServer are worked
// out.
TestServer::TestServer(LaunchOptions device, const QString& folder)
    : ScratchFolder(folder),
      DemoServer(QCoreApplication::applicationDirPath() + "/demo-content", scratchPath() + "/server")
{
    EXPECT_TRUE(start());
    // Recording begins before the device is configured.
    record();
    device.defaultHost = host();
    device.caFile = certificatePath();
    device.dataDir = scratchPath() + "/app";
    Device::configure(device);
}

Task TestServer::task(const QString& comicKey)
{
    Task task;
    task[TASK_LANG] = "en";
    task[TASK_ACTION] = comicKey == demo::CHARACTER_TASK ? MOBILE_ACTION_EDIT_CHAR : MOBILE_ACTION_EDIT_COMIC;
    task[TASK_KEY] = comicKey;
    task[TASK_USERNAME] = site().username;
    task[TASK_AUTH] = store().work()["authCode"].toString();
    return task;
}

} // namespace korvel
