#pragma once

#include "app/KorvelMobile.h"
#include "core/Shell.h"
#include "runtime/data/Value.h"
#include "support/Find.h"
#include "support/Fingers.h"
#include "support/TestData.h"
#include "support/TestServer.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace korvel {

/// The whole app, on virtual time, against the demo server. A test fails if the app reports an error that the test did
/// not take with `takeReports`.
class AppTest : public testing::Test, public Lifetime {
protected:
    using Fault = demo::DemoServer::Fault;

    AppTest();
    void TearDown() override;

    /// Starts on first use.
    TestServer& server();

    /// Starts the app with the link to one of the server's comics, and lets it settle.
    void launch(const QString& comicKey = demo::SAMPLE_COMIC);
    /// The same with any link, or none.
    void launchWith(const QString& link);
    /// Only starts it.
    void start(const QString& link);
    /// Hands the running app a link, well after the last one, and lets it settle.
    void invoke(const QString& link);

    /// Lets time pass until nothing is being loaded any more.
    void settle();
    /// Lets the pause pass after which the editor redraws, and settles.
    void pause();

    /// Taps a button by its name or label, and settles.
    void tap(const QString& button);
    /// Taps a button, as tap() does, when one with that name or label is shown. Whether it was.
    bool tapIfShown(const QString& button);
    /// Taps a panel of the grid, and settles. The index after the last is the add-panel placeholder.
    void tapPanel(int index);
    /// The middle of a panel of the grid.
    static QPointF centerOfPanel(int index);
    /// Holds a panel of the grid with two fingers until it lifts, carries it to `to`, holds it there, puts it down
    /// and lets the pause pass.
    void carryPanel(int index, QPointF to);
    /// Launches the app and opens a panel of the sample comic.
    void openPanel(int index = 0);

    QString screen() const { return shell().getActiveScreenID(); }
    /// The ids of the errors that the app has reported to the server since the last call.
    std::vector<int> takeReports();

    /// Runs `story` in a process of its own, which is then killed. The test goes on with the files that it left, on the
    /// device and on the server. Call it before anything else that starts the app or the server.
    void runAndKill(const std::function<void()>& story);
    /// What the story of `runAndKill` saw, kept for the test that goes on after the kill, and read back there.
    static void keepWhatTheStorySaw(const Value& seen);
    static Value whatTheStorySaw();
    /// Makes the comic one of a single fixed panel, from its next load.
    void limitToOnePanel();

    /// Set these before the server starts.
    LaunchOptions device{.screen = QSize(1024, 768), .dpi = 132};
    std::vector<QString> openedURLs;

private:
    ScratchFolder _folder;
    std::optional<TestServer> _server;
    std::optional<KorvelMobile> _app;
};

} // namespace korvel
