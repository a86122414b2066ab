/*
 * Drives the grid of comic panels with simulated fingers, a clock that is moved by hand and a fake
 * server. One held finger lifts a panel for the trash or, in the strip beside the editor, for a
 * copy; two resting fingers reorder it, and two spreading fingers resize it. The helpers press,
 * slide and hold, and the tests then compare what is shown with what was stored. Panels are named
 * by letters in their order, with a plus for the place of a new one. Most gestures end with
 * letGo(), after which expectRest() checks that nothing of the drag is left.
 */
#include "comics/ComicScroller.h"

#include "comics/DragGhost.h"
#include "editor/Editor.h"
#include "lang/L.h"
#include "runtime/device/Clock.h"
#include "runtime/net/Http.h"
#include "support/GridTest.h"
#include "support/Wait.h"
#include "ui/Popup.h"
#include "ui/TrashArea.h"

#include <gmock/gmock.h>

namespace korvel {
namespace {

using testing::Contains;

// How long the tests keep fingers still for a hold to count, both to lift a panel and to choose a
// place for it.
constexpr int HOLD_MS = 550;
// Half the distance between two fingers: they stand 30 pixels to either side of the middle, so 60
// apart.
constexpr QPointF ACROSS{30, 0};
constexpr QPointF DOWN{0, 30};
constexpr QPointF TRASH{512, 40};

class Grid : public GridTest {
protected:
    static void liftWithOneFinger(const QString& key)
    {
        Fingers::press(centerOf(key));
        Clock::advance(HOLD_MS);
    }

    static void pressTwo(QPointF middle, QPointF half = ACROSS)
    {
        Fingers::press(middle - half, 0);
        Fingers::press(middle + half, 1);
    }

    static void slideTwo(QPointF middle, QPointF half = ACROSS)
    {
        // Both fingers move in one step. Moving them one by one would change their distance on the
        // way and could look like a spread.
        Fingers::slideFingers({{0, middle - half}, {1, middle + half}});
    }

    static void liftWithTwoFingers(const QString& key)
    {
        pressTwo(centerOf(key));
        Clock::advance(HOLD_MS);
    }

    static void restAt(QPointF point)
    {
        // Sliding alone chooses no place. The panels move aside only after the fingers have rested
        // there.
        slideTwo(point);
        Clock::advance(HOLD_MS);
    }

    /// Spreads two fingers by so many pixels, and keeps them down.
    static void spread(const QString& key, QPointF half, double by)
    {
        const QPointF middle = centerOf(key);
        pressTwo(middle, half);
        // Each finger moves by half the change. With 30 to either side and 160 more, the factor is
        // 1 + 80 / 30, so each ends 110 from the middle and the distance grows from 60 to 220. The
        // Manhattan length equals the real one only because the fingers lie along one axis. A
        // negative change pinches.
        slideTwo(middle, half * (1 + by / 2 / half.manhattanLength()));
    }

    void letGo()
    {
        Fingers::releaseAll();
        pause();
    }

    void expectRest(const std::string& order)
    {
        EXPECT_EQ(screen(), SCREEN_COMIC);
        EXPECT_EQ(shown(), order);
        EXPECT_EQ(title(), Comic::getInstance().getTitle());
        EXPECT_FALSE(Find::one<DragGhost>() || Find::one<TrashArea>() || Popup::isVisible());
        // A lifted panel must not stay faded once the gesture is over.
        for (const auto& view : Find::all<ComicPanel>())
            EXPECT_EQ(view->alpha(), 1);
    }
};

TEST_F(Grid, PanelsShowTheirBandsAndDownloadEachVersionOnce)
{
    // The image of b fails on its first download and is asked for again further down.
    server().failNext("loadImage/sample01/b");
    launchComic({USUAL, USUAL, {295, 250}}, {{"pl", "all"}});
    EXPECT_EQ(panel("c").height(), 422);
    EXPECT_EQ(panel("c").getStoredHeight(), 250);
    // The row is 300 high, so c shows its image at that height although 250 is stored. This is
    // also why it counts as needing a save.
    EXPECT_EQ(panel("c").getImage()->bounds(), QRectF(0, 34, 295, 300));
    EXPECT_THAT(Find::texts(panel("a")), testing::ElementsAre(L::text("panel-title"), L::text("panel-desc")));
    EXPECT_EQ(std::pair(panel("a").needsSaving(), panel("c").needsSaving()), std::pair(false, true));
    EXPECT_FALSE(panel("c").needsSaving(false));
    EXPECT_FALSE(panel("b").getImage()->texture());
    screenshot("grid-bands");

    server().forgetRequests();
    // The image of a is already there. b failed before and c has a new version, which makes two
    // downloads.
    for (const auto& [key, version] : {std::pair{"a", 1}, {"b", 1}, {"c", 2}}) {
        ComicPanel again({{"key", key}, {"v", version}});
        again.loadImage();
        waitForNetwork();
        EXPECT_TRUE(again.getImage()->texture()) << key;
    }
    EXPECT_EQ(server().downloads().size(), 2);
}

TEST_F(Grid, TapOnABandOpensThePanelWithThatText)
{
    launchComic({USUAL, USUAL}, {{"pl", "all"}});
    // The image ends at 34 + 300 = 334, so a point at 400 lies in the band below it.
    Fingers::tap(panel("b").localToGlobal({100, 400}));
    settle();
    EXPECT_EQ(screen(), SCREEN_EDIT);
    EXPECT_EQ(Comic::getInstance().getPanelKey(), "b");
    EXPECT_TRUE(Popup::isVisible());
}

TEST_F(Grid, ANewPanelTakesTheRoomLeftInItsRow)
{
    launchComic({{537, 300}});
    tapPanel(1);
    ASSERT_EQ(server().calls("loadScene").size(), 1U);
    // The gap between panels is 7, so the new panel gets what is left of 900: 900 - 537 - 7 = 356.
    EXPECT_EQ(server().calls("loadScene")[0]["nw"], 356);
}

TEST_F(Grid, AFullComicOffersNoNewPanel)
{
    launchComic({USUAL, USUAL}, {{"maxPanels", 2}, {"maxRowsFixed", true}});
    EXPECT_EQ(shown(), "ab");
}

TEST_F(Grid, StrayingScrollingAndCancelledFingersNeitherTapNorLift)
{
    launchComic(std::vector(12, USUAL));
    Fingers::press(centerOf("a"));
    // Leaving the spot before the hold is over gives up the lift, even if the finger then stays
    // still.
    Fingers::slide(centerOf("a") + QPointF(45, 0));
    Clock::advance(HOLD_MS);
    EXPECT_FALSE(Find::one<DragGhost>());
    letGo();
    Fingers::drag(centerOf("d"), centerOf("d") - QPointF(0, 40));
    EXPECT_GT(surface().scrollPosition(), 0);
    Fingers::press(centerOf("d"));
    Fingers::cancel();

    liftWithOneFinger("d");
    Fingers::slide(TRASH);
    // Cancelled over the trash: this must not count as a drop, so no question may appear.
    Fingers::cancel();
    liftWithTwoFingers("a");
    restAt(centerOf("e"));
    Fingers::cancel();
    spread("a", ACROSS, 160);
    Fingers::cancel();
    pause();
    expectRest("abcdefghijkl+");
    EXPECT_EQ(panel("a").getWidth(), 295);

    // Panels are 295 wide with 7 between them, so x 298 lies in the gap. A drag that starts there
    // must be handled without leaving the grid stuck.
    const QPointF between = panel("d").localToGlobal({298, 200});
    Fingers::drag(between, between - QPointF(0, 60));
    // An ordinary tap still works after all the cancelled gestures.
    tapPanel(4);
    EXPECT_EQ(Comic::getInstance().getPanelKey(), "e");
}

TEST_F(Grid, DroppingOnTheTrashDeletesAfterAsking)
{
    launchComic({USUAL, USUAL, USUAL});
    liftWithOneFinger("b");
    const auto trash = Find::one<TrashArea>();
    ASSERT_TRUE(trash);
    // The ghost is set off a little from the panel, 10 to the right and 10 up.
    EXPECT_EQ(Find::one<DragGhost>()->boundsIn(stage()), panel("b").boundsIn(stage()).translated(10, -10));
    Fingers::slide(TRASH);
    EXPECT_TRUE(trash->isActive());
    // Over the trash the others close up, as they would after the deletion. Leaving it again
    // brings the old order back.
    EXPECT_EQ(shown(), "ac+");
    screenshot("grid-trash");
    Fingers::slide({512, 600});
    letGo();
    expectRest("abc+");

    // Refusing comes first, so that b is still there to be deleted in the second round.
    for (const auto& [answer, order] : {std::pair{"cancel", "abc"}, {"okay", "ac"}}) {
        liftWithOneFinger("b");
        Fingers::slide(TRASH);
        letGo();
        tap(answer);
        expectRest(order + std::string("+"));
        EXPECT_EQ(stored(), order);
    }
}

TEST_F(Grid, TheOnlyPanelCannotBeLifted)
{
    launchComic({USUAL});
    liftWithOneFinger("a");
    EXPECT_FALSE(Find::one<DragGhost>());
}

TEST_F(Grid, RestingTwoFingersChoosesThePlace)
{
    launchComic(std::vector(5, USUAL));
    liftWithTwoFingers("a");
    // Taken once, before anything moves. Asking for the centre of c again would follow it to its
    // new place.
    const QPointF rightOfC = centerOf("c") + QPointF(60, 0);
    restAt(rightOfC);
    EXPECT_EQ(shown(), "bcade+");
    restAt(rightOfC + QPointF(1, 1));
    EXPECT_EQ(shown(), "bcade+") << "trembling over the held panel changes nothing";
    // Lifting one finger ends the choosing, but the panel stays held until the other finger is
    // gone.
    Fingers::release(0);
    EXPECT_EQ(title(), Comic::getInstance().getTitle());
    EXPECT_TRUE(Find::one<DragGhost>());
    letGo();
    EXPECT_EQ(stored(), "bcade");

    liftWithOneFinger("c");
    // A second finger turns a lift for the trash into a reorder.
    Fingers::press(centerOf("c") + ACROSS, 1);
    restAt(centerOf("e") + QPointF(60, 0));
    letGo();
    expectRest("badec+");
    EXPECT_EQ(stored(), "badec");

    // Just behind the panel before the held one is the held panel's own place: letting go there moves nothing.
    launchComic(std::vector(5, USUAL));
    liftWithTwoFingers("c");
    restAt(centerOf("d") + QPointF(60, 0));
    EXPECT_EQ(shown(), "abdce+");
    restAt(centerOf("b") + QPointF(60, 0));
    EXPECT_EQ(shown(), "abcde+");
    letGo();
    EXPECT_EQ(stored(), "abcde");
}

TEST_F(Grid, ReorderScrollsAtAnEdgeOnceTheFingersHaveLeftIt)
{
    launchComic(std::vector(15, USUAL));
    const QPointF bottom(200, 755);
    // The fingers start inside the edge zone. Scrolling there at once would carry the grid away
    // under someone who only wants to lift a panel of the last row.
    pressTwo(bottom - QPointF(0, 10));
    Clock::advance(HOLD_MS);
    restAt(bottom);
    EXPECT_EQ(surface().scrollPosition(), 0);

    // Once the fingers have been in the middle, resting at the same edge does scroll.
    slideTwo({200, 400});
    restAt(bottom);
    EXPECT_EQ(surface().scrollPosition(), surface().maxScrollPosition());
    restAt(centerOf("n") - QPointF(60, 0));
    letGo();
    // The held panel is g, which now stands just before n.
    EXPECT_EQ(stored(), "abcdefhijklmgno");
    EXPECT_EQ(surface().scrollPosition(), surface().maxScrollPosition());

    const double before = surface().scrollPosition();
    pressTwo({200, 400});
    Clock::advance(HOLD_MS);
    slideTwo({200, 10});
    // Enough time to scroll a little, but not to rest on a place.
    Clock::advance(200);
    EXPECT_LT(surface().scrollPosition(), before);
    letGo();
    EXPECT_EQ(stored(), "abcdefhijklmgno");
    EXPECT_EQ(surface().scrollPosition(), before) << "a drag that found no place goes back to where it began";
}

TEST_F(Grid, SpreadingResizesTheWidthOrTheRowsHeight)
{
    launchComic({USUAL, USUAL}, {{"minWidth", 295}});
    // Four pixels are too few to count as a resize, so the title stays.
    spread("a", ACROSS, 4);
    EXPECT_EQ(title(), Comic::getInstance().getTitle());
    letGo();

    // 295 + 160 = 455 snaps to 447, which the title calls 1/2. The next panel then starts at 447 +
    // 7 = 454.
    spread("a", ACROSS, 160);
    EXPECT_EQ(title(), "1/2");
    EXPECT_FALSE(Find::button("done"));
    EXPECT_EQ(panel("b").x(), 454);
    letGo();
    EXPECT_EQ(storedSize(0), QSize(447, 300));
    EXPECT_FALSE(panel("a").hasTempWidth());

    // 300 + 16 = 316 snaps to 320, and the height is stored for every panel of the row.
    spread("b", DOWN, 16);
    EXPECT_EQ(title(), "320px");
    letGo();
    EXPECT_EQ(std::pair(storedSize(0), storedSize(1)), std::pair(QSize(447, 320), QSize(295, 320)));

    // Pinching aims at 195 and the title follows to 1/5, but the panel stops at the minimum width
    // of 295.
    spread("b", ACROSS * 3, -100);
    EXPECT_EQ(title(), "1/5");
    EXPECT_EQ(panel("b").getWidth(), 295);
    letGo();
    expectRest("ab+");
}

TEST_F(Grid, ASizeThatIsFixedRefusedOrNotSavedGoesBack)
{
    launchComic({USUAL, USUAL}, {{"fixedHeight", true}});
    const QPointF middle = centerOf("a");
    spread("a", DOWN, 100);
    // The gesture began as a change of height, so spreading sideways afterwards must not turn it
    // into one of width.
    slideTwo(middle, ACROSS * 5);
    letGo();

    // While another save is running the resize is refused, and no request goes out. The second
    // panel stays at 295 + 7 = 302.
    shell().state().backgroundBusy = true;
    spread("a", ACROSS, 160);
    letGo();
    shell().state().backgroundBusy = false;
    EXPECT_TRUE(server().calls("saveSceneSizes").empty());
    EXPECT_EQ(panel("b").x(), 302);

    // Here the request does go out and fails. The old sizes come back and the busy state must end,
    // or no later resize would be accepted.
    server().failNext("saveSceneSizes");
    spread("a", ACROSS, 160);
    letGo();
    EXPECT_EQ(server().calls("saveSceneSizes").size(), 1U);
    EXPECT_EQ(panel("b").x(), 302);
    EXPECT_FALSE(shell().state().backgroundBusy);
}

TEST_F(Grid, PanelsThatKeepTheirSizesAreLiftedForAReorderEvenAfterASpread)
{
    launchComic({USUAL, USUAL, USUAL}, {{"setting", "001.01"}});
    // In this comic the sizes are fixed, so the spread changes nothing and the fingers stay free
    // to lift the panel by holding on.
    spread("a", ACROSS, 160);
    Clock::advance(HOLD_MS);
    EXPECT_TRUE(Find::one<DragGhost>());
    EXPECT_EQ(panel("a").getWidth(), 295);
    restAt(centerOf("c") + QPointF(60, 0));
    letGo();
    expectRest("bca+");
    EXPECT_EQ(stored(), "bca");
    EXPECT_TRUE(server().calls("saveSceneSizes").empty());
}

TEST_F(Grid, AResizeRefusedDuringASaveLeavesTheSizesOfThatSaveAlone)
{
    launchComic(std::vector(4, USUAL));
    // The save gets no answer, which keeps the grid busy through the attempts that follow.
    server().failNext("saveSceneSizes", Fault::Stall);
    spread("a", ACROSS, 160);
    Fingers::releaseAll();
    const int resized = panel("a").getWidth();
    ASSERT_NE(resized, 295);
    ASSERT_TRUE(shell().state().backgroundBusy);
    // Panel d is tried both ways. Undoing its refused resize must restore d alone, not the new
    // width of a that is still being saved.
    for (const QPointF across : {DOWN, ACROSS}) {
        spread("d", across, 160);
        Fingers::releaseAll();
        Clock::advance(HOLD_MS);
        EXPECT_EQ(panel("a").getWidth(), resized);
        EXPECT_EQ(panel("d").getWidth(), 295);
        EXPECT_EQ(panel("d").getImageHeight(), 300);
    }
    ASSERT_TRUE(waitUntil([&] { return !server().calls("saveSceneSizes").empty(); }));
    // The stalled request ends only by its timeout, and the clock has to be moved past that by
    // hand.
    Clock::advance(Http::STALL_TIMEOUT_MS + 1);
    settle();
    EXPECT_FALSE(shell().state().backgroundBusy);
}

TEST_F(Grid, SmallScreensNeitherReorderNorResize)
{
    // The device has to be chosen before the comic is launched, since the stage is built for it.
    device = {.screen = QSize(640, 1136), .dpi = 326};
    launchComic({USUAL, USUAL});
    liftWithTwoFingers("a");
    EXPECT_FALSE(Find::one<DragGhost>());
    slideTwo(centerOf("a"), ACROSS * 3);
    EXPECT_EQ(panel("a").getWidth(), 295);
    letGo();
    expectRest("ab+");
}

TEST_F(Grid, ComesBackScrolledToThePanelThatWasOpen)
{
    device = {.screen = QSize(2048, 1536), .dpi = 264};
    launchComic(std::vector(18, USUAL));
    surface().setScrollPosition(900);
    tapPanel(10);
    EXPECT_TRUE(panel("k").isHighlighted());
    // The strip brings the open panel to the middle of the stage: 1536 / 2 = 768.
    EXPECT_NEAR(centerOf("k").y(), 768, 20) << "in the strip";
    Editor::getInstance().doCloseNoSave();
    settle();
    EXPECT_FALSE(panel("k").isHighlighted());
    EXPECT_TRUE(surface().boundsIn(stage()).contains(panel("k").boundsIn(stage())));
}

TEST_F(Grid, WithoutARememberedPlaceTheRecentPanelStandsHalfAStageBelowTheGridsTop)
{
    device = {.screen = QSize(2048, 1536), .dpi = 264};
    launchComic(std::vector(18, USUAL));
    // At a scale of 1 a mix-up of grid units and stage pixels would not show in the check below.
    ASSERT_GT(surface().scaleX(), 2);
    Comic::getInstance().setRecentPanelKey("k");
    // With the remembered position gone, the reload has to work out the place from the recent
    // panel.
    ComicScroller::getInstance().resetRecentScrollPosition();
    ComicScroller::getInstance().reload(false);
    EXPECT_NEAR(centerOf("k").y(), surface().localToGlobal({0, 0}).y() + 1536 / 2.0, 1);
}

TEST_F(Grid, AStripPanelDroppedOnTheEditorIsCopiedAfterAsking)
{
    launchComic({USUAL, {447, 300}});
    // Only the scene of b carries a 3, so finding that gradient in the editor at the end proves
    // that b was copied. It is set up before the first scene is loaded.
    server().amendReplies("loadScene", [](Value& reply) { reply.set("bs", reply["scene"] == "b" ? 3 : 0); });
    tapPanel(0);
    const auto drop = [&](const QString& key, QPointF point) {
        liftWithOneFinger(key);
        Fingers::slide(point);
        letGo();
    };
    // Dropped away from the editor, the panel just goes back without a question.
    drop("b", {1000, 700});
    EXPECT_FALSE(Popup::isVisible() || Find::one<DragGhost>());

    // Panel a is the one being edited, so dropping it on itself offers to revert instead of to
    // copy.
    drop("a", {300, 300});
    EXPECT_THAT(Find::texts(), Contains(L::text("revert")));
    tap("cancel");
    EXPECT_FALSE(Find::one<DragGhost>());

    drop("b", {300, 300});
    EXPECT_THAT(Find::texts(), Contains(L::text("confirm-copy-scene")));
    // The ghost stays over the editor while the question is open and goes only with the answer.
    ASSERT_TRUE(Find::one<DragGhost>());
    EXPECT_NEAR(Find::one<DragGhost>()->boundsIn(stage()).left(), Editor::getInstance().getLeftX(), 1);
    screenshot("strip-copy");
    tap("okay");
    EXPECT_FALSE(Find::one<DragGhost>() || shell().spinnerVisible());
    EXPECT_EQ(Editor::getInstance().getGradientID(), 3);
}

} // namespace
} // namespace korvel
