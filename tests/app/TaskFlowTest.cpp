/*
 * Runs the whole app against a test server and follows tasks from the link that brings them to the
 * return to the browser. Tests start the app, hand it further links, and then look at the screen,
 * the popup, the files on the device and the calls the server received. Where a moment in the
 * middle of loading matters, they use start and move the test clock themselves, as launch would
 * run past it. runAndKill plays an earlier session, whose files the next start finds.
 */
#include "app/Main.h"
#include "comics/Comic.h"
#include "editor/Editor.h"
#include "editor/surface/PanelLayers.h"
#include "io/AppState.h"
#include "io/Cookie.h"
#include "io/LocalFile.h"
#include "lang/L.h"
#include "runtime/data/Json.h"
#include "runtime/device/Clock.h"
#include "runtime/device/Device.h"
#include "runtime/display/Image.h"
#include "support/AppTest.h"
#include "support/Wait.h"
#include "ui/Popup.h"

#include <QDirIterator>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace korvel {

using testing::ElementsAre;
using testing::IsEmpty;

class TaskFlowTest : public AppTest {
protected:
    /// The sample comic's link with one query value replaced.
    QString linkWith(const QString& name, const QString& value)
    {
        // The pattern needs a leading "&", so it cannot replace u, which follows the "?". The old
        // value ends at the next "&" or at the end of the link.
        return server()
            .link(demo::SAMPLE_COMIC)
            .replace(QRegularExpression('&' + name + "=[^&]*"), '&' + name + '=' + value);
    }

    // The batch numbers of the loadData calls in the order they were made. Batch 1 is left out
    // when a task comes with a known hash; batch 2 is loaded for each task.
    std::vector<int> batches()
    {
        std::vector<int> numbers;
        for (const Value& call : server().calls("loadData"))
            numbers.push_back(call["batch"].toInt());
        return numbers;
    }

    void done()
    {
        pause();
        tap(L::text("done"));
    }
};

TEST_F(TaskFlowTest, ALinkLeadsThroughTheLoadingScreenToTheComicAndDoneBackToTheBrowser)
{
    start(server().link(demo::SAMPLE_COMIC));
    EXPECT_TRUE(waitUntil([&] {
        // Moves the clock in single milliseconds, so that the passing loading screen is not
        // skipped.
        Clock::advance(1);
        return screen() == SCREEN_LOADING;
    }));
    settle();
    EXPECT_EQ(screen(), SCREEN_COMIC);
    EXPECT_FALSE(shell().spinnerVisible());
    EXPECT_THAT(batches(), ElementsAre(1, 2));

    done();
    EXPECT_THAT(openedURLs, ElementsAre(server().site().baseURL + "comic/sample01"));
    EXPECT_EQ(screen(), SCREEN_INTRO);
    // A task left in the cookie would be taken up again at the next start.
    EXPECT_FALSE(Cookie::exists(Cookie::TASK));
}

TEST_F(TaskFlowTest, ASecondStartGoesOnWithTheTaskAndDownloadsOnlyPanelImages)
{
    runAndKill([&] { launch(); });
    // Starts without a link, so the task has to come from what the first session stored.
    launchWith({});
    EXPECT_EQ(screen(), SCREEN_COMIC);
    EXPECT_THAT(server().downloads().filter("files/"), IsEmpty());
    EXPECT_THAT(server().calls("loadText"), IsEmpty());
}

TEST_F(TaskFlowTest, TheAuthCodeIsInNoFileInTheClear)
{
    // An open panel makes sure that there is task and panel state on the device to search.
    openPanel();
    const QByteArray code = server().task()[TASK_AUTH].toLatin1();
    for (QDirIterator files(Device::storageDirectory(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        EXPECT_FALSE(file.open(QIODevice::ReadOnly) && file.readAll().contains(code)) << file.fileName().toStdString();
    }
}

TEST_F(TaskFlowTest, NoLogAndNoErrorReportHoldsTheAuthCodeOrThePassword)
{
    device.isIOS = true;
    // Static because a message handler is a plain function pointer, and only a lambda without
    // captures converts to one.
    static QStringList messages;
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { messages.append(message); });
    QLoggingCategory::setFilterRules("korvel.debug=true");
    const QString password = "Tr0ub4dor&3";
    const QString code = server().task()[TASK_AUTH];

    launchWith({});
    Fingers::tap(*Find::named("username"));
    Fingers::type(server().site().username + '\n' + password);
    // The first reply refuses the login and brings up a popup to close; the second carries the
    // link that starts the task.
    for (const Value& reply : {Value{{"responseComplete", true}, {"error", "Wrong password"}},
                               Value{{"responseComplete", true}, {"link", server().link(demo::SAMPLE_COMIC)}}}) {
        server().answerNext("login", reply);
        tap(L::text("login").toUpper());
        if (Popup::isVisible())
            tap("okay");
    }
    ASSERT_EQ(screen(), SCREEN_COMIC);
    // A failed call and then an error event give both the trace log and the error reports
    // something to write.
    server().failNext("loadScene", Fault::Nonsense);
    tapPanel(0);
    ASSERT_EQ(screen(), SCREEN_ERROR);
    Device::events().failed.dispatch({5, "Oops"});
    settle();
    takeReports();

    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules({});
    // Without this check the test would also pass if the handler had received nothing at all.
    EXPECT_FALSE(messages.filter("Remote call failed").isEmpty()) << "the trace log was not heard";
    for (const QString& secret : {code, password}) {
        EXPECT_THAT(messages.filter(secret), IsEmpty());
        for (const Value& report : server().calls("logAppError"))
            EXPECT_FALSE(Json::encode(report).contains(secret.toUtf8()));
    }
}

TEST_F(TaskFlowTest, OnlyANewHashReloadsThePlatformDataAndLogsInAgain)
{
    launch();
    done();
    // From here on batches() leaves out the first launch, so the same link must add just batch 2.
    server().forgetRequests();
    invoke(server().link(demo::SAMPLE_COMIC));
    EXPECT_THAT(batches(), ElementsAre(2));
    tapPanel(0);
    ASSERT_EQ(screen(), SCREEN_EDIT);
    tap("more-main");
    // The white button is the sign of a lost login: it must be absent while the hash is unchanged
    // and appears after the new one.
    EXPECT_FALSE(Find::button("duplicate-white")) << "the reset logged the user out";
    Editor::getInstance().doCloseNoSave();
    settle();

    invoke(linkWith("p", "another"));
    // The list goes on from the 2 of the earlier link; the new hash adds 1 and 2.
    EXPECT_THAT(batches(), ElementsAre(2, 1, 2));
    tapPanel(0);
    ASSERT_EQ(screen(), SCREEN_EDIT);
    tap("more-main");
    EXPECT_TRUE(Find::button("duplicate-white"));
}

TEST_F(TaskFlowTest, ABurstOfLinksIsDroppedForAsLongAsItLasts)
{
    launch();
    invoke(server().link(demo::SAMPLE_COMIC));
    // The links come 900 ms apart, the last one 1800 ms after the first. It is still dropped, so a
    // dropped link must prolong the wait; a fixed span of about a second from the accepted link
    // would let it through.
    for (int repeat = 0; repeat < 3; ++repeat) {
        Device::events().invoked.dispatch(server().link(demo::TEMPLATE_COMIC));
        Clock::advance(900);
    }
    settle();
    EXPECT_EQ(Comic::getInstance().getKey(), demo::SAMPLE_COMIC);
}

TEST_F(TaskFlowTest, LinksThatAskForNothingNewLeaveTheOpenPanelAlone)
{
    openPanel();
    server().forgetRequests();
    // The first link names the comic that is already open, the second lacks an action word and the
    // third has no known form. None may cause even a single request.
    invoke(server().link(demo::SAMPLE_COMIC));
    invoke("korvel://u=demo");
    invoke("korvel://nonsense");
    EXPECT_EQ(screen(), SCREEN_EDIT);
    EXPECT_FALSE(shell().spinnerVisible());
    EXPECT_THAT(server().requests(), IsEmpty());
}

TEST_F(TaskFlowTest, AFailedStepEndsOnTheErrorScreenAndTheNextLinkRepeatsIt)
{
    server().failNext("initTabletApp", Fault::Refuse);
    launch();
    for (const char* step : {"loadData", "colors-0", "library-", "props-0", "codeless", ".swf.json"}) {
        // Looks at the outcome of the previous round before the next fault is set up. Each link
        // therefore has to get past the step that failed last and then fails at the named one.
        ASSERT_EQ(screen(), SCREEN_ERROR) << "before " << step;
        EXPECT_FALSE(shell().spinnerVisible());
        server().failNext(step, Fault::Nonsense);
        invoke(server().link(demo::SAMPLE_COMIC));
    }
    // An answer without data has to count as a failure too.
    server().answerNext("loadData", nullptr);
    invoke(server().link(demo::SAMPLE_COMIC));
    ASSERT_EQ(screen(), SCREEN_ERROR);

    // With no fault left, one more link must be enough to recover fully.
    invoke(server().link(demo::SAMPLE_COMIC));
    tapPanel(0);
    EXPECT_EQ(screen(), SCREEN_EDIT);
}

TEST_F(TaskFlowTest, ASilentServerEndsOnTheErrorScreen)
{
    server().failNext("loadData", Fault::Stall);
    start(server().link(demo::SAMPLE_COMIC));
    ASSERT_TRUE(waitUntil([&] {
        Clock::advance(1);
        // The call has reached the server but gets no reply, so the app is now waiting.
        return !server().calls("loadData").empty();
    }));
    EXPECT_TRUE(shell().spinnerVisible());
    // Takes the call past its time limit; as this is the test clock, nobody waits for 31 real
    // seconds.
    Clock::advance(31'000);
    settle();
    EXPECT_EQ(screen(), SCREEN_ERROR);
    tap(L::text("app-recover"));
    EXPECT_EQ(screen(), SCREEN_INTRO);
    EXPECT_EQ(openedURLs.size(), 1);
}

TEST_F(TaskFlowTest, TheSplashStaysUntilTheServerAnswersAndKeepsTheSpinnerBack)
{
    device = {.screen = QSize(601, 601), .dpi = 132};
    server().failNext("initTabletApp", Fault::Stall);
    start(server().link(demo::SAMPLE_COMIC));
    Clock::advance(1000);
    const auto splash = Find::one<Image>(Window::current()->overlay());
    ASSERT_TRUE(splash);
    // Centring 600 in 601 leaves 0.5 on each side, and the expected corner at 1 means that this is
    // rounded up to a whole pixel.
    EXPECT_EQ(splash->bounds(), QRectF(1, 1, 600, 600));
    EXPECT_FALSE(shell().spinnerVisible());
    EXPECT_TRUE(Main::getInstance().isTouchable());

    Clock::advance(31'000);
    settle();
    EXPECT_EQ(screen(), SCREEN_ERROR);
    // The splash must also go away when the start fails, or it would cover the error screen.
    EXPECT_FALSE(Find::one<Image>(Window::current()->overlay()));
}

TEST_F(TaskFlowTest, ATaskThatArrivesDuringTheAssetLoadWaitsForTheSkins)
{
    server().failNext("codeless", Fault::Stall);
    start(server().link(demo::SAMPLE_COMIC));
    ASSERT_TRUE(waitUntil([&] {
        Clock::advance(1);
        return !server().downloads().filter("codeless").empty();
    }));
    // Leaves enough time after the first link for the second not to be dropped as part of a burst.
    Clock::advance(2000);
    Device::events().invoked.dispatch(server().link(demo::CHARACTER_TASK));
    // The stalled download still holds up the skins, so the character task may not open the editor
    // yet.
    EXPECT_EQ(screen(), SCREEN_LOADING);
    EXPECT_TRUE(waitUntil([&] {
        Clock::advance(1);
        return screen() == SCREEN_EDIT;
    }));
    EXPECT_TRUE(shell().getCharGenome().isObject());
}

TEST_F(TaskFlowTest, OnlyWebPagesAreOpenedOnTheWayBack)
{
    launchWith({});
    // A file address, a bare word and an empty text: the task ends on the intro screen each time,
    // but nothing is opened.
    for (const char* returnURL : {"file:///etc/passwd", "quit", ""}) {
        invoke(linkWith("r", returnURL));
        done();
        EXPECT_EQ(screen(), SCREEN_INTRO) << returnURL;
    }
    EXPECT_THAT(openedURLs, IsEmpty());
}

TEST_F(TaskFlowTest, AServerMessageComesBeforeTheTask)
{
    // Alters the server's real reply, so the task data is still there once the message has been
    // answered.
    server().amendReplies("loadData", [](Value& reply) {
        reply.set("message", {{"id", 7}, {"buttons", Value::list({{{"id", 1}, {"text", "Go on"}}})}});
    });
    launch();
    EXPECT_EQ(screen(), SCREEN_MESSAGE);
    tap("Go on");
    EXPECT_EQ(screen(), SCREEN_COMIC);
}

TEST_F(TaskFlowTest, SupportCanHaveTheStateReportedAndTheCacheWiped)
{
    const QString user = server().site().username;
    launch();
    // A mark that has to turn up in the report and be gone after the reset.
    Cookie::SET("dismissable-test", true, true);
    invoke("korvel://debugu=" + user);
    const Value report = server().calls("sendDebugData").at(0)["data"];
    EXPECT_EQ(report["username"], user);
    EXPECT_EQ(report["cookie"]["data"]["dismissable-test"], true);
    // The task is left out of the reported cookie, as its fields include the auth code.
    EXPECT_FALSE(report["cookie"]["data"].has("task"));
    EXPECT_EQ(screen(), SCREEN_INTRO);

    // The report has ended the task, so a new one is begun to show that a reset works from an open
    // comic as well.
    invoke(server().link(demo::SAMPLE_COMIC));
    LocalFile("stale.txt").putString("old");
    invoke("korvel://resetu=" + user);
    EXPECT_FALSE(LocalFile("stale.txt").exists());
    EXPECT_FALSE(Cookie::exists("dismissable-test"));
    EXPECT_EQ(screen(), SCREEN_INTRO);
}

TEST_F(TaskFlowTest, LinksFromOutsideNeitherEndNorWipeUnsavedWorkUnasked)
{
    openPanel();
    Editor& editor = Editor::getInstance();
    const auto prop = editor.layers().allAssets().front();
    Fingers::drag(*prop, {60, 30});
    pause();
    // The place after the drag; it must be the same once the popup has been cancelled.
    const double x = prop->x();
    ASSERT_TRUE(AppState::getInstance().holdsUnsavedWork());
    LocalFile("stale.txt").putString("old");
    // None of these may act: the panel stays open, the stale file stays in place and no debug data
    // is sent.
    for (const char* link : {"korvel://resetu=someone", "korvel://debugu=someone", "korvel://resetu=demo+"})
        invoke(link);
    EXPECT_EQ(screen(), SCREEN_EDIT);
    EXPECT_TRUE(LocalFile("stale.txt").exists());
    EXPECT_THAT(server().calls("sendDebugData"), IsEmpty());

    invoke(server().link(demo::TEMPLATE_COMIC));
    ASSERT_TRUE(Popup::isVisible()) << "another comic does not take the changed panel's place unasked";
    tap("cancel");
    EXPECT_EQ(screen(), SCREEN_EDIT);
    EXPECT_EQ(Comic::getInstance().getKey(), demo::SAMPLE_COMIC);
    EXPECT_EQ(prop->x(), x);
    EXPECT_TRUE(editor.canUndo());
    EXPECT_TRUE(AppState::getInstance().holdsUnsavedWork());

    // Cancelling is not remembered, so the same link asks again, and this time the work is given
    // up.
    invoke(server().link(demo::TEMPLATE_COMIC));
    tap("okay");
    EXPECT_EQ(Comic::getInstance().getKey(), demo::TEMPLATE_COMIC);
    EXPECT_FALSE(AppState::getInstance().holdsUnsavedWork());
}

TEST_F(TaskFlowTest, ALinkToAnotherComicThatStartsTheAppAsksOnceItCanBeAnswered)
{
    // The moved asset is not saved before the app is killed, so it has to come back from the
    // device.
    runAndKill([&] {
        openPanel();
        Fingers::drag(*Editor::getInstance().layers().allAssets().front(), {60, 30});
        pause();
    });
    launch(demo::TEMPLATE_COMIC);
    ASSERT_TRUE(Popup::isVisible()) << "the unsaved panel is not given up unasked";
    // The question must wait until loading is over, since a spinner still showing would mean that
    // it came too early.
    EXPECT_FALSE(shell().spinnerVisible());
    tap("cancel");
    ASSERT_EQ(screen(), SCREEN_EDIT);
    EXPECT_EQ(Comic::getInstance().getKey(), demo::SAMPLE_COMIC);
    // Cancelling brings back the panel as it was left, with its unsaved state and its undo
    // history.
    EXPECT_TRUE(Editor::getInstance().isDirty());
    EXPECT_TRUE(Editor::getInstance().canUndo());

    invoke(server().link(demo::TEMPLATE_COMIC));
    tap("okay");
    EXPECT_EQ(Comic::getInstance().getKey(), demo::TEMPLATE_COMIC);
    EXPECT_FALSE(AppState::getInstance().holdsUnsavedWork());
}

TEST_F(TaskFlowTest, CharactersThatNoFileLeadsBackToAreNoReasonToAskAboutALink)
{
    runAndKill([&] {
        openPanel();
        Editor::getInstance().onMenu({.type = Dispatcher::ADD_CHAR, .value = 20});
        pause();
        ASSERT_GT(AppState::getInstance().getCharData().size(), 0);
    });
    server();
    // The panel's state and the remembered task are lost; only the unsaved characters are left.
    for (QDirIterator files(Device::storageDirectory(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        if (path.contains("cache-app-state") || path.contains("cache-settings") || path.endsWith("storage.key")) {
            ASSERT_TRUE(QFile::remove(path)) << path.toStdString();
        }
    }

    launch();

    EXPECT_FALSE(Popup::isVisible()) << "there is nothing to show that the link would do away with";
    EXPECT_EQ(screen(), SCREEN_COMIC);
    // The characters are neither asked about nor thrown away; they remain in the stored state.
    EXPECT_GT(AppState::getInstance().getCharData().size(), 0) << "nor is anything given up unasked";
}

TEST_F(TaskFlowTest, OneErrorMoreThanTheLimitIsReported)
{
    server().amendReplies("initTabletApp", [](Value& reply) { reply.set("maxErrors", 2); });
    launchWith({});
    // With a limit of 2, errors 11, 12 and 13 are reported and 14 is not. Number 0 is not reported
    // and does not use up the limit either.
    for (const int number : {0, 11, 12, 13, 14})
        Device::events().failed.dispatch({number, "Oops"});
    settle();
    EXPECT_THAT(takeReports(), testing::UnorderedElementsAre(11, 12, 13));
}

TEST_F(TaskFlowTest, ALinkCanAskAPhoneForTheLargeInterface)
{
    device = {.screen = QSize(640, 1136), .dpi = 326};
    // The option belongs to the key at the end of the path, so it goes in right before the query.
    launchWith(server().link(demo::SAMPLE_COMIC).replace("?u=", ":hd=2?u="));
    EXPECT_TRUE(shell().screen().isHighResSmallScreen);
    EXPECT_EQ(screen(), SCREEN_COMIC);
}

TEST_F(TaskFlowTest, TheLargeInterfaceAskedForDuringTheStartAsksTheServerForNothingTwice)
{
    device = {.screen = QSize(640, 1136), .dpi = 326};
    runAndKill([&] { openPanel(); });
    start({});
    ASSERT_TRUE(waitUntil([&] {
        Clock::advance(1);
        return !server().calls("loadData").empty();
    }));
    const QString large = server().link(demo::SAMPLE_COMIC).replace("?u=", ":hd=2?u=");
    Device::events().invoked.dispatch(server().link(demo::SAMPLE_COMIC));
    // Follows the previous link without any time between them and is dropped; 1100 ms later the
    // same link is accepted.
    Device::events().invoked.dispatch(large);
    EXPECT_FALSE(shell().screen().isHighResSmallScreen) << "a link that bounces asks for nothing";
    Clock::advance(1100);
    Device::events().invoked.dispatch(large);
    settle();
    EXPECT_TRUE(shell().screen().isHighResSmallScreen);
    // Switching the interface in the middle of the start must not repeat either batch, and the
    // panel from the killed session still opens.
    EXPECT_THAT(batches(), ElementsAre(1, 2));
    EXPECT_EQ(screen(), SCREEN_EDIT);
}

} // namespace korvel
