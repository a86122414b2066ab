/*
 * Checks how a whole set of parts reads saved poses, looks and expressions, and which touch
 * rectangles it reports for them. Saved lists are addressed by a part's place in the skin
 * description, which Rig::list works out from names. Tests that compare places go through
 * Rig::pose first, since its render() settles where the parts stand.
 */
#include "assets/flash/CharacterRegistry.h"
#include "assets/flash/Mannequin.h"

namespace korvel::mannequin {

namespace {

PartRect rectNamed(Rig& rig, const QString& name)
{
    const auto rects = rig->getRects();
    EXPECT_EQ(std::ranges::count(rects, name, &PartRect::name), 1) << qPrintable(name);
    const auto found = std::ranges::find(rects, name, &PartRect::name);
    return found == rects.end() ? PartRect() : *found;
}

QRectF localArea(const PartRect& rect)
{
    return {rect.xo, rect.yo, rect.width, rect.height};
}

} // namespace

TEST(FlashBodyParts, AShortPoseLeavesTheRestAlignedWithTheTorso)
{
    Rig rig;
    // Entry 0 is the torso and entry 1 the ribs, so null leaves the ribs at 0, and the hat, beyond
    // the end of the list, takes the torso's 25. The earrings keep 0 and 180 of their own.
    rig->setPositionData(json("[25, null]"));
    for (const auto& [part, rotation] : Numbers{{"ribs", 0}, {"hat", 25}, {"earring1", 0}, {"earring2", 180}})
        EXPECT_EQ(rig[part].rotation(), rotation) << qPrintable(part);
}

TEST(FlashBodyParts, FaceAndBodyAreSetApart)
{
    Rig rig;
    rig->setPositionData(rig.list({{"mouth", 5}, {"hand2", 5}}), true, false);
    rig->setExpressionData(rig.list({{"mouth", 2}, {"hand2", 2}}), false, true);
    EXPECT_EQ(QPointF(rig["mouth"].rotation(), rig["mouth"].expression()), QPointF(5, 0));
    EXPECT_EQ(QPointF(rig["hand2"].rotation(), rig["hand2"].expression()), QPointF(0, 2));
}

TEST(FlashBodyParts, ReadsTheLooksOfOlderGenomes)
{
    Rig rig;
    const Value looks =
        rig.list({{"torso", 2}, {"head", 1}, {"eye1", 7}, {"hat", NUM_LOOKS}, {"hair", -1}, {"breasts", 1}});
    for (const auto& [extra, eye] :
         {std::pair(R"({"v": 2})", 3), {R"({"m": [], "v": 1})", 3}, {R"({"m": [], "v": 2})", 7}}) {
        // The eye keeps its 7 only when m is there and the version is 2; if either is missing it
        // becomes 3.
        rig->setExtraLooksData(json(extra));
        rig->setLooksData(looks);
        EXPECT_EQ(rig["eye1"].look(), eye) << extra;
    }
    // Ribs and chin are not in the list and follow torso and head, while an index outside the
    // looks falls back to 0.
    for (const auto& [part, index] : Numbers{{"ribs", 2}, {"chin", 1}, {"hat", 0}, {"hair", 0}, {"breasts", 1}})
        EXPECT_EQ(rig[part].look(), index) << qPrintable(part);
    EXPECT_EQ(rig->getLooksData()[2], Value(nullptr));

    CharacterRegistry::init({{"fem", 0}});
    rig->setLooksData(looks);
    EXPECT_EQ(rig["breasts"].look(), 0);
}

TEST(FlashBodyParts, TheOlderExtraPositionsHoldOnlyPupils)
{
    Rig rig;
    rig->setExtraPositionData(json(R"({"eye1": {"x": 1, "y": 2}, "t": {"head": 1}})"));
    EXPECT_EQ(rig["eye1"].currentLook()->getMC()->childNamed("movable")->position(), QPointF(1, 2));
    EXPECT_EQ(rig->getTurn("head"), 0);
}

TEST(FlashBodyParts, SpeaksByTheListsOfItsSkin)
{
    // Mouth 2 is in neither of the standard lists and counts as speech only while the skin has
    // both of them. A skin without a mouth counts as speaking.
    const struct {
        const char* skin;
        int mouth;
        bool speaking;
    } cases[] = {{"{}", 0, false},
                 {"{}", 1, true},
                 {"{}", 2, true},
                 {R"({"nonSpeechExpressions": null})", 2, false},
                 {R"({"speechExpressions": null})", 2, false},
                 {R"({"parts": ["ribs"]})", 0, true}};
    for (const auto& [skin, mouth, speaking] : cases) {
        Rig rig(skin);
        if (FlashBodyPart* part = rig->getPart("mouth"))
            part->setExpression(mouth);
        EXPECT_EQ(rig->isSpeaking(), speaking) << skin << mouth;
    }
}

TEST(TouchRects, CoverTheLookOfEachPartAsTheOverlayTurnsIt)
{
    Sketch art = humanArt();
    art["brow1"].lookAt(0).children = {box("fill", {2, -3, 6, 4}), box("masker", {0, 0, 50, 50})};
    art["hairBehind"].lookAt(0).children = {box("fill", {0, 0, 10, 10})};
    Rig rig("{}", art);
    rig.wear({{"hat", NUM_LOOKS}}).pose({{"hair", 10}});

    // The box is turned half way round its origin: x becomes -(2 + 6) = -8 and y becomes -(-3 + 4)
    // = -1. The masker adds nothing to it.
    EXPECT_EQ(localArea(rectNamed(rig, "brow1")), QRectF(-8, -1, 6, 4));
    EXPECT_EQ(localArea(rectNamed(rig, "hair")), QRectF(-2, -2, 12, 12));
    EXPECT_EQ(rectNamed(rig, "hair").rotation, 10);
    EXPECT_EQ(localArea(rectNamed(rig, "foot1")), QRectF(-5, -35, 10, 30)) << "it is flipped";
    EXPECT_EQ(std::ranges::count(rig->getRects(), "hat", &PartRect::name), 0);
    EXPECT_EQ(rig->getMouthPos(), rig["head"].target().position() + QPointF(0, -6));
}

TEST(TouchRects, AddGroupsAndForAHumanTheHandles)
{
    Rig rig;
    const double top = rig.pose()["ribs"].target().y();
    // Both hands share one rectangle: the shoulders sit 30 out and 40 up, two segments of 40 and a
    // gap of 5 lead down to top + 45, and half a hand's width of 5 makes it 35 each way.
    EXPECT_EQ(rectNamed(rig, "hand"), (PartRect{"hand", -35, top + 45, 0, 1, 1, 0, 0, 70, 30, true}));
    EXPECT_EQ(rectNamed(rig, "turnBody"), (PartRect{"turnBody", 0, top, 0, 1, 1, -20, -20, 40, 60, true}));
    EXPECT_EQ(rectNamed(rig, "turnHead").height, 34);
    EXPECT_NEAR(rectNamed(rig, "resize").y, -rectNamed(rig, "resize").height, 1e-9);

    Rig animal(R"({"human": null, "parts": ["ribs", "head"]})");
    EXPECT_EQ(animal.pose()->getRects().size(), 2U);
}

} // namespace korvel::mannequin
