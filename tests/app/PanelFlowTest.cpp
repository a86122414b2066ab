/*
 * Drives the comic and its panels through the running app and compares three views of the result:
 * the screen shown, the panels the app holds and the scenes the test server has stored. Server
 * faults are set up right before the step that should meet them, since they apply to the next
 * matching call. Changes to the stored work or to the panel limit come before launch.
 */
#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "editor/Editor.h"
#include "io/AppState.h"
#include "lang/L.h"
#include "runtime/device/Clock.h"
#include "support/AppTest.h"
#include "ui/Popup.h"
#include "ui/TrashArea.h"

namespace korvel {

class PanelFlowTest : public AppTest {
protected:
    // Reads the keys from the server's store in their stored order, so a test sees what was really
    // saved and not just what the app shows.
    QStringList storedKeys()
    {
        QStringList keys;
        for (const Value& scene : server().store().work()["comics"][demo::SAMPLE_COMIC]["scenes"].items())
            keys.append(scene["key"].toString());
        return keys;
    }

    // The panel is held for 600 ms of test time before the trash is looked up. A failed
    // ASSERT_TRUE leaves this helper only, and the calling test goes on.
    void dragToTrash(int index)
    {
        const QPointF start = Fingers::centerOf(*comic.getPanels().at(index));
        Fingers::press(start);
        Clock::advance(600);
        const auto trash = Find::one<TrashArea>();
        ASSERT_TRUE(trash);
        Fingers::slide(Fingers::centerOf(*trash));
        Fingers::release();
        pause();
    }

    Comic& comic = Comic::getInstance();
};

TEST_F(PanelFlowTest, TheTrashTakesTheDraggedPanelEvenAfterOneWasAdded)
{
    launch();
    // The index one past the last panel adds a new one, which turns the sample's four panels into
    // five.
    tapPanel(comic.getNumPanels());
    QStringList expected = storedKeys();
    ASSERT_EQ(expected.size(), 5);

    dragToTrash(1);
    tap("okay");
    // Removing the same index from the earlier list also checks that the other panels keep their
    // order.
    expected.removeAt(1);
    EXPECT_EQ(storedKeys(), expected);
    EXPECT_EQ(comic.getNumPanels(), 4);
    EXPECT_FALSE(shell().spinnerVisible());
}

TEST_F(PanelFlowTest, AFailedDeletionKeepsThePanel)
{
    openPanel(2);
    // Only the first deletion fails. The way back from the error screen must lead to the panel,
    // still open, so that the second attempt can succeed.
    server().failNext("deleteScene");
    shell().deletePanel();
    tap("okay");
    EXPECT_EQ(screen(), SCREEN_ERROR);
    EXPECT_EQ(comic.getNumPanels(), 4);

    tap(L::text("app-go-back"));
    ASSERT_EQ(screen(), SCREEN_EDIT);
    const QString key = comic.getPanelKey();
    shell().deletePanel();
    tap("okay");
    EXPECT_EQ(screen(), SCREEN_COMIC);
    EXPECT_EQ(comic.getNumPanels(), 3);
    EXPECT_FALSE(storedKeys().contains(key));
}

TEST_F(PanelFlowTest, AComicWithoutPanelsOpensANewOne)
{
    // This is a copy that shares nothing with the store, so the edit reaches the server only with
    // the commit.
    Value work = server().store().work();
    work.edit("comics").edit(demo::SAMPLE_COMIC).set("scenes", Value::list());
    server().store().commit(work);
    launch();
    EXPECT_EQ(screen(), SCREEN_EDIT);
    EXPECT_EQ(storedKeys(), QStringList{comic.getPanelKey()});
}

TEST_F(PanelFlowTest, AComicOfOneFixedPanelEndsWithThatPanel)
{
    limitToOnePanel();
    launch();
    ASSERT_EQ(screen(), SCREEN_EDIT);
    Editor::getInstance().doCloseNoSave();
    settle();
    // There is no comic screen to return to, so closing the panel opens a page outside the app.
    EXPECT_EQ(openedURLs.size(), 1);
}

TEST_F(PanelFlowTest, APanelThatCannotBeLoadedIsNotOpened)
{
    launch();
    // The call itself succeeds here but brings no panel, which must end like a failure and leave
    // no state behind.
    server().answerNext("loadScene", nullptr);
    tapPanel(0);
    EXPECT_EQ(screen(), SCREEN_ERROR);
    EXPECT_FALSE(AppState::getInstance().hasData());
}

TEST_F(PanelFlowTest, ANewTaskInheritsNothingFromTheOpenPanel)
{
    openPanel();
    Editor::getInstance().onChange();
    // Plants a leftover that the new task must not pick up.
    shell().state().pendingPanel = "stale";
    // The changed hash makes this a new task although the comic is the same.
    invoke(server().link(demo::SAMPLE_COMIC).replace("&p=", "&p=new"));
    ASSERT_TRUE(Popup::isVisible()) << "the changed panel is not given up unasked";
    tap("okay");
    ASSERT_EQ(screen(), SCREEN_COMIC);
    tapPanel(1);
    EXPECT_FALSE(Editor::getInstance().canUndo());
}

} // namespace korvel
