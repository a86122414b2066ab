/*
 * Checks the fills and outlines that join neighbouring body parts: limbs, waist, cheeks, collar
 * seam, bendy limbs and skirt. A test builds a Rig from a skin in JSON and, where needed, altered
 * art, then dresses and poses it and reads the layer drawn for a part. The helpers turn such a
 * layer into slot numbers or short text, so that a whole shape can be compared at once. A change
 * of outfit is followed by a pose before the drawing is read.
 */
#include "assets/flash/Mannequin.h"
#include "core/Globals.h"

namespace korvel::mannequin {

using namespace Globals;

namespace {

constexpr int FIRST_ID = 100;

// Gives each slot its own colour id. The fills helper reads the id back from the red channel and
// takes FIRST_ID off again, so 103 means slot 3.
Rig& painted(Rig& rig)
{
    for (int slot = 0; slot <= MAX_COLOR; ++slot)
        rig->colors().setColor(slot, FIRST_ID + slot);
    return rig;
}

/// The colour slots of the fills on a layer.
QList<int> fills(const VectorClip& layer)
{
    QList<int> slots;
    // A layer without a drawing counts as empty. The conditional yields a vector by value, which
    // the range-for keeps alive for the whole loop.
    for (const auto& item : layer.drawing() ? layer.drawing()->items() : std::vector<Drawing::Item>()) {
        if (const auto* fill = std::get_if<FillStyle>(&item.style))
            slots.append(fill->brush.color().red() - FIRST_ID);
    }
    return slots;
}

QList<int> fills(Rig& rig, const QString& part)
{
    return fills(*rig[part].getDrawing());
}

QString spell(QPointF point)
{
    // Rounding to tenths keeps floating-point noise out of the compared strings.
    return QString("%1,%2").arg(qRound(point.x() * 10) / 10.0).arg(qRound(point.y() * 10) / 10.0);
}

/// The outlines on a layer, parted by "|". The control point of a curve stands in brackets.
QString lines(const VectorClip& layer)
{
    QStringList words;
    for (const auto& [path, style] : layer.drawing() ? layer.drawing()->items() : std::vector<Drawing::Item>()) {
        for (int index = 0; index < path.elementCount() && std::holds_alternative<LineStyle>(style); ++index) {
            const auto element = path.elementAt(index);
            if (element.isMoveTo() && !words.isEmpty())
                words << "|";
            if (element.isCurveTo()) {
                // Qt stores a quadratic curve as a cubic whose first control point is one third of
                // the start plus two thirds of the quadratic's control point. Solved for the
                // latter, that is 1.5 times the stored point minus half the start: a start at y 35
                // and a stored 41.67 give 62.5 - 17.5 = 45.
                words << '(' + spell(1.5 * QPointF(element) - 0.5 * QPointF(path.elementAt(index - 1))) + ')';
                // A cubic takes three path elements; the skip lands on the last of them, its end
                // point.
                index += 2;
            }
            words << spell(path.elementAt(index));
        }
    }
    return words.join(' ');
}

QString lines(Rig& rig, const QString& part)
{
    return lines(*rig[part].getDrawing());
}

/// The pens of a layer, as "width opacity scale-mode".
QStringList pens(const VectorClip& layer)
{
    QStringList found;
    for (const auto& [path, style] : layer.drawing() ? layer.drawing()->items() : std::vector<Drawing::Item>()) {
        if (const auto* line = std::get_if<LineStyle>(&style))
            found << QString("%1 %2 %3")
                         .arg(line->width)
                         .arg(line->brush.color().alphaF(), 0, 'g', 2)
                         .arg(int(line->scaleMode));
    }
    // Strokes that share a pen leave a single entry, so a stray pen shows up as an extra string.
    found.removeDuplicates();
    return found;
}

// The skirt has a layer of its own on the rig's target instead of belonging to a part. The pointer
// is used unchecked, so the layer has to exist even when no skirt is worn and its outline is
// expected to be empty.
const VectorClip& skirtOf(Rig& rig)
{
    return *rig->target().childNamed("drawing");
}

} // namespace

TEST(Connectors, JointsTakeTheColourOfWhatCoversThem)
{
    // The slots are listed in drawing order, and an empty list means that no joint is filled.
    // Clothes numbered 1 are worn on both sides, so a look set on upperArm1 also decides the
    // colour at upperArm2.
    const struct {
        Numbers worn;
        const char* part;
        QList<int> slots;
    } cases[] = {
        {{}, "ribs", {SHIRT_COLOR, SHIRT_COLOR, SHIRT_COLOR}},
        {{{"upperArm1", 3}}, "ribs", {SKIN_COLOR, SKIN_COLOR, SKIN_COLOR}},
        {{}, "upperArm2", {SKIN_COLOR}},
        {{{"upperArm1", 1}}, "upperArm2", {SHIRT_COLOR}},
        {{{"hand1", 1}}, "lowerArm2", {SKIN_COLOR}},
        {{{"hand1", 1}, {"upperArm1", 1}}, "lowerArm2", {GLOVE_COLOR}},
        {{}, "torso", {PANT_COLOR, PANT_COLOR}},
        {{{"upperLeg1", 7}}, "torso", {}},
        {{{"upperLeg1", 2}}, "upperLeg2", {SKIN_COLOR}},
        {{{"sock1", 1}}, "lowerLeg2", {SOCK_COLOR}},
        {{{"upperLeg1", 4}}, "lowerLeg2", {GLOVE_COLOR}},
        {{{"sock1", 4}}, "foot2", {SHOE_COLOR}},
        {{{"sock1", 1}}, "foot2", {}},
    };
    Rig rig;
    for (const auto& [worn, part, slots] : cases) {
        // Clothes from one row must not stay on for the next, so the rig is reset before it is
        // painted and dressed again.
        rig->reset();
        EXPECT_EQ(fills(painted(rig).wear(worn).pose(), part), slots) << part;
    }

    Rig dog(R"({"type": 1, "human": null})");
    EXPECT_EQ(fills(painted(dog).pose(), "neck"), QList{HAIR_COLOR});
    EXPECT_EQ(fills(dog, "ribs"), QList<int>());
    Rig bird(R"({"type": 3, "human": null})");
    EXPECT_EQ(fills(painted(bird).pose(), "upperLeg1"), QList{SHOE_COLOR});
    EXPECT_EQ(fills(bird, "upperArm1"), QList{SKIN_COLOR});
}

TEST(Connectors, AnElbowIsOutlinedOnItsOuterSide)
{
    Rig rig;
    EXPECT_EQ(lines(rig.pose({{"lowerArm2", 0}}), "upperArm2"), "5,35 5,45");
    // The lower arm's corner 5,45 turns about the joint at 0,40: by 60 degrees its offset 5,5
    // becomes -1.8,6.8, hence the end -1.8,46.8. The control point is where the outer edges of
    // both halves meet, here at x 5 and y 42.9.
    EXPECT_EQ(lines(rig.pose({{"lowerArm2", 60}}), "upperArm2"), "5,35 (5,42.9) -1.8,46.8");
    EXPECT_EQ(lines(rig.pose({{"lowerArm2", 90}}), "upperArm2"), "5,35 (5,45) -5,45");
    EXPECT_EQ(lines(rig.pose({{"lowerArm1", 90}}), "upperArm1"), "5,35 (5,45) -5,45") << "the mirror image";
}

TEST(Connectors, AWristIsOutlinedAcrossOnlyWhereAGloveMeetsBareSkin)
{
    Sketch art = humanArt();
    art["hand2"].drop({"anchor2", "anchor3"});
    Rig rig(R"({"curveParts": {"hand": 2}})", art);
    rig["hand2"].setExpression(1);
    EXPECT_EQ(lines(rig.pose(), "lowerArm2"), "5,35 (9,40) 5,45 | -5,45 (-9,40) -5,35");
    // The bar is gone: with the glove the stroke runs on from 5,45 to -5,45 across the wrist,
    // where bare skin leaves two separate sides.
    EXPECT_EQ(lines(rig.wear({{"hand1", 1}}).pose(), "lowerArm2"), "5,35 (9,40) 5,45 -5,45 (-9,40) -5,35");

    // These two markers serve as control points and come back in brackets in the outlines below.
    art["lowerArm2"]["anchor4"].position = {8, 41};
    art["lowerArm2"]["anchor5"].position = {-8, 41};
    Rig guided("{}", art);
    EXPECT_EQ(lines(guided.pose(), "lowerArm2"), "5,35 -5,45 | 5,45 (-8,41) -5,35")
        << "an even expression swaps the corners";
    EXPECT_THAT(lines(guided.pose({{"hand2", 90}}), "lowerArm2").toStdString(), testing::StartsWith("5,35 (8,41) "));
}

TEST(Connectors, AShoulderHasNoOutlineWhereItEndsInsideTheChest)
{
    const char* oneShoulder = R"({"parts": ["ribs", "upperArm2"], "minWidth": 1, "maxWidth": 1})";
    Rig rig(oneShoulder);
    rig->setHeightScale(1);
    EXPECT_EQ(lines(rig.pose(), "ribs"), "15,-40 (28,-49.5) 35,-35 | 25,-35 (22.5,-27.5) 20,-20");

    Sketch art = humanArt();
    // The arm moves 10 inwards. Its outer corner goes from 35,-35 to 25,-35, while the inner one
    // goes from 25,-35 to 15,-35 and so ends up inside the chest, which drops the second stroke.
    art["ribs_0"]["upperArm2"].position = {20, -40};
    Rig close(oneShoulder, art);
    close->setHeightScale(1);
    EXPECT_EQ(lines(close.pose(), "ribs"), "15,-40 (23,-43.5) 25,-35");
}

TEST(Connectors, AHipBentFarBackIsOnlyTheCurveOfTheSeat)
{
    Sketch art = humanArt();
    art["torso"]["upperLeg2"].position = {10, 40};
    Rig rig(R"({"parts": ["ribs", "torso", "upperLeg2"]})", art);
    EXPECT_EQ(lines(rig.pose({{"upperLeg2", 90}}), "torso").count('|'), 1);
    // MatchesRegex has to match the whole string, so both ends are fixed while the control point
    // is left open.
    EXPECT_THAT(lines(rig.pose({{"upperLeg2", 180}}), "torso").toStdString(),
                testing::MatchesRegex(R"(5,35 \(.*\) 15,35)"));
}

TEST(Connectors, TheWaistReachesToTheHipsOrOverTheBelt)
{
    Sketch art = humanArt();
    art["torso"].drop({"anchor6"});
    art["belt"].lookAt(1).children = {marker("anchor0", -21, 3), marker("anchor1", 21, 3)};
    Rig rig(R"({"parts": ["ribs", "torso", "belt"], "torsoColor": 12})", art);
    EXPECT_EQ(lines(painted(rig).pose(), "ribs"), "-20,10 (-24,4) -20,0 | 20,0 (24,4) 20,10");
    EXPECT_EQ(fills(rig, "ribs"), QList{BELT_COLOR});
    // The belt's markers at y 3 lie at y 13 on the ribs' layer. The waist now ends there in
    // straight lines instead of curving to 20,10.
    EXPECT_EQ(lines(rig.wear({{"belt", 1}}).pose(), "ribs"), "-21,13 -20,0 | 20,0 21,13");
}

TEST(Connectors, TheCheekThatFacesTheViewerHasNoOutline)
{
    Sketch art = humanArt();
    art["chin"]["anchor4"].position = {-10, 20};
    art["chin"]["anchor5"].position = {10, 20};
    Rig rig("{}", art);
    EXPECT_EQ(lines(rig.pose(), "chin"), "-10,20 -15,15 | 15,15 10,20");
    EXPECT_EQ(lines(rig, "neck"), "-5,-15 -5,-10 | 5,-10 5,-15");
    // The turn removes the stroke from -10,20 to -15,15 and leaves the other cheek as it was.
    rig->setTurn("head", 1);
    EXPECT_EQ(lines(rig.pose(), "chin"), "15,15 10,20");
}

TEST(Connectors, TheCollarJoinsTheNeckAndCarriesTheSeam)
{
    Sketch art = humanArt();
    art["collar"].children.insert(art["collar"].children.end(),
                                  {marker("anchor0", -8), marker("anchor1", 8), marker("anchor9")});
    art["torso"]["anchor9"];
    Rig rig("{}", art);
    EXPECT_EQ(lines(rig.pose(), "collar"), "-8,0 -5,-10 | 5,-10 8,0 | 0,0 0,40");
}

TEST(Connectors, ABendyLimbIsOneStroke)
{
    Rig rig(R"({"bendy": {"parts": {"upperArm2": ["lowerArm2", "hand2"]}, "thickness": 6}})");
    // Posing twice shows that the stroke is drawn anew: a leftover from the straight arm would
    // appear as a second outline.
    rig.pose().pose({{"lowerArm2", 90}});
    EXPECT_EQ(lines(rig["upperArm2"].target()), "0,0 0,20 (0,40) -20,40 -40,40");
    EXPECT_EQ(fills(rig, "upperArm2") + fills(rig, "lowerArm2"), QList<int>());
}

TEST(Connectors, OutlinesAreDrawnWithThePenOfTheSkin)
{
    const QString none = QString::number(int(LineScaleMode::NONE));
    const QString normal = QString::number(int(LineScaleMode::NORMAL));
    Rig plain;
    EXPECT_EQ(pens(*plain.pose()["ribs"].getDrawing()), QStringList("1 1 " + none));
    Rig inked(R"({"lineSize": 2.5, "lineAlpha": 0.5, "lineScaleMode": "normal",
                  "bendy": {"parts": {"upperArm2": ["lowerArm2", "hand2"]}, "thickness": 6}})");
    inked.pose();
    EXPECT_EQ(pens(*inked["ribs"].getDrawing()), QStringList("2.5 0.5 " + normal));
    // A bendy limb takes its width from thickness and stays opaque despite lineAlpha, but it
    // follows the skin's scale mode.
    EXPECT_EQ(pens(inked["upperArm2"].target()), QStringList("6 1 " + normal));
}

TEST(Connectors, TheSkirtSpansTheOuterEdgesOfTheThighsInFrontOfThem)
{
    Rig rig;
    painted(rig).wear({{"upperLeg1", Outfit::SKIRT_SHORT}}).pose({{"lowerLeg1", 179}});
    EXPECT_EQ(fills(skirtOf(rig)), QList{PANT_COLOR});
    EXPECT_THAT(lines(skirtOf(rig)).toStdString(), testing::MatchesRegex(R"(-20,25 -15,65 \(0,65\) 15,65 20,25)"));
    EXPECT_GT(rig->target().childIndex(skirtOf(rig)), std::max(rig.depth("upperLeg1"), rig.depth("upperLeg2")));
    EXPECT_EQ(lines(skirtOf(rig.wear({{"upperLeg1", 0}}).pose())), "");
}

TEST(Connectors, TheSkirtGoesRoundTheSeatAndDoesNotTwistOverCrossedLegs)
{
    Sketch art = humanArt();
    art["upperLeg1"]["anchor7"].position = {-12, 10};
    Rig rig("{}", art);
    rig.wear({{"upperLeg1", Outfit::SKIRT_SHORT}}).pose({{"upperLeg1", 90}, {"upperLeg2", -100}});
    EXPECT_THAT(lines(skirtOf(rig)).toStdString(),
                testing::MatchesRegex(R"(-20,25 \(.*\) -5,35 25,35 \(.*\) 43.6,19 20,25)"));
    // The hem has to run from -22.8 to 22.8, in the same order as the waist from -20 to 20. With
    // its ends swapped, the sides of the skirt would cross.
    rig.pose({{"upperLeg1", 120}, {"upperLeg2", 60}});
    EXPECT_THAT(lines(skirtOf(rig)).toStdString(),
                testing::MatchesRegex(R"(-20,25 -22.8,43.2 \(.*\) 22.8,43.2 20,25)"));
}

TEST(Connectors, AreLeftOutWhereTheSkinOrThePoseSaysSo)
{
    Rig plain(R"({"drawHead": false, "drawArms": false, "drawLegs": false, "connectTorso": false})");
    painted(plain).pose();
    for (const char* part : {"neck", "upperArm1", "torso", "upperLeg1"})
        EXPECT_EQ(fills(plain, part), QList<int>()) << part;
    // Two of the three default fills on the ribs remain, although the arms' own joints are turned
    // off.
    EXPECT_EQ(fills(plain, "ribs").size(), 2);

    Rig rig;
    EXPECT_EQ(fills(rig.pose(), "upperArm2").size(), 1);
    EXPECT_EQ(fills(rig, "lowerLeg1").size(), 1);
    rig->setExtraPositionData(json(R"({"m": {}, "h": {"upperArm1": true, "lowerArm2": true, "foot1": true}})"));
    // Each part checked here is next to one listed under h, either below it, as lowerArm1 is to
    // upperArm1, or above it, as lowerLeg1 is to foot1.
    for (const char* part : {"lowerArm1", "upperArm2", "lowerLeg1"})
        EXPECT_EQ(fills(rig.pose(), part), QList<int>()) << part;
}

TEST(Connectors, SpecialLinesBelongEitherToTheShirtOrToTheBareTorso)
{
    Sketch art = humanArt();
    for (const char* part : {"neck", "torso", "upperArm2"})
        art[part].lookAt(0).children.push_back(marker("special"));
    Rig rig(R"({"lineParts": {"torso": 1, "neck": 0}})", art);
    const auto shown = [&](const char* part) {
        return rig[part].currentLook()->clip()->childNamed("special")->visible();
    };
    for (const bool bare : {true, false}) {
        rig.wear({{"upperArm1", bare ? Outfit::SHIRT_NONE : 0}}).pose();
        EXPECT_EQ(shown("torso"), bare);
        EXPECT_EQ(shown("neck"), !bare);
        // The arm has a special line too, but lineParts does not name it, so the line stays hidden
        // with either outfit.
        EXPECT_FALSE(shown("upperArm2"));
    }
}

} // namespace korvel::mannequin
