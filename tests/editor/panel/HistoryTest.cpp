/*
 * Drives a running editor through the fixture's menu commands, fingers and mock server to check
 * undo, redo and what survives when the app is killed. Tests read the panel back as a record with
 * getSaveData and compare it with an earlier one, or look at the characters on the scene. The kill
 * tests run their steps inside runAndKill and then launch again, so what they find afterwards has
 * come through saved state. The last test steps a simulated clock to check when pictures are
 * redrawn.
 */
#include "editor/panel/History.h"

#include "assets/characters/Char.h"
#include "core/Globals.h"
#include "io/AppState.h"
#include "runtime/device/Clock.h"
#include "support/EditorFixture.h"
#include "user/User.h"
#include "utils/Utils.h"

namespace korvel {
namespace {

using HistoryTest = EditorFixture;

TEST_F(HistoryTest, UndoAndRedoRebuildThePanelAndKeepTheSelection)
{
    openPanel();
    const Value opened = editor().getSaveData();
    ASSERT_FALSE(editor().isDirty());
    moveTo(chars()[1], {60, 150});
    const Value moved = editor().getSaveData();

    // Undo brings back the very record that was opened, yet the panel stays dirty: dirtiness does
    // not follow from comparing the data.
    send(Dispatcher::UNDO);
    EXPECT_EQ(editor().getSaveData(), opened);
    EXPECT_TRUE(editor().isDirty());
    EXPECT_EQ(selection().getActive(), chars()[1]);
    EXPECT_EQ(mode(), Globals::MODE_MOVE);

    send(Dispatcher::REDO);
    EXPECT_EQ(editor().getSaveData(), moved);
    EXPECT_FALSE(editor().canRedo());
}

TEST_F(HistoryTest, UndoWhilePanningLeavesTheFingersPanning)
{
    openPanel();
    // Gives undo a step to take back before the mode changes to panning.
    send(Dispatcher::GRADIENT, 4);
    Menu::getInstance().setMode(Globals::MODE_PAN);

    send(Dispatcher::UNDO);

    EXPECT_EQ(selection().getMode(), Globals::MODE_PAN);
}

TEST_F(HistoryTest, AKilledAppComesBackToTheStepThatWasShowing)
{
    runAndKill([this] {
        openPanel(1);
        // With the state as opened, three moves make four states. One undo then leaves x at 20,
        // with 30 still ahead for redo.
        for (const double x : {10, 20, 30})
            moveTo(chars()[0], {x, 180});
        send(Dispatcher::UNDO);
    });

    launch();

    ASSERT_EQ(screen(), SCREEN_EDIT);
    EXPECT_EQ(chars()[0]->x(), 20);
    EXPECT_TRUE(editor().isDirty());
    // Resuming has not overwritten the history either.
    EXPECT_EQ(AppState::getInstance().getData()["undoStack"].size(), 4);
    send(Dispatcher::REDO);
    EXPECT_EQ(chars()[0]->x(), 30);
    // From 30, two undos pass 20 and reach 10, the value that the save must send.
    send(Dispatcher::UNDO);
    send(Dispatcher::UNDO);
    send(Dispatcher::SAVE);
    EXPECT_EQ(server().savedPanel(1)["c"][0]["x"].toNumber(), 10);
}

TEST_F(HistoryTest, AKilledCharacterTaskComesBackWithTheLastLooks)
{
    runAndKill([this] {
        launch(demo::CHARACTER_TASK);
        chars()[0]->updateGenome({{"h", 1.05}});
        editor().onCharChange();
        editor().onChange();
        // No onChange follows this second change, so the height of 1.1 has to survive on the
        // strength of onCharChange alone.
        chars()[0]->updateGenome({{"h", 1.1}});
        editor().onCharChange();
    });

    launch(demo::CHARACTER_TASK);

    ASSERT_EQ(screen(), SCREEN_EDIT);
    EXPECT_DOUBLE_EQ(chars()[0]->getHeight(), 1.1);
}

TEST_F(HistoryTest, AKilledComicTaskComesBackWithChangedAndNewCharacters)
{
    runAndKill([this] {
        openPanel();
        send(Dispatcher::ADD_CHAR, PRESET_CHAR);
        selection().setActive(chars()[0]);
        chars()[0]->updateGenome({{"h", 1.1}});
        editor().onCharChange();
    });

    launch();

    ASSERT_EQ(screen(), SCREEN_EDIT);
    ASSERT_EQ(editor().getNumChars(), 4);
    EXPECT_DOUBLE_EQ(chars()[0]->getHeight(), 1.1);
    EXPECT_LT(chars()[3]->id(), 0);
    // Two characters go to the server, the added one and the one whose looks changed. The added
    // one has a negative ID until the save replaces it.
    send(Dispatcher::SAVE);
    const Value sent = Utils::decodeJSON(server().calls("saveCharacters").at(0)["chars"].toString());
    EXPECT_EQ(sent.size(), 2);
    EXPECT_THAT(column(server().savedPanel(0)["c"], "id"), testing::Each(testing::Gt(0)));
}

TEST_F(HistoryTest, ANewTaskStartsWithoutTheOldPanelsHistory)
{
    openPanel();
    moveTo(chars()[0], {0, 0});

    invoke(server().link(demo::TEMPLATE_COMIC));
    tap("okay");
    tapPanel(0);

    ASSERT_EQ(screen(), SCREEN_EDIT);
    EXPECT_FALSE(editor().canUndo());
    EXPECT_FALSE(selection().getActive());
}

TEST_F(HistoryTest, APinchRedrawsOnceAfterTheLastActivity)
{
    openPanel();
    const int redrawPause = User::getInstance().getPref(User::PREF_REDRAW);
    int drawings = 0;
    chars()[0]->completed.connect(this, [&] { ++drawings; });

    // Steps half a pause apart keep putting the redraw off.
    for (int step = 0; step < 3; ++step) {
        selection().changed.dispatch({.type = Dispatcher::ZOOM, .value = 1.1});
        Clock::advance(redrawPause / 2);
    }
    selection().changed.dispatch({.type = Dispatcher::ZOOM});
    Clock::advance(redrawPause - 1);
    // Activity one millisecond before the redraw is due starts the wait afresh, so another pause
    // less one still draws nothing.
    editor().onActivity();
    Clock::advance(redrawPause - 1);
    EXPECT_EQ(drawings, 0);
    Clock::advance(10 * redrawPause);
    EXPECT_EQ(drawings, 1);

    editor().onRestore();
    EXPECT_TRUE(shell().spinnerVisible());
    Clock::advance(500);
    EXPECT_EQ(drawings, 2);
    EXPECT_FALSE(shell().spinnerVisible());
}

} // namespace
} // namespace korvel
