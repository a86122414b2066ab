/*
 * Tests Char, a character placed in a scene, from its saved entry through edits and drawings back
 * to the saved data. The fixture installs two skins and a small catalogue, which Char::add looks
 * ids up in. Several placements can show one character, and its unsaved state belongs to the
 * character, not the placement. Many tests therefore draw a second placement in between, to prove
 * that the first still answers with its own data.
 */
#include "assets/characters/Char.h"

#include "assets/AssetPool.h"
#include "assets/characters/CharRenderer.h"
#include "assets/flash/Mannequin.h"
#include "core/Globals.h"
#include "io/AppState.h"
#include "runtime/data/Zlib.h"
#include "support/FakeAssetHost.h"
#include "support/FakeShell.h"
#include "user/User.h"

namespace korvel::mannequin {

using namespace Globals;

class CharTest : public testing::Test, protected Lifetime {
protected:
    static constexpr int ANN = 1;
    static constexpr int BOB = 2;
    static constexpr int BIG_DOG = 3;
    static constexpr int PRESET = 10;

    CharTest()
    {
        // Later tests read these numbers back: sc is Ann's head colour, and a stretch is chosen by
        // its index in a designer list. Character 4 has a type that cannot be shown.
        Value data = json(R"({"defaultName": "Somebody",
            "userCharacters": [{"id": 1, "t": 0, "n": "Ann", "sc": 40}, {"id": 2, "t": 0, "n": "Bob"}, {"id": 3, "t": 1},
                               {"id": 4, "t": 4}],
            "presetCharacters": [{"id": 10, "t": 0, "n": "Pirate"}],
            "designer": [{"steps": [{"part": "chin", "stretch": "scaleY", "list": [0.9, 1.2]},
                                    {"part": "arm", "stretch": "scaleY", "list": [0.8, 1.3]}]}]})");
        const auto defaultPose = [](int kind, const char* pose) {
            return Value{{"id", kind}, {"nm", "default"}, {"t1", 1},
                         {"t2", 0},    {"n", kind},       {"d", Utils::encode(json(pose))}};
        };
        // Newcomers take both default poses: the ribs turn of 1 from the first, the mouth
        // expression of 2 from the second.
        data.set("presetPoses", Value::list({defaultPose(EXPR_BODY, R"({"px": {"m": {}, "t": {"ribs": 1}}})"),
                                             defaultPose(EXPR_HEAD, R"({"e": {"16": 2}})")}));
        install({humanDescription(), humanDescription(R"({"type": 1, "human": null, "bodyScale": 2})")}, data);
    }
    // The pool outlives the test, so it is emptied here, while shell and host still exist: members
    // are destroyed only after this body.
    ~CharTest() override { AssetPool::getInstance().purge(); }

    std::shared_ptr<Char> place(int id)
    {
        auto placement = Char::add({{"id", id}, {"x", 0}, {"y", 0}}, host.scene.get(), true);
        placement->resample();
        return placement;
    }

    static void edit(Char& placement, int hat)
    {
        // Setting a look is only half of an edit; onChange records it, as the unsaved state and
        // revert need.
        placement.setLook("hat", hat);
        placement.onChange();
    }

    static Value resumed(int id) { return AppState::getInstance().getCharData()[QString::number(id)]; }

    FakeShell shell;
    FakeAssetHost host;
};

TEST_F(CharTest, AnEntrySurvivesALoadAndASave)
{
    Value entry = json(R"({"a": 1, "id": 1, "k": 90, "r": 30, "s": 0, "sh": 1, "sx": 1, "sz": 0.75, "skinType": 0,
                           "x": 12.5, "y": -3, "z": 0})");
    // These fields are saved encoded. The eye positions are in the older form without m, which has
    // to survive as it is because nothing here edits them.
    for (const auto& [key, value] : json(R"({"p": [1, 2, null, 4], "e": [0, 1], "px": {"eye1": {"x": 1, "y": 2}},
                                             "ex": {"bv": 2, "ba": 45, "gv": 1}})")
                                        .entries())
        entry.set(key, Utils::encode(value));
    const auto placement = Char::add(entry, host.scene.get(), true);
    placement->resample();
    EXPECT_EQ(placement->getSaveData(), entry);
}

TEST_F(CharTest, NewcomersStandLeftRightAndInTheMiddleInADefaultPose)
{
    host.visibleCenter = {10, 20};
    host.scene->setScale(2);
    shell.templateActive = true;
    for (const double side : {-1, 1, 0}) {
        const auto newcomer = Char::add({{"id", ANN}}, host.scene.get());
        // Distances are divided by the scene's scale of 2, to look the same on screen: 295 * 0.3 /
        // 2 is 44.25, so the first stands at -34.25, the second at 54.25 and the third at 10, each
        // at a height of 91.25.
        EXPECT_EQ(newcomer->position(), QPointF(10 + side * 295 * 0.3 / 2, 20 + 300 * 0.475 / 2));
        EXPECT_EQ(newcomer->getTurn("ribs"), 1);
        EXPECT_EQ(newcomer->getExpression("mouth"), 2);
        EXPECT_EQ(newcomer->getGlowAmount(), 2);
        EXPECT_TRUE(newcomer->getTexture()) << "drawn glowing at once";
        EXPECT_FALSE(newcomer->updateHash()) << "under the hash of its glow";
    }
    shell.templateActive = false;
    const auto newcomer = Char::add({{"id", ANN}}, host.scene.get());
    EXPECT_EQ(newcomer->getGlowAmount(), 0);
    EXPECT_FALSE(newcomer->getTexture()) << "drawn with the others";
    shell.state().isCharCreate = true;
    // In the character task the model stays at the origin without a default pose, and the last
    // argument puts it beneath the other children.
    const auto model = Char::add({{"id", ANN}}, host.scene.get(), false, 0);
    EXPECT_EQ(model->position(), QPointF());
    EXPECT_EQ(model->getTurn("ribs"), 0);
    EXPECT_EQ(host.scene->childIndex(*model), 0);
}

TEST_F(CharTest, LeavesOutWhomItCannotShow)
{
    EXPECT_FALSE(Char::add({{"id", 99}}));
    // This id is in the catalogue, unlike 99, but its type is not usable. The two refusals make
    // one report between them.
    EXPECT_FALSE(Char::add({{"id", 4}}));
    EXPECT_EQ(shell.reports.size(), 1U);
    Char::initCatalog({{"animals", false}});
    EXPECT_FALSE(Char::add({{"id", BIG_DOG}}));
}

TEST_F(CharTest, AForeignCharacterBecomesAnUnsavedCopyUntilTheServerNamesIt)
{
    const auto copy = place(PRESET);
    EXPECT_EQ(copy->id(), -1);
    // Each copy gets a temporary id of its own, counting down from -1.
    EXPECT_EQ(place(PRESET)->id(), -2);
    EXPECT_EQ(resumed(-1)["n"], "Somebody");
    // Has no effect while the id is temporary: only an id from the server makes the copy saved.
    copy->setSaved();
    EXPECT_TRUE(copy->isUnsaved());

    copy->getLook("hat");
    // The character's data moves to the new id first, and then the placement is pointed at it. The
    // picture stays valid, so no new drawing is due.
    Char::updateID(-1, 50);
    copy->setID(50);
    EXPECT_EQ(copy->getRenderer().getCharacter()->id(), 50);
    EXPECT_FALSE(copy->isUnsaved());
    EXPECT_FALSE(copy->updateHash());
    EXPECT_EQ(copy->getUIName(), "Somebody");
    EXPECT_TRUE(resumed(-1).isMissing());
}

TEST_F(CharTest, AnEditChangesOnlyItsOwnCharacterWhoeverWasDrawnLast)
{
    const auto ann = place(ANN);
    const auto bob = place(BOB);
    bob->setLook("hair", 5);
    // Bob was the last one touched when Ann becomes a new character, so a mix-up would give the
    // new id to him.
    ann->makeNew();
    EXPECT_EQ(bob->getRenderer().getCharacter()->id(), BOB) << "only the character on show takes a new id";
    // makeNew has changed Ann's id, which is why it is read from the placement. The original keeps
    // its looks, as the last line checks.
    FlashCharacter::updateName(ann->id(), "Annie");
    ann->setLook("hat", 2);
    EXPECT_EQ(ann->getLook("hair"), 0);
    EXPECT_EQ(ann->getPartColor("head", 0), 40);
    EXPECT_EQ(ann->getUIName(), "Annie");
    EXPECT_EQ(bob->getLook("hat"), 0);
    EXPECT_EQ(bob->getLook("hairBehind"), 5);
    EXPECT_EQ(place(ANN)->getLook("hat"), 0);
}

TEST_F(CharTest, RevertGoesBackNoFurtherThanTheLastSave)
{
    const auto ann = place(ANN);
    edit(*ann, 1);
    EXPECT_TRUE(place(ANN)->isUnsaved()) << "any placement of the character saves it";
    EXPECT_GT(resumed(ANN)["m"].toNumber(), 0);
    // Being given its own id again counts as a save, so hat 1 is now the state to go back to.
    Char::updateID(ANN, ANN);
    EXPECT_FALSE(ann->isUnsaved());

    edit(*ann, 2);
    edit(*ann, 3);
    // Drops both edits since the save at once: the hat returns to 1, not to 2 or to the 0 it had
    // at first.
    ann->revert();
    ann->onChange(true);
    EXPECT_EQ(ann->getLook("hat"), 1);
    EXPECT_FALSE(ann->isUnsaved());
}

TEST_F(CharTest, APooledPlacementKeepsItsImageOnlyForTheSameAppearance)
{
    // Gives the pool room for two characters.
    User::getInstance().setData(json(R"({"appPrefs": {"pool-c": 2}})"));
    const auto first = place(ANN);
    const auto reuse = [&](int id) {
        AssetPool::getInstance().add(*first);
        EXPECT_EQ(Char::add({{"id", id}, {"x", 0}}, host.scene.get(), true), first);
        // Read before resample, which would draw the placement and clear the mark.
        const bool dirty = first->isDirty();
        first->resample();
        return dirty;
    };
    EXPECT_FALSE(reuse(ANN));
    // The edit is made through another placement while the first is in use, yet the first must
    // notice it when it comes out of the pool.
    edit(*place(ANN), 1);
    EXPECT_TRUE(reuse(ANN));
    EXPECT_TRUE(reuse(BOB));
    // The placement now shows Bob, so Ann's unsaved edit must not cling to it.
    EXPECT_FALSE(first->isUnsaved());
}

TEST_F(CharTest, RedrawsOnceForEachRealChange)
{
    const auto ann = place(ANN);
    int drawings = 0;
    ann->completed.connect(this, [&] { ++drawings; });
    // The cases run in order on one placement, each starting from what the last one left. A mouth
    // expression changes nothing visible while she speaks, and an empty pose is ignored. Unlike
    // the plain box in AssetTest.cpp, a character is redrawn for 2 % of scale.
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { ann->speak(true); }, 1},
        {[&] { ann->setExpression("mouth", 1); }, 0},
        {[&] { ann->setPose({}, EXPR_BODY); }, 0},
        {[&] { ann->setScale(1.02); }, 1},
        {[&] { ann->setColor({}, 90); }, 1},
        {[&] { ann->setGlowAmount(3); }, 1},
        {[&] { ann->setTurn("head", 1); }, 1},
        {[&] { ann->flipH(); }, 1},
    };
    for (const auto& [change, expected] : cases) {
        drawings = 0;
        change();
        ann->updateHash();
        ann->resample();
        EXPECT_EQ(drawings, expected) << &change - &cases[0].first;
    }
    EXPECT_TRUE(ann->isSpeaking());
    // A flip mirrors the pose, here the turn from 1 to -1, and leaves the placement's own flipX
    // alone.
    EXPECT_EQ(ann->getTurn("head"), -1);
    EXPECT_EQ(ann->flipX(), 1);
}

TEST_F(CharTest, TranslatesTheUsersEditsForTheEngine)
{
    const auto ann = place(ANN);
    ann->setColor("upperArm1", 60, 0);
    ann->setColor("lowerLeg2", 61, 0);
    ann->setStretch("head", "scaleY", 1);
    ann->setStretch("upperArm1", "scaleY", 0);
    ann->updateGenome({{"w", 1.2}, {"h", 3}});
    ann->setExpression("cape", 2);
    // Bob is placed before the values are read, so they must come from Ann's own data.
    place(BOB);

    // Parts share their settings: a colour for an arm is that of the ribs, and one leg colours the
    // other.
    EXPECT_EQ(ann->getPartColor("ribs", Char::WHOLE_PART), 60);
    EXPECT_EQ(ann->getPartColor("upperLeg1", 0), 61);
    // Index 1 of the chin list is 1.2, and index 0 of the arm list below is 0.8.
    EXPECT_EQ(ann->getStretch("chin", "scaleY"), 1.2);
    EXPECT_EQ(ann->getStretch("lowerArm2", "scaleY"), 0.8);
    // The requested height of 3 is limited to 1.1, while the width of 1.2 is kept.
    EXPECT_EQ(ann->getHeight(), 1.1);
    EXPECT_EQ(Char::getData(ANN)["w"], 1.2);
    EXPECT_EQ(ann->body().getExpression("capeBehind"), 2);
    EXPECT_EQ(ann->getNumParts("cape", MODE_PARTS_EXPR), 3);
    EXPECT_EQ(ann->getNumParts("neck", MODE_PARTS_LOOKS), 0);
    EXPECT_EQ(ann->getAllPartsColors(), QStringList({"foot", "hair", "hat", "head", "leg", "mouth", "ribs"}));
}

TEST_F(CharTest, RectanglesAndMouthLieOnItsOwnPicture)
{
    const auto dog = place(BIG_DOG);
    const auto other = place(BIG_DOG);
    // Both dogs are the same character, but the other is turned and drawn last. The rectangles
    // must still describe the first one's pose.
    other->setPartRotation("ribs", 90);
    other->resample();

    const auto rects = dog->getRects(true);
    const PartRect mouth = *std::ranges::find(rects, "mouth", &PartRect::name);
    EXPECT_EQ(dog->getAttachPos(), QPointF(mouth.x, mouth.y));
    // The bodyScale of the second skin; it also doubles the 24 units between mouth and top edge
    // below. The feet stand at 0.
    EXPECT_EQ(mouth.scaleX, 2);
    EXPECT_NEAR(dog->bounds().bottom(), 0, 1);
    EXPECT_NEAR(dog->bounds().top(), mouth.y - 2 * 24, 1);
}

TEST_F(CharTest, TheSnapshotShowsTheHeadWhateverThePlacement)
{
    const auto ann = place(ANN);
    const QString snapshot = ann->getSnapshot();
    // A snapshot is a compressed image in base64, so it is unpacked in the reverse order.
    const QImage head = QImage::fromData(*Zlib::uncompress(Utils::decodeBase64(snapshot)));
    EXPECT_EQ(head.size(), QSize(59, 64));
    // The red of 40 is Ann's head colour from the catalogue.
    EXPECT_EQ(head.pixel(10, 11), qRgb(40, 0, 0));
    EXPECT_EQ(qAlpha(head.pixel(7, 8)), 0);

    ann->setPartRotation("head", 45);
    ann->setSilhouette(true);
    // Compared as text: neither the turned head nor the silhouette of this placement may change a
    // single byte.
    EXPECT_EQ(ann->getSnapshot(), snapshot);
}

} // namespace korvel::mannequin
