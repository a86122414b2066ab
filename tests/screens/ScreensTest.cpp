/*
 * Plays through the comic, options, login, message, intro and loading screens as a user would, and
 * checks which requests reach the server, which URLs open and which screen is left showing. Server
 * replies are amended or queued first, then the app is launched or tapped, then the recorded calls
 * are counted, so that a missing request and a repeated one both show up. The loading test works
 * on its screen alone, without launching the app.
 */
#include "comics/Settings.h"
#include "core/Globals.h"
#include "editor/Editor.h"
#include "lang/L.h"
#include "runtime/controls/CheckBox.h"
#include "runtime/controls/ProgressBar.h"
#include "runtime/controls/TextInput.h"
#include "runtime/device/Clock.h"
#include "screens/ScreenLoading.h"
#include "screens/ScreenMessage.h"
#include "support/GridTest.h"
#include "support/Themed.h"
#include "ui/Popup.h"
#include "user/User.h"

#include <gmock/gmock.h>

namespace korvel {
namespace {

using testing::Contains;

using ComicScreen = GridTest;
using OtherScreens = AppTest;
using LoadingScreen = Themed;
using OptionsPopup = Themed;

TEST_F(ComicScreen, RetitlesOnlyWithANewTitle)
{
    launchComic({USUAL, USUAL}, {{"title", "Untitled"}});
    // A drag that merely ends on the title must not open its popup; only the taps below do.
    Fingers::drag({300, 300}, {300, 30});
    EXPECT_FALSE(Popup::isVisible());
    // The empty titles before and after must change nothing, and the 40 letters are cut to 36, so
    // exactly one save is expected.
    for (const QString& typed : {QString(), QString(40, 'x'), QString()}) {
        Fingers::tap({300, 30});
        Fingers::type(typed + '\n');
        settle();
    }
    ASSERT_EQ(server().calls("saveComic").size(), 1U);
    EXPECT_EQ(server().calls("saveComic")[0]["title"], QString(36, 'x'));
    EXPECT_EQ(title(), QString(36, 'x'));
}

TEST_F(ComicScreen, DoneWaitsHalfASecond)
{
    launch();
    Fingers::tapButton("done");
    EXPECT_TRUE(openedURLs.empty());
    Clock::advance(100);
    tap("done");
    EXPECT_EQ(openedURLs.size(), 1U);
}

TEST_F(ComicScreen, TheLastRowCanBeScrolledClearOfTheCornerButtons)
{
    launchComic(std::vector(7, USUAL));
    surface().setScrollPosition(surface().maxScrollPosition());
    const double buttonsTop = Find::button("settings")->boundsIn(stage()).top();
    // The seventh panel is the last real one; the placeholder behind it is checked separately, as
    // it may stand lower.
    EXPECT_LE(panel("g").boundsIn(stage()).bottom(), buttonsTop);
    EXPECT_LE(Comic::getInstance().getPanels().back()->boundsIn(stage()).bottom(), buttonsTop) << "the placeholder";
}

TEST_F(ComicScreen, ANewTaskReadsItsComicAfresh)
{
    launchComic({USUAL, USUAL}, {{"maxPanels", 2}, {"maxRowsFixed", true}});
    EXPECT_EQ(shown(), "ab");
    tapPanel(0);
    Editor::getInstance().doCloseNoSave();
    settle();

    // Meanwhile the user lets the comic grow and changes the panel in the browser, and comes back to it.
    server().amendReplies("loadData", [](Value& reply) { reply.set("maxPanels", 2); });
    // The second task leaves out maxRowsFixed, so the placeholder, shown as +, has to appear, and
    // a new background colour tells a fresh scene from a kept one. Two loadScene calls confirm
    // that the panel was asked for again.
    server().amendReplies("loadScene", [](Value& reply) { reply.set("k", 156); });
    Clock::advance(Globals::DOUBLE_CLICK_PREVENT_TIME);
    tap("done");
    invoke(server().link(demo::SAMPLE_COMIC));
    EXPECT_EQ(shown(), "ab+");
    tapPanel(0);
    EXPECT_EQ(server().calls("loadScene").size(), 2U);
    EXPECT_EQ(Editor::getInstance().getBkgdColorID(), 156);
}

TEST_F(ComicScreen, OptionsAreSavedOnOkayWhenChanged)
{
    launch();
    const bool before = User::getInstance().getOpt(User::OPT_MORE);
    // Toggling and cancelling must not save, nor may okay without a change; the check at the top
    // of each round covers the one before it. If cancel kept its toggle, the okay of the second
    // round would save it and the third round would notice. Only the last round may change the
    // option.
    for (const auto& [toggles, button] : {std::pair{true, "cancel"}, {false, "okay"}, {true, "okay"}}) {
        EXPECT_TRUE(server().calls("saveOption").empty());
        tap("settings");
        if (toggles)
            Fingers::tap(*Find::one<CheckBox>());
        tap(L::text(button));
        EXPECT_FALSE(Find::one<CheckBox>());
    }
    EXPECT_EQ(server().calls("saveOption").size(), 1U);
    EXPECT_NE(User::getInstance().getOpt(User::OPT_MORE), before);
}

TEST_F(ComicScreen, OkayInBeginnerModeTurnsOffAllButtonsAndUntickingItAsks)
{
    const int others = 1 << 3;
    // Bit 3 stands for some other option that must survive: only the bit of OPT_MORE is cleared,
    // so the saved value is 8.
    server().amendReplies("loadData", [&](Value& reply) { reply.set("opts", others | 1 << User::OPT_MORE); });
    launch(demo::TEMPLATE_COMIC);
    tap("settings");
    tap(L::text("okay"));
    EXPECT_FALSE(Popup::isVisible());
    ASSERT_EQ(server().calls("saveOption").size(), 1U);
    EXPECT_EQ(server().calls("saveOption")[0]["value"], others);
    EXPECT_FALSE(User::getInstance().getOpt(User::OPT_MORE));

    // The box is unticked in both rounds. After cancel nothing may have been sent, which the
    // second round checks first; okay then opens the relaunch link.
    for (const char* answer : {"cancel", "okay"}) {
        EXPECT_TRUE(server().calls("disableTemplate").empty());
        tap("settings");
        Fingers::tap(*Find::one<CheckBox>());
        tap(L::text("okay"));
        tap(answer);
    }
    EXPECT_EQ(server().calls("saveOption").size(), 1U) << "the option was off already";
    ASSERT_EQ(openedURLs.size(), 1U);
    EXPECT_TRUE(openedURLs[0].contains("relaunch"));
}

TEST_F(OptionsPopup, OkayHandsOnTheChoicesBeforeItCloses)
{
    struct OneOption : Settings {
        std::vector<Option> getOptions() const override { return {{"one", 1, true}}; }
        // Notes whether the checkbox still exists at the moment the choices arrive, since a popup
        // that closed first would have taken it away.
        void onValues(const std::vector<Option>& options) override
        {
            heard = options;
            openWhileHeard = Find::one<CheckBox>() != nullptr;
        }
        std::vector<Option> heard;
        bool openWhileHeard = false;
    } settings;

    settings.show();
    Fingers::tap(*Find::one<CheckBox>());
    Fingers::tapButton(L::text("okay"));
    ASSERT_EQ(settings.heard.size(), 1U);
    EXPECT_FALSE(settings.heard[0].isSelected);
    EXPECT_TRUE(settings.openWhileHeard);
    EXPECT_EQ(Find::one<CheckBox>(), nullptr);
}

TEST_F(OtherScreens, LoginSaysWhatWentWrongAndThenStartsTheTask)
{
    device.isIOS = true;
    launchWith({});
    Fingers::tap(*Find::named("username"));
    Fingers::type("mia");
    // There is no password yet, so the tap must send nothing, and the text typed next has to end
    // up in the password field.
    tap(L::text("login").toUpper());
    Fingers::type("\nsecret");
    EXPECT_TRUE(server().calls("login").empty());
    EXPECT_EQ(Find::named<TextInput>("password")->text(), "secret");

    // An error text in a complete reply is shown as it is. A fault, or a complete reply with a
    // link that cannot be used, gives the general message instead.
    const std::pair<Value, QString> failures[] = {
        {{{"responseComplete", true}, {"error", "No such user"}}, "No such user"},
        {{{"faultCode", "broken"}}, L::text("app-error")},
        {{{"responseComplete", true}, {"link", "nonsense"}}, L::text("app-error")},
    };
    for (const auto& [reply, text] : failures) {
        server().answerNext("login", reply);
        tap(L::text("login").toUpper());
        EXPECT_THAT(Find::texts(), Contains(text));
        tap("okay");
    }

    // Clears the three failed attempts, so that the count below covers this login alone.
    server().forgetRequests();
    server().answerNext("login", {{"responseComplete", true}, {"link", server().link(demo::SAMPLE_COMIC)}});
    Fingers::tap(*Find::named("username"));
    // The password is still there from before the failures, so two line breaks from the username
    // are enough, and they must send a single login.
    Fingers::type("\n\n");
    pause();
    ASSERT_EQ(server().calls("login").size(), 1U);
    EXPECT_EQ(server().calls("login")[0]["password"], "secret");
    ASSERT_EQ(screen(), SCREEN_COMIC);
    tap(L::text("log-out"));
    EXPECT_EQ(screen(), SCREEN_LOGIN);
}

TEST_F(OtherScreens, AMessageIsAnsweredOnceEvenWhenTheAnswerFails)
{
    const Value more{{"text", "More"}, {"id", 2}, {"url", "https://www.korvel.example/news"}};
    server().amendReplies("loadData", [&](Value& reply) {
        reply.set("message", {{"id", 7}, {"buttons", Value::list({{{"text", "Later"}, {"id", 1}}, more})}});
    });
    // The answer to the message fails, yet it must not be sent again, and the button's link and
    // the way on to the comic have to work all the same.
    server().failNext("onMessage");
    launch();
    tap("More");
    ASSERT_EQ(server().calls("onMessage").size(), 1U);
    EXPECT_EQ(server().calls("onMessage")[0]["id"], 7);
    EXPECT_EQ(server().calls("onMessage")[0]["response"], 2);
    EXPECT_EQ(openedURLs, std::vector{more["url"].toString()});
    EXPECT_EQ(screen(), SCREEN_COMIC);
}

TEST_F(OtherScreens, AMessageCanSendTheUserBackToTheStart)
{
    const Value restart{{"text", "Start again"}, {"id", 3}, {"action", "startOver"}};
    server().amendReplies("loadData", [&](Value& reply) {
        reply.set("message", {{"id", 8}, {"buttons", Value::list({restart})}});
    });
    // This action leads to the intro instead of the comic, but the answer is still sent.
    launch();
    tap("Start again");
    EXPECT_EQ(server().calls("onMessage").size(), 1U);
    EXPECT_EQ(screen(), SCREEN_INTRO);
}

TEST_F(OtherScreens, AMessageWithoutButtonsStillLeadsOn)
{
    // With no buttons in the reply an okay button has to be offered, or the user could not leave
    // the message.
    server().amendReplies("loadData", [](Value& reply) { reply.set("message", {{"text", "Hello"}}); });
    launch();
    ASSERT_EQ(screen(), SCREEN_MESSAGE);
    tap(L::text("okay"));
    EXPECT_EQ(screen(), SCREEN_COMIC);
}

TEST_F(OtherScreens, IntroShowsWithoutAPictureThatFails)
{
    server().amendReplies("initTabletApp", [this](Value& reply) {
        reply.set("how_to_image", {{"w", 400}, {"h", 200}, {"url", "https://" + server().host() + "/missing.png"}});
    });
    launchWith({});
    // Once loading has failed, neither the spinner nor an empty picture may remain.
    EXPECT_FALSE(shell().spinnerVisible() || Find::one<ImageLoader>());
    tap(L::text("app-browser"));
    EXPECT_EQ(openedURLs.size(), 1U);
}

TEST_F(OtherScreens, IntroFitsALowStage)
{
    device = {.screen = QSize(1136, 640), .dpi = 326};
    launchWith({});
    ASSERT_EQ(screen(), SCREEN_INTRO);
    ASSERT_TRUE(Find::one<ImageLoader>());
    const QRectF stageArea(0, 0, 1136, 640);
    // The list type is spelled out because the three parts are pointers to different classes.
    for (const DisplayObject* part : std::initializer_list<const DisplayObject*>{
             Find::one<Label>().get(), Find::one<ImageLoader>().get(), Find::button(L::text("app-browser")).get()})
        EXPECT_TRUE(stageArea.contains(part->boundsIn(stage()))) << part->name().toStdString();
    screenshot("intro-low-stage");
}

TEST_F(LoadingScreen, ProgressCreepsAndOnlySmallValuesLowerIt)
{
    // Progress is shared by all loading screens; this value from before the screen exists must be
    // forgotten, or the bar would start above 5 and not at 0.6.
    ScreenLoading::setProgress(5);
    const auto loading = stage().addNew<ScreenLoading>();
    EXPECT_FALSE(Find::one<ProgressBar>());
    ScreenLoading::setProgressTotal(30);
    Clock::advance(500);
    const auto bar = Find::one<ProgressBar>();
    ASSERT_TRUE(bar);
    EXPECT_DOUBLE_EQ(bar->value(), 0.6);
    // 15 is below the 20 already shown and is ignored, and 40 is held at the total of 30. The
    // small value 0.5 does lower the bar, as at a fresh start.
    for (const auto& [given, shown] : {std::pair{20.0, 20.0}, {15, 20}, {40, 30}, {0.5, 0.5}}) {
        ScreenLoading::setProgress(given);
        EXPECT_EQ(bar->value(), shown);
    }
    // Unloading has to stop the creeping, so the same half second that added 0.6 before now adds
    // nothing.
    loading->onUnload();
    Clock::advance(500);
    EXPECT_EQ(bar->value(), 0.5);
}

} // namespace
} // namespace korvel
