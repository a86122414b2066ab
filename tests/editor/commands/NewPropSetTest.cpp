/*
 * Checks how props on a panel are made into a set: which props are taken, what is sent to the
 * server, and what the user is told when there is nothing to group. GROUP and GROUP_BKGD both ask
 * for a name first and save the set, and only a successful save changes the panel. The last test
 * stands apart and calculates the area and the size of a set's thumbnail without starting the app.
 */
#include "editor/commands/NewPropSet.h"

#include "assets/props/PropSet.h"
#include "core/Globals.h"
#include "editor/SnapShot.h"
#include "lang/L.h"
#include "support/EditorFixture.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::ElementsAre;

class NewPropSetTest : public EditorFixture {
protected:
    /// Two props behind Mia, and three in front of her with a locked one between. A bubble points at one of those.
    void openMixedPanel()
    {
        launch();
        openWith({charAt(0, 2, MIA)}, {propAt(10, 0), propAt(20, 1), propAt(30, 3), propAt(40, 4), propAt(50, 5)},
                 {bubbleOn(3)});
        // Mia counts in the scene too, so index 4 is the prop at x 40. It lies between the props
        // at 30 and 50, and the group has to leave it out.
        scene()[4]->setLocked(true);
    }
};

TEST_F(NewPropSetTest, AGroupTakesThePropsInFrontOfTheCharactersAndABackgroundThoseBehind)
{
    openMixedPanel();

    // The name is asked for after the command, so enter() completes each save. The background goes
    // through with an empty name.
    send(Dispatcher::GROUP);
    enter("Front");
    send(Dispatcher::GROUP_BKGD);
    enter("");

    const auto sets = server().calls("saveScene");
    ASSERT_EQ(sets.size(), 2);
    EXPECT_THAT(column(sets[0]["p"], "x"), ElementsAre(30, 50));
    EXPECT_EQ(sets[0]["n"], Value("Front"));
    // Only a background set carries the panel's background colour, under "k".
    EXPECT_FALSE(sets[0].has("k"));
    EXPECT_THAT(column(sets[1]["p"], "x"), ElementsAre(10, 20));
    EXPECT_EQ(sets[1]["k"].toInt(), editor().getBkgdColorID());

    const int groupID = scene()[2]->id();
    EXPECT_EQ(PropSet::getPool(groupID), Globals::POOL_MINE);
    EXPECT_EQ(server().calls("saveSnapshot").at(0)["propset"].toInt(), groupID);
    const Value record = editor().getSaveData();
    // Undo and redo must rebuild the grouped panel exactly, including the target of the bubble,
    // whose prop may now be inside a set.
    send(Dispatcher::UNDO);
    send(Dispatcher::REDO);
    EXPECT_EQ(editor().getSaveData(), record);
}

TEST_F(NewPropSetTest, CancellingOrAFailedSaveLeavesThePanelAsItWas)
{
    openMixedPanel();
    const Value before = editor().getSaveData();

    send(Dispatcher::GROUP);
    tap("cancel");
    EXPECT_EQ(editor().getSaveData(), before);

    // The failure is arranged before the command, as the request goes out once the name is
    // entered. Afterwards the panel has to be unchanged, with no step left to undo.
    server().failNext("saveScene");
    send(Dispatcher::GROUP);
    enter("Lost");
    ASSERT_EQ(screen(), SCREEN_ERROR);
    Fingers::tap(*Find::one<Button>());
    settle();
    EXPECT_EQ(screen(), SCREEN_EDIT);
    EXPECT_EQ(editor().getSaveData(), before);
    EXPECT_FALSE(editor().canUndo());
}

TEST_F(NewPropSetTest, SaysWhyThereIsNothingToMakeASetOf)
{
    openPanel();
    const auto expectAlert = [this](CommandName type, const QString& text) {
        send(type);
        EXPECT_THAT(Find::texts(), Contains(text));
        tap("okay");
    };

    // The alerts depend on the panel's state, which the lines below change step by step: first the
    // scene's set as it was opened, then that set locked, then with one more prop that is not
    // enough for a background.
    expectAlert(Dispatcher::GROUP_BKGD, L::text("already-bkgd"));
    expectAlert(Dispatcher::GROUP, L::text("already-propset"));
    scene()[0]->setLocked(true);
    expectAlert(Dispatcher::GROUP, L::text("no-bkgd-set"));
    send(Dispatcher::ADD_PROP, propAt(0, 0)["id"]);
    expectAlert(Dispatcher::GROUP_BKGD, L::text("no-bkgd-set-n", 1));
}

TEST(SetThumbnail, ShowsTheSetWithAMarginAndStaysWithinThePanel)
{
    const QRectF panel(0, 0, 248, 300);

    // The thumbnail keeps a ratio of 124 to 83. Across a panel 248 wide that gives a height of
    // 166, centred at (300 - 166) / 2 = 67. In the next case a height of 81 plus 1 on either side
    // gives 83, so the width is 124, round the same centre.
    EXPECT_EQ(SnapShot::thumbnailArea({}, panel, true), QRectF(0, 67, 248, 166));
    EXPECT_EQ(SnapShot::thumbnailArea({100, 100, 50, 81}, panel, false), QRectF(63, 99, 124, 83));
    EXPECT_EQ(SnapShot::thumbnailArea({-50, -50, 1000, 1000}, panel, false), panel);

    // The width is 124 in each case and the height is cut down to whole pixels: 82.95 gives 82.
    // The last area is exactly in proportion but not a round number, so its height must not slip
    // to 82 through a rounding error.
    const std::pair<QSizeF, QSize> sizes[] = {{{248, 166}, {124, 83}},
                                              {{123.95, 83}, {124, 83}},
                                              {{124, 82.95}, {124, 82}},
                                              {{200 * 124.0 / 83, 200}, {124, 83}}};
    for (const auto& [area, pixels] : sizes)
        EXPECT_EQ(SnapShot::thumbnailSize(area), pixels) << area.width() << " x " << area.height();
}

} // namespace
} // namespace korvel
