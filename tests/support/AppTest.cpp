/*
 * Drives the app by links and touches, on a clock that the test moves by hand. A start brings up
 * the server, then the app, then hands over the link; later taps and links end in `settle`, which
 * moves the clock until requests have stopped. Errors that the app logs gather on the server as
 * `logAppError` calls, and `TearDown` fails the test for those that `takeReports` has not removed.
 * `runAndKill` plays a story in a second process that shares the scratch folder through
 * environment variables, so its files outlive the kill.
 */
#include "support/AppTest.h"

#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "runtime/data/Json.h"
#include "runtime/device/Clock.h"
#include "runtime/device/Device.h"
#include "runtime/device/Random.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>

#include <unistd.h>

#include <csignal>
#include <iostream>

namespace korvel {

namespace {

/// Tells the process of `runAndKill` where the test keeps its files.
constexpr auto FOLDER_VARIABLE = "KORVEL_TEST_FOLDER";
constexpr int FRAME_MS = 17;
// The quiet frames must come in a row, so settling takes at least 4 * 17 = 68 ms of virtual time.
constexpr int QUIET_FRAMES = 4;
constexpr int LONGEST_REDRAW_PAUSE_MS = 3100;
constexpr int LONGEST_LOAD_MS = 20'000;
constexpr int LINK_PAUSE_MS = 1100;

/// A story that went wrong ends with its failures; one that went well is killed as the system kills an app.
[[noreturn]] void dieWithVerdict()
{
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int index = 0; index < result.total_part_count(); ++index)
        std::cerr << result.GetTestPartResult(index);
    // A plain exit code is not the signal that `runAndKill` expects, so the parent's test fails
    // and shows the failures printed here.
    if (result.Failed())
        std::_Exit(EXIT_FAILURE);
    ::kill(::getpid(), SIGKILL);
    // `kill` is not declared as never returning, so this keeps the promise of `[[noreturn]]`.
    std::abort();
}

} // namespace

// In the process of `runAndKill` the variable names the parent's scratch folder, so both work on
// the same files.
AppTest::AppTest() : _folder(qEnvironmentVariable(FOLDER_VARIABLE))
{
    Clock::useVirtualTime();
    Random::seed(1);
    QCoreApplication::setApplicationVersion("1.2.3");
    Device::events().urlOpened.connect(this, [this](const QString& url) { openedURLs.push_back(url); });
}

void AppTest::TearDown()
{
    EXPECT_EQ(takeReports(), std::vector<int>()) << "the app reported errors";
}

TestServer& AppTest::server()
{
    if (!_server)
        _server.emplace(device, _folder.scratchPath());
    return *_server;
}

void AppTest::launch(const QString& comicKey)
{
    launchWith(server().link(comicKey));
}

void AppTest::launchWith(const QString& link)
{
    start(link);
    settle();
}

void AppTest::start(const QString& link)
{
    // With an empty link nothing has asked for the server yet, so it is brought up here before the
    // app is built.
    server();
    _app.emplace();
    if (!link.isEmpty())
        Device::events().invoked.dispatch(link);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window::current()->nativeWindow()));
}

void AppTest::invoke(const QString& link)
{
    Clock::advance(LINK_PAUSE_MS);
    Device::events().invoked.dispatch(link);
    settle();
}

void AppTest::settle()
{
    // The deadline is in virtual time: 20,000 ms are about 1,176 frames, however fast they run.
    const qint64 deadline = Clock::now() + LONGEST_LOAD_MS;
    for (int quiet = 0; quiet < QUIET_FRAMES; ++quiet) {
        const auto requestsBefore = server().requests().size();
        Clock::advance(FRAME_MS);
        waitForNetwork();
        // The loop's increment turns -1 into 0, so the count of quiet frames begins again.
        if (server().requests().size() != requestsBefore || screen() == SCREEN_LOADING)
            quiet = -1;
        // A failed assertion leaves only this function; the caller still runs its next line.
        ASSERT_LT(Clock::now(), deadline) << "the app never came to rest";
    }
}

void AppTest::pause()
{
    settle();
    Clock::advance(LONGEST_REDRAW_PAUSE_MS);
    // A redraw after the pause can bring new requests, so it has to settle again.
    settle();
}

void AppTest::tap(const QString& button)
{
    Fingers::tapButton(button);
    settle();
}

bool AppTest::tapIfShown(const QString& button)
{
    if (!Find::button(button))
        return false;
    tap(button);
    return true;
}

QPointF AppTest::centerOfPanel(int index)
{
    return Fingers::centerOf(*Comic::getInstance().getPanels().at(index));
}

void AppTest::carryPanel(int index, QPointF to)
{
    // Two fingers this far apart, held this long, lift a panel.
    constexpr QPointF half{30, 0};
    constexpr int holdMs = 550;
    const QPointF start = centerOfPanel(index);
    // From a centre of (200, 300) the fingers land at (170, 300) and (230, 300), and they keep
    // that distance all the way.
    Fingers::press(start - half, 0);
    Fingers::press(start + half, 1);
    Clock::advance(holdMs);
    Fingers::slideFingers({{0, to - half}, {1, to + half}});
    Clock::advance(holdMs);
    Fingers::releaseAll();
    pause();
}

void AppTest::tapPanel(int index)
{
    Fingers::tap(*Comic::getInstance().getPanels().at(index));
    settle();
}

void AppTest::openPanel(int index)
{
    launch();
    tapPanel(index);
    ASSERT_EQ(screen(), SCREEN_EDIT);
}

std::vector<int> AppTest::takeReports()
{
    std::vector<int> ids;
    for (const Value& report : server().calls("logAppError"))
        ids.push_back(report["errorID"].toInt());
    // Forgetting the calls makes the next take return new errors only, and keeps `TearDown` from
    // failing over these.
    server().forgetCalls("logAppError");
    return ids;
}

void AppTest::runAndKill(const std::function<void()>& story)
{
    // This style runs the test binary again and replays the test up to `EXPECT_EXIT`, so the
    // variables must be set before that and the fixture's constructor reads them anew.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    qputenv(FOLDER_VARIABLE, QFile::encodeName(_folder.scratchPath()));
    qputenv("TMPDIR", QFile::encodeName(_folder.scratchPath()));
    const auto runStory = [&] {
        story();
        // The kill skips the framework's own tear-down, so errors the story left untaken are
        // checked here, before the verdict.
        TearDown();
        dieWithVerdict();
    };
    EXPECT_EXIT(runStory(), testing::KilledBySignal(SIGKILL), "");
}

namespace {

QString seenFile()
{
    // The story's process has the test's scratch folder as its temporary folder too.
    return QDir::tempPath() + "/seen.json";
}

} // namespace

void AppTest::keepWhatTheStorySaw(const Value& seen)
{
    QFile file(seenFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.write(Json::encode(seen)) > 0);
}

Value AppTest::whatTheStorySaw()
{
    QFile file(seenFile());
    // A missing file and one that does not decode both give a null value.
    return file.open(QIODevice::ReadOnly) ? Json::decode(file.readAll()).value_or(nullptr) : Value(nullptr);
}

void AppTest::limitToOnePanel()
{
    server().amendReplies("loadData", [](Value& reply) { reply.set("maxPanels", 1).set("maxRowsFixed", true); });
}

} // namespace korvel
