/*
 * Checks scrolling by finger and wheel, and a tile list that makes image loaders just for the
 * tiles near its view. Finger positions are in stage pixels, while scroll positions are in the
 * container's own units, which differ once it is scaled. In the lists, a tap has to be told from a
 * drag, a cancelled press and a touch that stops a flick.
 */
#include "runtime/controls/ImageLoader.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/controls/TileList.h"
#include "runtime/device/Clock.h"
#include "support/Find.h"
#include "support/Fingers.h"
#include "support/TestWindow.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace korvel {
namespace {

class Scrolling : public testing::Test, public Lifetime {
protected:
    /// Three columns of 50-pixel tiles, 200 high.
    std::shared_ptr<TileList> addList(int count)
    {
        auto list = stage().addNew<TileList>(TileLayout{.tileSize = {48, 48}, .gap = 2, .lines = 3});
        list->setMaxHeight(200);
        // The texture is made once and shared by the tiles. It is 96 pixels wide, so the loaders
        // have to shrink it to 48.
        list->setItems(count, [red = Texture::fromColor({96, 96}, Qt::red)](int) { return TileItem{red}; });
        list->changed.connect(this, [this](int index) { picks.push_back(index); });
        return list;
    }

    TestWindow window{{600, 400}};
    std::vector<int> picks;
};

TEST_F(Scrolling, ContentFollowsTheFingerUntilScrollingIsSwitchedOff)
{
    const auto scroller = stage().addNew<ScrollContainer>(Layout::column(0));
    const auto content = scroller->content().addNew<Quad>(100, 1000, Qt::red);
    scroller->setScale(2);
    scroller->setMaxHeight(200);
    // The content of 1000 less the 200 in view, both before scaling.
    EXPECT_EQ(scroller->maxScrollPosition(), 800);

    Fingers::press({50, 390});
    Fingers::slide({50, 290});
    const double dragged = scroller->scrollPosition();
    Fingers::slide({50, 190});
    EXPECT_TRUE(scroller->hasScrolled());
    // The finger moved 100 stage pixels, which is 50 at a scale of 2. The slide before it is only
    // measured, since part of it may be spent on recognising the drag.
    EXPECT_NEAR(scroller->scrollPosition(), dragged + 50, 1);
    EXPECT_NEAR(content->boundsIn(stage()).top(), -2 * scroller->scrollPosition(), 1);

    scroller->setScrollEnabled(false);
    Fingers::slide({50, 10});
    Fingers::release();
    EXPECT_NEAR(scroller->scrollPosition(), dragged + 50, 1);

    scroller->setScrollEnabled(true);
    scroller->setScrollPosition(700);
    QWheelEvent wheel({50, 50}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window.nativeWindow(), &wheel);
    EXPECT_EQ(scroller->scrollPosition(), 760);
    content->setSize(100, 300);
    scroller->content().layOut();
    // With 300 of content and 200 in view, 100 is the furthest position left, so 760 is pulled
    // back.
    EXPECT_EQ(scroller->scrollPosition(), 100);
}

TEST_F(Scrolling, ALongListHoldsOnlyTheTilesInViewAndPicksByTap)
{
    const auto list = addList(30'000);
    EXPECT_EQ(list->size(), QSizeF(148, 200));
    list->scrollToIndex(15'001);
    // A view of 200 over rows of 50 touches at most five rows, or 15 tiles.
    EXPECT_LE(Find::all<ImageLoader>().size(), 15U);
    // 15001 is 3 * 5000 + 1, so the tile is in the second column, at 50. Centred in the view, its
    // top is at (200 - 48) / 2 = 76.
    EXPECT_EQ(list->tileRect(15'001), QRectF(50, 76, 48, 48));
    EXPECT_EQ(Find::one<ImageLoader>()->width(), 48);

    Fingers::tap({75, 100});
    // The same tile again is no change, so it is not reported twice. The drags and the cancelled
    // press below pick nothing either.
    Fingers::tap({75, 100});
    Fingers::drag({25, 180}, {25, 40});
    Fingers::drag({25, 100}, {125, 100});
    Fingers::press({25, 100});
    Fingers::cancel();
    EXPECT_EQ(picks, std::vector({15'001}));
}

TEST_F(Scrolling, ATapThatStopsAFlickPicksNothing)
{
    const auto list = addList(3000);
    Fingers::press({25, 190});
    Fingers::slide({25, 10});
    Fingers::release();
    const double released = list->scrollPosition();
    // Waits until the list has clearly moved on by itself, so that the next tap really meets a
    // running flick.
    ASSERT_TRUE(waitUntil([&] { return list->scrollPosition() > released + 10; }));
    Fingers::tap({25, 100});
    EXPECT_TRUE(picks.empty());
    Fingers::tap({25, 100});
    EXPECT_EQ(picks.size(), 1U);
}

} // namespace
} // namespace korvel
