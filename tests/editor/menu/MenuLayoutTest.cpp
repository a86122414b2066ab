/*
 * Checks the arithmetic that places the menu's buttons round the panel, without an app or a stage.
 * A plan names the buttons of each corner and the control, a frame gives the measures, and
 * arrange() turns both into rectangles. A step is a button of 64 and a gap of 4, so the columns
 * beside the panel start at x 604, 672 and 740.
 */
#include "editor/menu/MenuLayout.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

using namespace korvel;
using namespace korvel::Globals;

namespace {

/// Steps of 68, and room for eight in a column.
const MenuFrame LANDSCAPE{.stage = {1024, 600},
                          .panel = {72, 4, 528, 544},
                          .farEdge = {600, 548},
                          .gap = 4,
                          .buttonSize = 64,
                          .minButtonSpace = 4};

QStringList buttons(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QString::number(i);
    return names;
}

// The name must be one that the layout has placed, since the result of the search is dereferenced
// unchecked.
QPointF placeOf(const MenuLayout& layout, const QString& name)
{
    return std::ranges::find(layout.buttons, name, &MenuLayout::Place::name)->rect.topLeft();
}

} // namespace

// The bottom groups are aligned to the far edge: "redo" ends at 484 + 64 = 548, and "undo" stands
// one step higher. In portrait the same plan must give the same places with x and y exchanged.
TEST(MenuLayout, RegionsStandRoundThePanelAndTurnWithTheOrientation)
{
    const MenuPlan plan{.nw = {"home", "move"}, .sw = {"undo", "redo"}, .n = {"flip", "more"}, .s = {"delete"}};
    MenuFrame portrait = LANDSCAPE;
    portrait.isLandscape = false;
    portrait.stage.transpose();
    portrait.panel = {4, 72, 544, 528};
    portrait.farEdge = {548, 600};

    const std::pair<QString, QPointF> places[] = {{"move", {4, 72}},  {"undo", {4, 416}},  {"redo", {4, 484}},
                                                  {"flip", {604, 4}}, {"more", {604, 72}}, {"delete", {604, 484}}};
    for (const auto& [name, place] : places) {
        EXPECT_EQ(placeOf(MenuLayout::arrange(MODE_MOVE, plan, LANDSCAPE), name), place);
        EXPECT_EQ(placeOf(MenuLayout::arrange(MODE_MOVE, plan, portrait), name), place.transposed());
    }
}

// Eight buttons fit in a column, so nine would leave the last alone. In other modes the first
// column gives one up, and "7" heads the second; the main mode fills the column, and "8" stands
// alone.
TEST(MenuLayout, OnlyTheMainModeEndsWithAColumnOfOne)
{
    const MenuPlan plan{.n = buttons(9)};
    EXPECT_EQ(placeOf(MenuLayout::arrange(MODE_MOVE, plan, LANDSCAPE), "7"), QPointF(672, 4));
    EXPECT_EQ(placeOf(MenuLayout::arrange(MODE_MAIN, plan, LANDSCAPE), "8"), QPointF(672, 4));
}

TEST(MenuLayout, TheControlKeepsClearOfTheModesButtons)
{
    // Two buttons lie in a row with the control one step below. Five make a column and ten make
    // two, and then the control moves to the next column beside them.
    const std::pair<int, QPointF> cases[] = {{0, {604, 4}}, {2, {604, 72}}, {5, {672, 4}}, {10, {740, 4}}};
    for (const auto& [count, corner] : cases) {
        const MenuPlan plan{.n = buttons(count), .control = MenuControl::Picker};
        EXPECT_EQ(MenuLayout::arrange(MODE_LOOKS_HEAD, plan, LANDSCAPE).controlArea.topLeft(), corner) << count;
    }
}

TEST(MenuLayout, ButtonsShrinkRatherThanCoverThePanelStrip)
{
    MenuFrame frame = LANDSCAPE;
    frame.strip = {724, 4, 147, 592};
    EXPECT_EQ(MenuLayout::arrange(MODE_MAIN, {.n = buttons(8)}, frame).buttonScale, 1);

    // Twelve buttons need a second column, which at full size would reach from 672 to 736 and
    // cover the strip that begins at 724.
    const MenuLayout crowded = MenuLayout::arrange(MODE_MAIN, {.n = buttons(12)}, frame);
    EXPECT_LT(crowded.buttonScale, 1);
    for (const auto& [name, rect] : crowded.buttons)
        EXPECT_LE(rect.right(), frame.strip.left());
}

TEST(MenuLayout, AColumnWithoutRoomStillHoldsOneButton)
{
    MenuFrame frame = LANDSCAPE;
    // Up to 70 there is room for a single button, and "delete" claims it as well. Each button of
    // the plan still gets a column, so "2" is at the top.
    frame.farEdge.setY(70);
    const MenuLayout layout = MenuLayout::arrange(MODE_MOVE, {.n = buttons(3), .s = {"delete"}}, frame);
    EXPECT_EQ(placeOf(layout, "2").y(), 4);
}
