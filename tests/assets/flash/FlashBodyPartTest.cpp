/*
 * Builds small rigs around a single body part and checks how that part colours, scales, swaps and
 * stacks what it shows. Most tests go through eyeOf, whose description names one part, so the
 * children handed in are that part's whole art. A test works the part's setters and then reads the
 * clip tree below currentLook() or target(), so the resulting clips count and not the stored
 * values. Colour, expression and pupil position are set on the part and have to outlive a change
 * of look.
 */
#include "assets/flash/Mannequin.h"

namespace korvel::mannequin {

namespace {

constexpr QRectF SQUARE(0, 0, 4, 4);

/// A skin of one part, "eye1".
Rig eyeOf(std::vector<Sketch> children, const char* description = R"({"parts": ["eye1"]})")
{
    return Rig(description, {{}, {{"eye1", std::move(children), "p"}}});
}

} // namespace

TEST(FlashBodyPart, PaintsFillsWhereverTheLookKeepsThem)
{
    // A fill's number less one is its colour index: fill3 gives 2 and fill6 gives 5, while fill4
    // gives none because it sits under buttons.
    Rig rig = eyeOf({look({{"fill", {marker("preserveAlpha")}},
                           box("fill1", SQUARE),
                           box("image", SQUARE),
                           {"special", {box("fill3", SQUARE)}},
                           {"masker", {box("fill", SQUARE)}},
                           {"buttons", {box("fill4", SQUARE)}},
                           expression({box("fill6", SQUARE), {"movable", {box("fill", SQUARE)}}})})});
    EXPECT_EQ(rig->getColorIndexes("eye1"), QList<int>({0, 2, 5}));

    rig["eye1"].setColor({9, 0, 0}, 0);
    const FlashBodyPartLook& shown = *rig["eye1"].currentLook();
    const VectorClip& clip = *shown.clip();
    // The preserveAlpha marker sits in this fill, so it keeps the incoming alpha of 100; the fill
    // in the movable comes out opaque.
    EXPECT_EQ(clip.childNamed("fill")->colorTransform().map(qRgba(1, 2, 3, 100)), qRgba(9, 0, 0, 100));
    EXPECT_EQ(shown.getMC()->childNamed("movable")->childNamed("fill")->colorTransform().map(qRgba(1, 2, 3, 100)),
              qRgb(9, 0, 0));
    EXPECT_EQ(shown.maskers().at(0)->childNamed("fill")->colorTransform().offsets[0], 9);
    EXPECT_FALSE(shown.maskers().at(0)->visible());
    EXPECT_EQ(clip.childNamed("image")->filters().size(), 1U);
    EXPECT_EQ(rig.paint("eye1", "fill1"), 0);
}

TEST(FlashBodyPart, ANewLookTakesOverColourExpressionAndPupil)
{
    Rig rig;
    FlashBodyPart& eye = rig["eye1"];
    eye.setColor({9, 0, 0}, 1);
    eye.setExpression(2);
    eye.setMovablePos({-4.55, 0.01});
    // This move differs by only 0.01 and is expected to change nothing, which is why the last
    // check still finds 0.01.
    eye.setMovablePos({-4.55, 0});
    eye.setLook(NUM_LOOKS - 1);
    EXPECT_EQ(rig.paint("eye1", "fill2"), 9);
    EXPECT_EQ(eye.currentLook()->getYOffset(), 2);
    EXPECT_EQ(eye.currentLook()->clip()->numChildren(), 3) << "two fills and one expression";
    EXPECT_EQ(eye.currentLook()->getMC()->childNamed("movable")->position(), QPointF(-4.55, 0.01));
}

TEST(FlashBodyPart, ShowsEachExpressionAndLookOnTopOfWhatItShares)
{
    Rig rig = eyeOf({look({expression({box("fill", SQUARE)}), box("line", SQUARE), expression({box("fill", SQUARE)})}),
                     box("brow", SQUARE), look({})});
    FlashBodyPart& eye = rig["eye1"];
    for (const int shown : {0, 1, 0}) {
        eye.setExpression(shown);
        // For 0 this goes by way of look 1 and back, for 1 it stays on look 0, so the expression
        // has to end up on top both after a change of look and without one.
        eye.setLook(1 - shown % 2);
        eye.setLook(0);
        const FlashBodyPartLook& look = *eye.currentLook();
        EXPECT_EQ(look.clip()->children().back(), look.getMC()) << "expression " << shown;
        EXPECT_LT(eye.target().childIndex(*eye.getMarker("brow")), eye.target().childIndex(*look.clip()));
    }
}

TEST(FlashBodyPart, ShowsItsUnseenHotspotOnlyWhileBlank)
{
    Rig rig = eyeOf({look({box("fill", SQUARE)}), look({}), box("hotspot", SQUARE), box("photo", SQUARE)});
    const ClipPtr hotspot = rig["eye1"].getMarker("hotspot");
    // The art has two looks, so 2 and -1 match none of them and count as blank, just like the
    // empty look 1.
    for (const auto& [index, blank] : {std::pair(0, false), {1, true}, {2, true}, {-1, true}}) {
        rig["eye1"].setLook(index);
        EXPECT_EQ(hotspot->visible(), blank) << index;
    }
    EXPECT_EQ(hotspot->alpha(), 0);
    EXPECT_FALSE(rig["eye1"].getMarker("photo")->visible());
}

TEST(FlashBodyPart, KeepsItsLayersAboveTheLookUnlessTheArtHasThemAtTheBottom)
{
    Rig rig = eyeOf({look({}), look({}), look({marker("drawing")})});
    FlashBodyPart& eye = rig.wear({{"eye1", 1}})["eye1"];
    EXPECT_EQ(eye.target().children().back(), eye.getDrawing());
    EXPECT_FALSE(eye.getDrawing(2));
    EXPECT_TRUE(eye.getDrawing(4) && eye.getDrawing(4) == eye.getDrawing(4));
    eye.setLook(2);
    EXPECT_EQ(eye.getDrawing()->parent(), eye.currentLook()->clip().get());

    Rig beneath = eyeOf({marker("drawing"), look({}), look({})});
    EXPECT_EQ(beneath.wear({{"eye1", 1}})["eye1"].target().children().front(), beneath["eye1"].getDrawing());
}

TEST(FlashBodyPart, KeepsMarkedClipsInProportion)
{
    const std::vector art{look({box("noscale", SQUARE), expression({box("movable", SQUARE)})})};
    for (const bool scaleMovables : {true, false}) {
        Rig rig = scaleMovables ? eyeOf(art) : eyeOf(art, R"({"parts": ["eye1"], "scaleMovables": false})");
        rig["eye1"].setScale({2, 0.5});
        // The clip is brought to the x scale in both directions: 4 * 0.5 gives the 2 that x
        // already has.
        EXPECT_EQ(rig["eye1"].currentLook()->clip()->childNamed("noscale")->scaleY(), 4);
        // Without scaleMovables the child undoes its parent's scale: 0.5 * 2 is 1.
        EXPECT_EQ(rig["eye1"].currentLook()->getMC()->childNamed("movable")->scaleX(), scaleMovables ? 1 : 0.5);
    }
}

TEST(FlashBodyPart, DrawsRandomLooksFromTheSkinsListAndFavoursTheDefault)
{
    Random::seed(1);
    Rig rig(R"({"biasedParts": ["upperArm1"], "randomLooks": {"arm": [5, 6]}})");
    std::map<int, int> counts;
    for (int draw = 0; draw < 500; ++draw) {
        rig["upperArm1"].randomize(2);
        ++counts[rig["upperArm1"].look()];
    }
    EXPECT_THAT(counts, testing::ElementsAre(testing::Key(2), testing::Key(5), testing::Key(6)));
    // Nine draws in ten are expected to give the default look 2, so 450 of 500; the fixed seed
    // makes the count repeatable.
    EXPECT_NEAR(counts[2], 450, 25);
}

} // namespace korvel::mannequin
