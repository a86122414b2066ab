/*
 * Checks how parts are joined, turned, limited and stacked, by posing a Rig and reading positions
 * and rotations back from its clips. Most tests change a few keys of the description and compare
 * exact numbers. The last one feeds in contradictory descriptions and asks only that a figure is
 * still drawn and that something is logged, for which TraceLog catches the messages.
 */
#include "assets/flash/Mannequin.h"

#include <QLoggingCategory>

namespace korvel::mannequin {

namespace {

// The difference of two positions, so that the place of the whole figure, which depends on where
// its feet are, drops out.
QPointF between(Rig& rig, const QString& from, const QString& to)
{
    return rig[to].target().position() - rig[from].target().position();
}

} // namespace

TEST(Skeleton, TurnsWrapAndPassDownButNotIntoTheHead)
{
    Sketch art = humanArt();
    // The copy is made and renamed before the first hat. Looking up "hat" once both had new names
    // would add an empty child, as operator[] creates what it does not find.
    art.children.push_back(art["hat"]);
    art.children.back().name = "hat_1";
    art["hat"].name = "hat_0";
    Rig rig(
        R"({"turningParts": {"head": [0, 1, 2, 3, -2, -1], "ribs": [0, 1, 2, 3, -2, -1], "hat": [0, 1, 1, 1, 1, 1]}})",
        art);
    // Look, second fill and rotation are set on the front variant, to be found again on the one
    // that replaces it.
    rig.wear({{"ribs", 4}})["ribs"].setColor({9, 0, 0}, 1);
    rig["ribs"].setRotation(10);

    // Six turns make a circle, so -1 is turn 5. There 11 lands too, and the second call reports no
    // change.
    EXPECT_TRUE(rig->setTurn("ribs", -1));
    EXPECT_FALSE(rig->setTurn("ribs", 11));
    EXPECT_EQ(rig->getTurn("ribs"), 5);
    // The hat hangs on the head, so turning the ribs leaves it at 0 and turning the head takes it
    // along.
    EXPECT_EQ(rig->getTurn("hat"), 0);
    EXPECT_FALSE(rig->target().childNamed("ribs_0"));
    // The entry for turn 5 is -1, which picks variant 1. The new clip replaces ribs_0 in the
    // figure and takes over its rotation.
    EXPECT_EQ(rig->target().childNamed("ribs_1")->rotation(), 10);
    EXPECT_EQ(rig["ribs"].look(), 4);
    EXPECT_EQ(rig.paint("ribs", "fill2"), 9);

    rig->setTurn("head", 2);
    EXPECT_EQ(rig->getTurn("hat"), 2);
}

TEST(Skeleton, LimitsRotationsAgainstAReference)
{
    // A lower limit above the upper one makes a range through 180: for the head, 170 and -170 lie
    // inside, while 100 and -100 go to the nearer ends, 150 and -150. The ribs have two ranges,
    // and the turn picks one: none of the 50 is left at turn 2, and 30 at turn 3.
    const char* ranges = R"({"range": {"head": [150, -150], "hand2": [-10, 20, "torso"], "upperLeg2": [-5, 5],
        "lowerLeg2": [-5, 5], "accessory": [-5, 5], "ribs": [[[0, 0], [-30, 30]], "torso"]}})";
    // The last two columns are the look of upperLeg1 and the turn of the ribs. The leg's limit of
    // 5 holds with look 7 but not with look 0.
    const struct {
        const char* part;
        double posed, expected;
        int pants = 0, turn = 0;
    } cases[] = {{"head", 170, 170},    {"head", -170, -170},  {"head", 100, 150},    {"head", -100, -150},
                 {"hand2", 50, 20},     {"hand2", -50, -10},   {"upperLeg2", 50, 50}, {"upperLeg2", 50, 5, 7},
                 {"lowerLeg2", 50, 50}, {"accessory", 50, 50}, {"ribs", 50, 0, 0, 2}, {"ribs", 50, 30, 0, 3}};
    Rig rig(ranges);
    for (const auto& [part, posed, expected, pants, turn] : cases) {
        // Comes before the row's own settings, as pose() sets one part and would leave the
        // rotations of earlier rows in place.
        rig->reset();
        rig->setTurn("ribs", turn);
        EXPECT_EQ(rig.wear({{"upperLeg1", pants}}).pose({{part, posed}})[part].rotation(), expected)
            << part << ' ' << posed;
    }
}

TEST(Skeleton, DependentsFollowTheirPart)
{
    Rig rig(R"({"movableDependents": {"head": ["eye1", "brow2", "hair"]}, "flippedParts": {"eye1": "eye2"},
                "movableParts": ["head", "hair"]})");
    rig.pose({{"head", -20}, {"lowerLeg2", 30}});
    // The flipped twin eye2 gets the rotation of eye1 from the other side, -20 + 180 = 160. The
    // layer behind the hair and the sock come along without being listed.
    for (const auto& [part, rotation] :
         Numbers{{"eye1", -20}, {"eye2", 160}, {"brow2", 0}, {"hairBehind", -20}, {"sock2", 30}})
        EXPECT_EQ(rig[part].rotation(), rotation) << qPrintable(part);
    EXPECT_TRUE(rig->isMovable("head"));
    // The hair stands in movableParts too, but as a dependent of the head it cannot be moved by
    // itself.
    EXPECT_FALSE(rig->isMovable("hair"));
}

TEST(Skeleton, HoldsPartsOnMarkersOfThePartItsLookOrAnAnchor)
{
    Sketch art = humanArt();
    art["torso"].drop({"pivot"});
    // With no pivot on the torso itself, the search goes on in its look, where a marker with the
    // part's own name goes before the general one.
    art["torso"].lookAt(0).children.insert(art["torso"].lookAt(0).children.end(),
                                           {marker("pivot_belt", 1, 2), marker("pivot", 3, 4)});
    Rig rig(
        R"({"pivots": {"torso": "ribs", "belt": "torso", "cape": "torso", "hat": ["torso", "anchor5"], "hand2": "ribs",
                           "upperLeg2": "torso"}})",
        art);
    // A quarter turn takes (x, y) to (-y, x), so the belt's marker at (1, 2) ends up at (-2, 1)
    // and the cape's at (-4, 3). The ribs stay upright, and the hand's distance is not turned.
    rig.pose({{"torso", 90}});
    EXPECT_EQ(between(rig, "torso", "upperLeg2"), QPointF(-20, 10));
    EXPECT_EQ(between(rig, "torso", "belt"), QPointF(-2, 1));
    EXPECT_EQ(between(rig, "torso", "cape"), QPointF(-4, 3));
    EXPECT_EQ(between(rig, "torso", "hat"), QPointF(-15, 20));
    EXPECT_EQ(between(rig, "ribs", "hand2"), QPointF(0, -30));
}

TEST(Skeleton, TheMouthPushesAShortBeardDown)
{
    Rig rig(R"({"yOffset": {"beard": "mouth"}, "looksBeardsFull": [1]})");
    rig["mouth"].setExpression(2);
    // The shift is made on the clip of the current look and not on the part, so the part's own
    // position does not show it. Look 1 counts as a full beard and stays at 0.
    EXPECT_EQ(rig.pose().pose()["beard"].currentLook()->clip()->y(), 2);
    EXPECT_EQ(rig.wear({{"beard", 1}}).pose()["beard"].currentLook()->clip()->y(), 0);
}

TEST(Skeleton, StandsOnTheGroundWhateverTheGuideAndTheHiddenParts)
{
    Sketch art = humanArt();
    // Reaches 500 below the origin. If it counted as part of the body, standing on it would lift
    // the ribs far above the range checked below.
    art.children.push_back(box("framer", {0, 0, 10, 500}));
    Rig rig(R"({"bodyScale": 2})", art);
    // A name that no part has must pass without effect among the hidden ones.
    rig->setExtraPositionData(json(R"({"m": {}, "h": {"neck": true, "nonsense": true}})"));
    rig.pose({{"upperLeg2", 40}});
    EXPECT_NEAR(rig->target().bounds().bottom(), 0, 1e-9);
    EXPECT_LT(rig["ribs"].target().y(), -100);
    EXPECT_GT(rig["ribs"].target().y(), -200);
    // A hidden part is taken out of the figure, yet the head keeps the distance it has with a
    // neck.
    EXPECT_EQ(rig.depth("neck"), -1);
    EXPECT_EQ(between(rig, "ribs", "head"), QPointF(0, -55));
}

namespace {

/// The lines that reach the trace log while it lives.
class TraceLog {
public:
    TraceLog()
    {
        QLoggingCategory::setFilterRules("korvel.debug=true");
        // Hands back the handler that was in place, which the destructor needs. Qt takes a plain
        // function here, so keep() and the list it fills are static.
        _previous = qInstallMessageHandler(&keep);
    }
    // A copy would put the old handler back while the first object still counts on its own.
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;
    ~TraceLog()
    {
        qInstallMessageHandler(_previous);
        QLoggingCategory::setFilterRules({});
    }

    // Outlives the single log, so lines of earlier use stay until they are cleared.
    static QStringList& lines()
    {
        static QStringList kept;
        return kept;
    }

private:
    static void keep(QtMsgType /*type*/, const QMessageLogContext& context, const QString& message)
    {
        // The category may be null and is tested before it is read. Messages of other categories
        // are dropped while the log lives.
        if (context.category && QLatin1StringView(context.category) == u"korvel")
            lines() << message;
    }

    QtMessageHandler _previous;
};

} // namespace

TEST(Skeleton, DrawsWhatItCanOfAMalformedSkin)
{
    // Has a name so that it lasts to the end of the test; a temporary would restore the old
    // handler at once.
    const TraceLog log;
    // The first one has pivots that run in circles: ribs to head to neck and back, and a hat on
    // itself. Others name unknown parts, repeat them, or give wrong types, short lists and extreme
    // numbers such as -2147483648, which has no positive counterpart in 32 bits.
    const char* faults[] = {
        R"({"pivots": {"ribs": "head", "neck": "ribs", "head": "neck", "hat": "hat", "eye1": "eye2", "eye2": "eye1"}})",
        R"({"pivots": {"head": "nobody", "torso": ["ribs", "anchorZ"], "neck": []}, "rootHeadPart": "nobody"})",
        R"({"parts": ["ghost", "ribs", "ribs", 7, "lowerArm1"], "rootBodyPart": null})",
        R"({"numTurns": 1e9, "defTurn": -4, "turningParts": {"head": [0, 9], "ribs": [-2147483648, 1], "hat": 3}})",
        R"({"numTurns": null, "headParts": [], "range": {"head": [[], "ribs"], "hand1": [1], "hand2": [0, 1, "nobody"]}})",
        R"({"foreshortenedParts": {"head": ["eye1", "nobody"]}, "foreshortening": [[]], "limbForeshortening": []})",
        R"({"colorParts": [[[], [], [], [], [], [], ["head"]]], "torsoColor": 99, "lineAlpha": 1e300, "lineSize": -1})",
        R"({"bendy": {"parts": {"upperArm1": ["nobody"]}}, "orderParts": [[], ["foot"], "/"], "textureParts": {"x": 1}})",
        R"({"minHeight": 0, "maxHeight": 0, "widthFactor": -1, "movableLooks": [{}, 3], "matchScale": {"": ["x"]}})",
    };
    for (const char* fault : faults) {
        // Cleared before the Rig is built, so that complaints made during construction count for
        // this fault and those of the one before do not.
        TraceLog::lines().clear();
        Rig rig(fault);
        rig->randomize();
        rig->setTurn("ribs", 4);
        rig->setTurn("head", 4);
        rig->setLooksScale("eye1", "x", 3);
        rig->render();
        EXPECT_FALSE(rig->getRects().empty()) << fault;
        // The image is not looked at; painting it just has to come to an end.
        picture(rig->target());
        EXPECT_FALSE(TraceLog::lines().isEmpty()) << fault;
    }
}

} // namespace korvel::mannequin
