/*
 * Checks the scales and marker positions that a figure ends up with after body sizes, turns and
 * edits of single looks. Each test builds its own Rig from a few changed description keys and,
 * where needed, altered art, so nothing carries over between tests. Values go in through the
 * engine's setters, while scale() reads the clips, so pose(), which renders, comes before those
 * reads. Markers and stored looks data are read back without it.
 */
#include "assets/flash/Mannequin.h"

namespace korvel::mannequin {

TEST(ScalePass, TheWidthLimitsGrowWithTheHeight)
{
    Rig rig(R"({"minWidth": 0.5, "maxWidth": 1.4, "widthFactor": 1, "maxHeight": 1.5})");
    rig->setHeightScale(1.3);
    rig->setWidthScale(1.6);
    // The height reads back as 1.1, and the width limit is taken from that: 1.4 * 1.1 = 1.54,
    // which cuts the 1.6. QPointF compares with a tolerance, so the products need not match to the
    // last bit.
    EXPECT_EQ(QPointF(rig->widthScale(), rig->heightScale()), QPointF(1.54, 1.1));
    rig->setHeightScale(0.5);
    // No new width was set: lowering the height alone cuts the stored width to 1.4 * 0.5 = 0.7.
    EXPECT_DOUBLE_EQ(rig->widthScale(), 0.7);
}

TEST(ScalePass, PartsFollowTheBodyInTheirOwnWays)
{
    // About 0.7. The nose takes it as its width and the hat as its height, so both depend on the
    // body's height of 0.64 and not on its width of 1.4.
    const double face = std::pow(0.64, 0.8);
    // A negative share acts as a cap: the cape stops at 1.2 but follows a width of 1.1. A positive
    // one scales the distance from 1, so the neck gets 1 + 0.4 * 0.5 = 1.2 across and 1 + 0.1 * 2
    // = 1.2 down, and 0 pins the collar at 1. The upper arm takes its half share with ribs look 0,
    // which narrowShoulders lists, and the full 1.4 with look 1. The hand takes the root of the
    // height on both axes, 0.8 for 0.64.
    const struct {
        double width, height;
        const char* part;
        QPointF expected;
        int ribs = 0;
    } cases[] = {
        {1.5, 1, "cape", {1.2, 1}},         {1.1, 1, "cape", {1.1, 1}},        {0.6, 0.85, "neck", {1, 0.8}},
        {1.4, 1.1, "neck", {1.2, 1.2}},     {1.4, 1.1, "collar", {1, 1}},      {1.4, 1, "upperArm2", {1.2, 1}},
        {1.4, 1, "upperArm2", {1.4, 1}, 1}, {1.4, 0.64, "nose", {face, 0.64}}, {1.4, 0.64, "hat", {1.4, face}},
        {1.4, 0.64, "hand2", {0.8, 0.8}},   {1.6, 1, "foot2", {1.5, 1}},       {1.4, 0.5, "accessory", {0.7, 0.7}},
        {1.4, 1, "accessory", {1, 1}},      {1.4, 1, "breasts", {1.4, 1.4}},   {1.4, 1, "eyewear", {1.4, 1.4}},
        {1.4, 1, "belt", {2.8, 1}},         {1.4, 1, "detail", {2.8, 1}},
    };
    Sketch art = humanArt();
    // The anchors stand 20 apart. With them the belt is expected at 2.8, twice the body's 1.4, and
    // the detail along with it.
    art["belt"]["anchorA"].position = {-10, 0};
    art["belt"]["anchorB"].position = {10, 0};
    Rig rig(R"({"wExcludes": {"cape": -1.2, "neck": 0.5, "collar": 0, "upperArm2": 0.5},
                "hExcludes": {"neck": 2, "collar": 0}, "narrowShoulders": {"ribs": [0]}})",
            art);
    for (const auto& [width, height, part, expected, ribs] : cases) {
        // The height goes first because it moves the limits of the width. One rig serves all rows,
        // so each row sets both scales and the ribs again.
        rig->setHeightScale(height);
        rig->setWidthScale(width);
        EXPECT_EQ(rig.wear({{"ribs", ribs}}).pose().scale(part), expected) << part << ' ' << width;
    }
    // The body still has the 1.4 by 1 of the last row. The eyewear takes its height from its
    // width, so a mirrored width makes both negative.
    rig["eyewear"].setFlippedX(true);
    EXPECT_EQ(rig.pose().scale("eyewear"), QPointF(-1.4, -1.4)) << "as tall as the mirrored clip is wide";
}

TEST(ScalePass, TurnsMirrorAndForeshorten)
{
    Sketch art = humanArt();
    art["ribs_1"].children.push_back(marker("drawing2"));
    // Both foreshortening lists are indexed by turn. An entry may be a pair, one factor for each
    // listed part: at turn 1 eye1 has 0.9 and eye2 0.6.
    Rig rig(R"({"foreshortenedParts": {"head": ["eye1", "eye2"]}, "foreshortening": [1, [0.9, 0.6], 1, 1, 1, 0.5],
                "limbForeshortening": [1, 0.8, 1, 1, 1, 0.7], "turningAxis": {"ribs": "y"}})",
            art);
    rig->setTurn("head", 1);
    rig->setTurn("ribs", 1);
    EXPECT_EQ(rig.pose().scale("eye2"), QPointF(0.6, 1));
    // The limb factor falls on one arm and leaves the other at 1. Turn 1 shortens upperArm2 and
    // turn 5 upperArm1.
    EXPECT_EQ(rig.scale("upperArm2"), QPointF(1, 0.8));
    EXPECT_EQ(rig.scale("upperArm1"), QPointF(1, 1));

    rig->setTurn("head", 5);
    rig->setTurn("ribs", 5);
    // Rendering twice also shows that the factor is not applied on top of itself, which would give
    // 0.25.
    EXPECT_EQ(rig.pose().pose().scale("eye2"), QPointF(0.5, 1));
    EXPECT_EQ(rig.scale("upperArm1"), QPointF(1, 0.7));
    EXPECT_EQ(rig.scale("head"), QPointF(-1, 1));
    // The turning axis "y" moves the mirroring to the other scale, so the ribs flip down where the
    // head flips across.
    EXPECT_EQ(rig.scale("ribs"), QPointF(1, -1));
}

TEST(ScalePass, AnAnimalLooksTheWayItsHeadLeans)
{
    Rig rig(R"({"type": 1, "human": null, "range": {"head": [-40]}, "headParts": ["head", "/eye1"]})");
    // The single limit -40 holds both ways: 60 becomes 40 and -60 becomes -40. A lean above 0
    // mirrors the eye, and an upright head counts with the other side.
    for (const auto& [posed, kept, sign] : {std::tuple(60, 40, -1), {10, 10, -1}, {0, 0, 1}, {-60, -40, 1}}) {
        EXPECT_EQ(rig.pose({{"head", posed}})["head"].rotation(), kept);
        EXPECT_EQ(rig.scale("eye1").x(), sign) << posed;
    }
}

TEST(MovableLooks, AStretchReachesTwinsGroupsAndMatchingLooksOnce)
{
    // The edit of the nose has two steps to go: the group hands it to the chin, and matchScale
    // from there to the beard.
    Rig rig(R"({"movableLooksGroups": [{"scaleY": ["nose", "chin"]}], "matchScale": {"chin": ["beard"]},
                "hExcludes": {"upperArm1": 0}})");
    EXPECT_EQ(rig->getLooksScale("eye2", "scaleXY"), 1);
    rig->setLooksScale("eye1", "scaleXY", 1.5);
    rig->setLooksScale("nose", "scaleY", 2);
    rig->setLooksScale("upperArm1", "scaleY", 0.5);
    rig->setLooksScale("upperArm1", "rotation", 10);
    // Rendered twice so that a factor applied again would show, as 4 instead of 2 on the beard.
    rig.pose({{"upperArm1", 30}, {"upperArm2", 30}}).pose();
    EXPECT_EQ(rig->getLooksScale("eye2", "scaleXY"), 1.5);
    EXPECT_EQ(rig->getLooksScale("upperArm1", "scaleX"), 1) << "drawn at its own width";
    EXPECT_EQ(rig->getLooksScale("nose", "rotation"), 0);
    EXPECT_EQ(rig.scale("eye2"), QPointF(1.5, 1.5));
    EXPECT_EQ(rig.scale("nose"), QPointF(1, 2));
    EXPECT_EQ(rig.scale("beard"), QPointF(1, 2));
    EXPECT_EQ(rig.scale("upperArm1"), QPointF(1, 0.5));
    // The arms share the edit as mirror images: 30 + 10 on the first, 30 - 10 on the second.
    EXPECT_EQ(rig["upperArm1"].target().rotation(), 40);
    EXPECT_EQ(rig["upperArm2"].target().rotation(), 20);
}

TEST(MovableLooks, HeadAndNeckChangeTheirLookWithTheWidthOfTheNeck)
{
    Rig rig;
    // The steps include their lower end: 1.2 already gives look 1, while 1.19 gives 0. The narrow
    // width comes last to show that the look also goes back.
    for (const auto& [width, index] : {std::pair(1.2, 1), {1.4, 2}, {1.19, 0}}) {
        rig->setLooksScale("neck", "scaleX", width);
        EXPECT_EQ(rig["head"].look(), index) << width;
    }
}

TEST(MovableLooks, TheFeaturesOfAFaceMoveTogether)
{
    Rig rig;
    rig->setLooksScale("eye1", "x", 3);
    rig->setLooksScale("nose", "y", -12);
    // The x given to eye1 is a position that its brow shares and the other side gets negated. The
    // moustache takes the y of the nose, and the eyes and brows keep their own heights.
    for (const auto& [name, position] : std::map<QString, QPointF>{
             {"eye2", {-3, -20}}, {"brow1", {3, -25}}, {"brow2", {-3, -25}}, {"moustache", {0, -12}}})
        EXPECT_EQ(rig["head"].getMarker(name)->position(), position) << qPrintable(name);
}

TEST(MovableLooks, FeaturesOnAnotherPartThanTheEyesFollowThemThere)
{
    // A key in the changes replaces the whole entry, so the edit starts from the full table of
    // pivots.
    Value pivots = humanDescription()["pivots"];
    pivots.set("brow1", "hair").set("brow2", "hair");
    // Kept in a variable because constData() points into it and the Rig is built from that
    // pointer.
    const QByteArray changes = Utils::encodeJSON({{"pivots", pivots}}).toUtf8();
    Sketch art = humanArt();
    // Taken off every turn variant, so that the hair is the one place with brow markers.
    for (const char* head : {"head_0", "head_1", "head_2", "head_3"})
        art[head].drop({"brow1", "brow2"});
    art["hair"].children.insert(art["hair"].children.end(), {marker("brow1", -6, -5), marker("brow2", 6, -5)});
    Rig rig(changes.constData(), art);

    rig->setLooksScale("eye1", "x", 3);
    rig->setLooksScale("brow1", "y", -7);
    // The x comes from the edit of the eye, although the marker began at -6 on another part.
    EXPECT_EQ(rig["hair"].getMarker("brow1")->position(), QPointF(3, -7));
    EXPECT_EQ(rig["hair"].getMarker("brow2")->position(), QPointF(-3, -7));
}

TEST(MovableLooks, AnEditFromBehindKeepsTheOffsetsOfTheFront)
{
    Sketch art = humanArt();
    art["head_3"].drop({"nose"});
    Rig rig("{}", art);
    const Value offsets = json("[[3, 2], [-1, 0], [4, 4]]");
    rig->setExtraLooksData({{"m", offsets}});
    rig->setTurn("head", 3);
    // The first offset belongs to the eyes: their height of -20 plus 2 gives -18.
    EXPECT_EQ(rig["head"].getMarker("eye1")->position(), QPointF(-9, -18));
    // An edit of another feature, made while the head shows art without a nose marker. Offsets
    // worked out afresh from that art would lose the nose's entry.
    rig->setLooksScale("chin", "scaleY", 1.1);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(rig->getExtraLooksData()["m"][index], offsets[index]) << index;
}

TEST(MovableLooks, ALookWithoutAnOffsetKeepsItsPlaceInTheList)
{
    Rig rig;
    rig->setExtraLooksData(json(R"({"m": [null, [1, 2]], "s": [null, {"scaleX": 2}]})"));
    // Position in a list says which feature an entry is for, so gaps are filled and not closed up:
    // null becomes an empty offset in "m" and stays null in "s", which is padded to eight entries.
    EXPECT_EQ(rig->getExtraLooksData(),
              json(R"({"m": [[], [1, 2]], "s": [null, {"scaleX": 2}, null, null, null, null, null, null], "v": 2})"));
}

} // namespace korvel::mannequin
