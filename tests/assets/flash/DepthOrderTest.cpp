/*
 * Checks the back-to-front order of a mannequin's parts, and the mirroring and limits of its legs
 * and feet, for different turns, poses, outfits and skins. A test dresses and poses a Rig, which
 * settles the order, and then compares it with a list of part names. Markers added to the art
 * stand for looks that change their place in the stack.
 */
#include "assets/flash/Mannequin.h"

namespace korvel::mannequin {

namespace {

void expectStack(Rig& rig, const QString& backToFront)
{
    // Only the named parts are compared, so a short list such as "hand2 ribs hand1" fixes their
    // relative order and says nothing of parts in between.
    EXPECT_EQ(rig.stacked(backToFront.split(' ')).join(' '), backToFront);
}

} // namespace

TEST(DepthOrder, MirrorsKneesWithTheBendAndKeepsFeetAcrossTheLeg)
{
    Rig rig;
    // A straight or fully folded knee mirrors the thigh and leaves the foot alone; a bend of -30
    // does the opposite.
    for (const auto& [bend, first, second] : {std::tuple(0, true, false), {-180, true, false}, {-30, false, true}}) {
        rig.pose({{"upperLeg1", 0}, {"lowerLeg1", bend}, {"upperLeg2", 0}, {"lowerLeg2", bend}});
        EXPECT_EQ(rig.scale("upperLeg1").x() < 0, first) << bend;
        EXPECT_EQ(rig.scale("foot2").y() < 0, second) << bend;
    }
    rig.pose({{"lowerLeg1", 0}, {"foot1", 150}, {"lowerLeg2", 0}, {"foot2", -30}});
    // A foot stays at least 45 degrees off the line of the leg: 150 is cut back to 135, and -30 is
    // pushed out to -45.
    EXPECT_EQ(rig["foot1"].rotation(), 135);
    EXPECT_EQ(rig["foot2"].rotation(), -45);
}

TEST(DepthOrder, StacksTheBodyForItsTurnPoseAndOutfit)
{
    const struct {
        int turn;
        Numbers rotations, looks;
        const char* stack;
    } cases[] = {
        {0,
         {},
         {},
         "hairBehind capeBehind ribs torso neck collar belt cape head hat foot2 upperLeg2 lowerLeg2 foot1 "
         "lowerLeg1 upperLeg1 accessory upperArm2 hand2 upperArm1 hand1"},
        {0, {{"upperArm2", 30}, {"lowerArm2", 30}}, {}, "hand2 ribs hand1"},
        {0, {{"upperArm2", 30}, {"lowerArm2", 90}}, {}, "ribs hand1 hand2"},
        {0, {{"upperArm1", 130}, {"lowerArm1", 130}}, {}, "hand1 ribs hand2"},
        {0, {{"upperLeg2", 30}, {"lowerLeg2", 0}}, {}, "upperLeg1 upperLeg2"},
        {0, {}, {{"upperLeg1", 2}, {"belt", 2}, {"accessory", 1}}, "accessory upperLeg1 foot1 belt"},
        {0, {}, {{"belt", 1}}, "belt collar"},
        {0, {}, {{"lowerLeg1", 5}}, "upperLeg2 lowerLeg2 foot2 lowerLeg1 upperLeg1 foot1"},
        {1, {}, {}, "hand2 foot2 ribs accessory foot1 hand1"},
        {1, {}, {{"belt", 2}}, "hand2 foot2 foot1 ribs head belt hand1"},
        {5, {}, {}, "hand1 foot1 ribs foot2 hand2"},
        {4, {}, {}, "hand2 upperArm2 foot2 hairBehind cape ribs torso belt foot1 hand1 capeBehind head"},
    };
    Sketch art = humanArt();
    // The marker puts belt look 1 below the collar, where the plain belt lies above it.
    art["belt"].lookAt(1).children.push_back(marker("anchor0"));
    // These lists name the looks that leave the usual order: belt 2 covers the legs, accessory 1
    // goes under them, and lower leg 5 lets the foot come in front.
    Rig rig(R"({"looksBeltsLong": [2], "looksAccessoriesUnder": [1], "looksPantsNarrow": [5]})", art);
    for (const auto& [turn, rotations, looks, stack] : cases) {
        rig->reset();
        rig->setTurn("ribs", turn);
        expectStack(rig.wear(looks).pose(rotations), stack);
    }
}

TEST(DepthOrder, FollowsASkinsOwnOrderEvenFromBehind)
{
    Sketch art = humanArt();
    art["hat"].lookAt(1).children.push_back(marker("ontop"));
    // An entry may be a part, a group such as armFront, or a pair that is joined to a name, as
    // hand and 2 are.
    Rig rig(R"({"orderParts": ["hat", "armFront", "ribs", ["hand", "2"], "headFront"], "headParts": ["head", "/hat"]})",
            art);
    rig->setTurn("ribs", 3);
    expectStack(rig.pose(), "hat hand1 ribs hand2 head");
    expectStack(rig.wear({{"hat", 1}}).pose(), "head hat");

    // This type departs from the list, which puts the arm in front of the ribs.
    Rig bird(R"({"type": 3, "orderParts": ["ribs", "armFront"]})");
    expectStack(bird.pose(), "hand1 ribs");
}

TEST(DepthOrder, LongHairFallsOverAnArmThatHangsDown)
{
    Sketch art = humanArt();
    art["hair"].lookAt(1).children.push_back(marker("long"));
    Rig rig("{}", art);
    expectStack(rig.pose({{"upperArm1", 120}}), "hair upperArm1");
    expectStack(rig.wear({{"hair", 1}}).pose(), "upperArm1 hair");
    // With upperArm1 at 45 degrees, the long hair still covers the other arm but no longer this
    // one.
    expectStack(rig.pose({{"upperArm1", 45}}), "upperArm2 hair upperArm1");
}

TEST(DepthOrder, AnAccessorySwungOutOfItsRangeComesToTheFront)
{
    Rig rig(R"({"range": {"accessory": [-10, 10]}})");
    expectStack(rig.pose({{"accessory", 9}}), "accessory hand1");
    // The upper bound itself counts as out of range, while 9 is still inside.
    expectStack(rig.pose({{"accessory", 10}}), "hand1 accessory");
}

} // namespace korvel::mannequin
