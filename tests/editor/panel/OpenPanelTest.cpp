/*
 * Opens panels from hand-made records, from the server and from the clipboard, and checks what the
 * editor makes of them. Most tests compare getSaveData before and after a step, since it shows
 * stacking, targets and titles as they would be saved. The others look at the dirty flag, at an
 * asset's lifetime in the pool, or at the record the server received.
 */
#include "editor/panel/OpenPanel.h"

#include "assets/AssetPool.h"
#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "comics/Comic.h"
#include "io/Clipboard.h"
#include "runtime/device/Clock.h"
#include "support/EditorFixture.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using OpenPanelTest = EditorFixture;

TEST_F(OpenPanelTest, StacksByZAndFindsTargetsPastEntriesThatCannotBePlaced)
{
    launch();
    Value strayBubble = bubbleOn(-1).set("x", -500).set("y", 9000);
    // The unknown character and prop are dropped and the rest are renumbered from 0 by z: MIA 2
    // becomes 0, the prop 3 becomes 1, THEO 4 becomes 2. Bubble targets follow, so 2 becomes 0 and
    // 4 becomes 2, while a target without a placed character becomes -1. The stray bubble is
    // brought back to (0, 300).
    openWith({charAt(30, 4, THEO), charAt(0, 0, UNKNOWN_ID), charAt(10, 2, MIA)},
             {propAt(20, 3), propAt(0, 1).set("id", UNKNOWN_ID)},
             {bubbleOn(2), bubbleOn(4), bubbleOn(0), bubbleOn(-7), bubbleOn(5), strayBubble});

    const Value record = editor().getSaveData();
    EXPECT_THAT(column(record["c"], "id"), ElementsAre(MIA, THEO));
    EXPECT_THAT(column(record["c"], "z"), ElementsAre(0, 2));
    EXPECT_THAT(column(record["p"], "z"), ElementsAre(1));
    EXPECT_THAT(column(record["d"], "tgt"), ElementsAre(0, 2, -1, -1, -1, -1));
    EXPECT_NEAR(bubbles().back()->x(), 0, 0.5);
    EXPECT_NEAR(bubbles().back()->y(), 300, 0.5);
}

TEST_F(OpenPanelTest, IsCleanOnlyWhenTheServerHasAllThatItShows)
{
    openPanel();
    const Value saved = editor().getSaveData().set("im", 2).set("m", 1000);
    const struct {
        Value record;
        bool isDirty;
    } cases[] = {{saved, false},
                 {Value(saved).set("m", 0), true},
                 {Value(saved).set("im", 1), true},
                 {Value(saved).set("im", 0).set("_cached", true), false},
                 {Value(), true}};
    // A record counts as clean if it has a time and a picture version of 2, or is marked as
    // cached.
    for (int index = 0; const auto& [record, isDirty] : cases) {
        editor().setData(record);
        EXPECT_EQ(editor().isDirty(), isDirty) << index++;
    }

    // The character is now newer, at 1001, than the panel saved at 1000, so the same record opens
    // dirty.
    Char::setData(THEO, Char::getData(THEO).set("m", 1001));
    editor().setData(saved);
    EXPECT_TRUE(editor().isDirty());
}

TEST_F(OpenPanelTest, APastedPanelIsOneUndoStepAndLeavesBothTitlesAlone)
{
    // Gives panels different titles, so a title carried over by the paste would show.
    server().amendReplies("loadScene", [](Value& reply) { reply.set("pt", "Of " + reply["scene"].toString()); });
    openPanel(1);
    send(Dispatcher::COPY);
    tap("okay");
    const Value copied = Clipboard::paste();
    editor().doCloseNoSave();
    settle();
    tapPanel(0);
    const Value before = editor().getSaveData();

    send(Dispatcher::PASTE);

    const Value after = editor().getSaveData();
    EXPECT_EQ(after["p"], copied["p"]);
    EXPECT_EQ(after["pt"], before["pt"]);
    EXPECT_EQ(Clipboard::paste(), copied);
    EXPECT_TRUE(editor().isDirty());
    send(Dispatcher::UNDO);
    EXPECT_EQ(editor().getSaveData(), before);
    EXPECT_FALSE(editor().canUndo());
}

TEST_F(OpenPanelTest, WhatTheNextPanelLeavesInThePoolWaitsUntilItIsOld)
{
    // A background set would empty the pool as it loads.
    launch();
    openWith({charAt(-80, 0, MIA), charAt(80, 1, THEO)}, {});
    // A weak pointer watches the character without keeping it alive.
    const std::weak_ptr<Asset> theo = chars()[1];
    selection().setActive(chars()[1]);
    send(Dispatcher::DELETE);

    editor().setData(editor().getSaveData());
    EXPECT_FALSE(theo.expired());

    // Age alone does not release the asset here; the next setData after it has passed the limit
    // does.
    Clock::advance(AssetPool::getOldAge() + 1);
    editor().setData(editor().getSaveData());
    EXPECT_TRUE(theo.expired());
}

TEST_F(OpenPanelTest, SavesAnEnteredTitleButNoCancelledDescription)
{
    openPanel();
    send(Dispatcher::PANEL_TITLE);
    tap("okay");
    EXPECT_FALSE(editor().isDirty()) << "the empty text offered for a missing title";

    send(Dispatcher::PANEL_TITLE);
    enter("Morning");
    send(Dispatcher::PANEL_DESC);
    Fingers::type("Dropped");
    tap("cancel");
    send(Dispatcher::SAVE);

    EXPECT_EQ(server().savedPanel(0)["pt"], Value("Morning"));
    EXPECT_EQ(server().savedPanel(0)["pd"].toString(), "");
}

} // namespace
} // namespace korvel
