/*
 * Drives the editor with the commands that its menu sends and checks what becomes of the panel. A
 * test either starts the app with launch() and lays out its own characters, props and bubbles with
 * openWith(), or takes the ready panel of openPanel(). It then sets the selection, on which many
 * commands act, and sends commands whose later steps often build on the earlier ones. The outcome
 * is read from the save data, the undo state, the live assets or the pixels of the stage.
 */
#include "assets/characters/Char.h"
#include "assets/characters/Pose.h"
#include "assets/dialogs/BubbleLook.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropSet.h"
#include "core/Globals.h"
#include "editor/surface/Camera.h"
#include "graphics/Palette.h"
#include "runtime/display/Stage.h"
#include "support/EditorFixture.h"
#include "utils/Utils.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using EditingTest = EditorFixture;

// The active prop stands at x 0, where only the prop at x 1 is near enough to count as an overlap.
// From the back, one step forward passes both 100 and 1 and lands on 2. With no overlap left in
// front, the next step is a single place, to 3. One step back then jumps below the prop at x 1, to
// place 1.
TEST_F(EditingTest, StackingJumpsPastTheNearestOverlapElseOnePlace)
{
    launch();
    openWith({}, {propAt(0, 0), propAt(100, 1), propAt(1, 2), propAt(-100, 3), propAt(-150, 4)});
    selection().setActive(scene()[0]);
    // The steps run on the same panel, so each expected place depends on the steps before it. The
    // first and the last show that a prop already at an end stays there.
    const struct {
        Command command;
        int expected;
    } steps[] = {{{.type = Dispatcher::SEND_TO_BACK}, 0},
                 {{.type = Dispatcher::BRING_TO_FRONT}, 2},
                 {{.type = Dispatcher::BRING_TO_FRONT}, 3},
                 {{.type = Dispatcher::SEND_TO_BACK}, 1},
                 {{.type = Dispatcher::SEND_TO_BACK, .isLong = true}, 0},
                 {{.type = Dispatcher::BRING_TO_FRONT, .isLong = true}, 4},
                 {{.type = Dispatcher::BRING_TO_FRONT}, 4}};

    for (const auto& [command, expected] : steps) {
        send(command);
        const Asset& asset = *selection().getActive();
        EXPECT_EQ(editor().getZIndex(asset), expected);
        // Five props fill the places 0 to 4, so 4 is the front and 0 the back.
        EXPECT_EQ(editor().isAtFront(asset), expected == 4);
        EXPECT_EQ(editor().isAtBack(asset), expected == 0);
    }
    selection().setActive(nullptr);
    // The active prop ends in front of the other four, which have kept their order among
    // themselves.
    EXPECT_THAT(column(editor().getSaveData()["p"], "x"), ElementsAre(100, 1, -100, -150, 0));
}

TEST_F(EditingTest, ASelectedBubbleIsRecordedAtItsPlaceNotOnTop)
{
    launch();
    openWith({}, {}, {bubbleOn(-1, "Lower"), bubbleOn(-1, "Upper")});
    selection().setActive(bubbles()[1]);

    // The bubble stays selected while the state is read, so the record has to follow its place in
    // the stack even for the active bubble. Sent behind "Lower", it must be entry 0.
    send(Dispatcher::SEND_TO_BACK);

    EXPECT_EQ(editor().getState()["data"]["d"][0]["t"], Value("Upper"));
}

TEST_F(EditingTest, DuplicatesAndPastesStepAsideAndRefillGaps)
{
    launch();
    openWith({}, {propAt(0.1, 0), propAt(-95, 1)});
    // At a zoom of 0.5 the copies still step aside by 20 in the panel's own units, as the expected
    // places show.
    editor().camera().set({}, 0.5, 0);
    const auto places = [] { return column(editor().getSaveData()["p"], "x"); };
    selection().setActive(scene()[0]);
    send(Dispatcher::COPY);
    tap("okay");

    // The duplicate lands 20 to the right of its original, at 20.1, and directly in front of it in
    // the stack, which is why it precedes the prop at -95. It also becomes the selection.
    send(Dispatcher::DUPLICATE);
    EXPECT_THAT(places(), ElementsAre(0.1, 20.1, -95));
    EXPECT_EQ(selection().getActive(), scene()[1]);

    selection().setActive(nullptr);
    // The places 0.1 and 20.1 are taken, so the two pastes land at 40.1 and 60.1, both on top of
    // the stack. Deleting scene()[3] removes the one at 40.1, and the next paste fills that gap
    // instead of going on to 80.1. It comes last in the list because it is the newest.
    send(Dispatcher::PASTE);
    send(Dispatcher::PASTE);
    selection().setActive(scene()[3]);
    send(Dispatcher::DELETE);
    send(Dispatcher::PASTE);
    EXPECT_THAT(places(), ElementsAre(0.1, 20.1, -95, 60.1, 40.1));
}

TEST_F(EditingTest, NewBubblesTakeTheirPlacesAndTheFirstCharacterWithoutOne)
{
    launch();
    openWith({charAt(-100, 0, MIA), charAt(5000, 1, THEO)}, {});

    // The empty text makes no bubble, so four remain of the five. The first two stand at x 59 and
    // 236 and the other two midway between them, at 147.5, one below the other.
    for (const char* text : {"One", "", "Two", "Three", "Four"})
        send(Dispatcher::ADD_TEXT, text);
    // The dog is added after the texts and still gets a bubble: target 2 is the third character,
    // which did not exist when "Two" was made. Target 1, the character far outside at x 5000, gets
    // none.
    send(Dispatcher::ADD_CHAR, DOG);

    const Value entries = editor().getSaveData()["d"];
    EXPECT_THAT(column(entries, "x"), ElementsAre(59, 236, 147.5, 147.5));
    EXPECT_THAT(column(entries, "y"), ElementsAre(30, 60, 30, 150));
    EXPECT_THAT(column(entries, "tgt"), ElementsAre(0, 2, -1, -1));

    selection().setActive(bubbles()[0]);
    // With a bubble selected, the same command edits that bubble instead of adding one. An empty
    // text then removes it, which leaves three and frees the character that it spoke for.
    send(Dispatcher::ADD_TEXT, "Changed");
    EXPECT_EQ(bubbles()[0]->getText(), "Changed");
    send(Dispatcher::ADD_TEXT, "");
    EXPECT_EQ(bubbles().size(), 3);
    EXPECT_FALSE(chars()[0]->hasDialogs());
}

// The first bubble goes to the left, as the test before this one shows, yet its target is the
// character on the right, because that one is further back in the stack. Sides play no part in the
// pairing.
TEST_F(EditingTest, ANewBubbleSpeaksForTheFirstSilentCharacterFromTheBackWhereverItStands)
{
    launch();
    openWith({charAt(100, 0, THEO), charAt(-100, 1, MIA)}, {});
    send(Dispatcher::ADD_TEXT, "On the left");
    send(Dispatcher::ADD_TEXT, "On the right");
    EXPECT_THAT(column(editor().getSaveData()["d"], "tgt"), ElementsAre(0, 1));
}

TEST_F(EditingTest, ABubbleThatGrowsKeepsItsSpeakerInSightAndStaysInsideThePanel)
{
    launch();
    openWith({charAt(-100, 0, MIA)}, {}, {bubbleOn(0, "Hi"), bubbleOn(-1, "Shout")});
    // Half a unit on every side absorbs rounding when a bubble lies exactly against the panel's
    // edge.
    const QRectF panel = editor().getEditorRect().adjusted(-0.5, -0.5, 0.5, 0.5);
    const auto speech = bubbles()[0], shout = bubbles()[1];
    // Both heights are taken before the text changes, in stage coordinates, so that they can be
    // compared after the bubble has moved and grown.
    const double mouth = chars()[0]->localToGlobal(chars()[0]->getAttachPos().value()).y();
    const double bottom = speech->localToGlobal(speech->getSpikePosition()->base.value()).y();

    selection().setActive(speech);
    send(Dispatcher::ADD_TEXT, "A text long enough to fill a great many lines of a bubble that was made for one word");
    // The bubble grows both ways: its top rises above 20, and the base of its tail sinks below
    // where it was but stays above the mouth.
    EXPECT_LT(speech->y(), 20);
    EXPECT_TRUE(panel.contains(speech->boundsIn(stage())));
    // Ends the test if the tail is gone, since the next two lines dereference its base.
    ASSERT_TRUE(speech->getSpikePosition()->base) << "the bubble keeps its tail";
    EXPECT_LT(speech->localToGlobal(*speech->getSpikePosition()->base).y(), mouth);
    EXPECT_GT(speech->localToGlobal(*speech->getSpikePosition()->base).y(), bottom);

    selection().setActive(shout);
    moveTo(shout, {290, 0});
    // A change of shape can alter a bubble's size as a longer text does, so the bubble near the
    // right edge must lie inside the panel afterwards as well.
    send(Dispatcher::BUBBLE, int{SHAPE_SPIKY_R});
    EXPECT_TRUE(panel.contains(shout->boundsIn(stage())));
}

TEST_F(EditingTest, APastedBubbleLendsASelectedOneItsLookButNotItsText)
{
    launch();
    openWith({charAt(0, 0, MIA)}, {}, {bubbleOn(-1, "Source"), bubbleOn(-1, "Own")});
    selection().setActive(bubbles()[0]);
    send(Dispatcher::BUBBLE, 4);
    send(Dispatcher::COPY);
    tap("okay");

    selection().setActive(bubbles()[1]);
    // With a bubble selected, the paste goes into that bubble instead of adding another: it takes
    // shape 4 from the source and keeps "Own" as its text.
    send(Dispatcher::PASTE);

    EXPECT_EQ(bubbles()[1]->getShapeMode(), 4);
    EXPECT_EQ(bubbles()[1]->getText(), "Own");

    // The state that getState(true) returns includes the undo stack, whose length shows whether a
    // command was recorded.
    const auto steps = [] { return editor().getState(true)["undoStack"].size(); };
    selection().setActive(chars()[0]);
    const Value before = editor().getSaveData();
    const auto stepsBefore = steps();
    send(Dispatcher::PASTE);
    EXPECT_EQ(editor().getSaveData(), before) << "only a bubble takes the look";
    // The paste is recorded as a step even though the character takes nothing from it.
    EXPECT_EQ(steps(), stepsBefore + 1);
}

TEST_F(EditingTest, DeleteFreesTheBubblesAndClearSparesWhatIsLocked)
{
    openPanel();
    // A camera away from its defaults makes it visible below whether a clear resets it.
    editor().camera().set({10, 5}, 1.2, 0);
    selection().setActive(chars()[0]);
    send(Dispatcher::DELETE);
    // The bubble outlives its speaker and is saved with target -1, the value for a bubble without
    // one.
    EXPECT_THAT(column(editor().getSaveData()["d"], "tgt"), ElementsAre(-1));

    selection().setActive(chars()[0]);
    send(Dispatcher::LOCK);
    send(Dispatcher::CLEAR);
    // The locked character survives the clear. As the panel is not empty, the zoom of 1.2 is kept
    // too; only the second clear, which leaves nothing, brings the camera back to 0.76 and the
    // origin.
    EXPECT_EQ(editor().layers().allAssets().size(), 1);
    EXPECT_EQ(editor().getZoom(), 1.2);

    send(Dispatcher::UNLOCK);
    send(Dispatcher::CLEAR);
    EXPECT_TRUE(editor().isEmpty());
    EXPECT_EQ(editor().getZoom(), 0.76);
    EXPECT_EQ(editor().camera().getXY(), QPointF());
}

TEST_F(EditingTest, UngroupingLeavesEveryMemberWhereItWasOnTheScreen)
{
    openPanel();
    send(Dispatcher::ADD_PROPSET, TEA_TABLE_SET);
    const auto set = std::dynamic_pointer_cast<PropSet>(scene().back());
    selection().setActive(set);
    // Turn, scale, flip and a turned member are combined, so that ungrouping has to fold the whole
    // transform of the set into each member and not just its position.
    set->setRotation(0.4);
    set->setScale(0.8);
    set->props()[2]->setRotation(0.2);
    send(Dispatcher::FLIP_H);
    // At the very back, the set's members take the places from 0 on when it is dissolved, which
    // lets the loop at the end match scene()[i] with expected[i].
    send({.type = Dispatcher::SEND_TO_BACK, .isLong = true});
    std::vector<QPointF> expected;
    for (const auto& member : set->props())
        expected.push_back(member->localToGlobal({30, 40}));

    send(Dispatcher::UNGROUP);

    ASSERT_EQ(scene().size(), 4 + expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(QLineF(scene()[i]->localToGlobal({30, 40}), expected[i]).length(), 0, 1e-6) << i;
}

// Each choice has to change the pixels, take exactly one undo step and leave no trace once that
// step is undone. All choices share one panel, so a leftover of one would spoil the comparison of
// the next.
TEST_F(EditingTest, EveryChoiceShowsAtOnceAndUndoBringsThePixelsBack)
{
    launch();
    // Without "m" the data would be read in its older form, which holds eye positions only and no turns.
    const Value turnedAside{{"m", Value::object()}, {"t", Value{{"head", 1}, {"ribs", 1}}}};
    openWith({charAt(-80, 0, MIA).set("px", Utils::encode(turnedAside))}, {propAt(80, 1).set("sz", 0.5)},
             {bubbleOn(0, "Two lines of a different length")});
    const auto poses = [](int kind) { return Pose::getList(Globals::POOL_PRESET, 1, Globals::HUMAN, kind); };
    const Value gaze{{"x", 0.9}, {"y", 0}};
    // The first three values are indexes into allAssets(), which lists the character, the prop and
    // the bubble in this order. A new subject has to keep to that order.
    enum Subject { CHARACTER, PROP, BUBBLE, NOTHING };
    const struct {
        Subject subject;
        CommandName type;
        Value value = {};
    } choices[] = {{NOTHING, Dispatcher::COLOR, Palette::BLACK_ID},
                   {NOTHING, Dispatcher::GRADIENT, 4},
                   {PROP, Dispatcher::COLOR, Palette::BLACK_ID},
                   {PROP, Dispatcher::BLUR, 10},
                   {PROP, Dispatcher::SILHOUETTE},
                   {PROP, Dispatcher::FLIP_V},
                   {CHARACTER, Dispatcher::GLOW, 10},
                   {CHARACTER, Dispatcher::SILHOUETTE},
                   {CHARACTER, Dispatcher::FLIP_H},
                   {CHARACTER, Dispatcher::SWAP_CHAR, THEO},
                   {CHARACTER, Dispatcher::SWAP_CHAR, DOG},
                   {CHARACTER, Dispatcher::EXPR_BODY, poses(Globals::EXPR_BODY).back()},
                   {CHARACTER, Dispatcher::EXPR_HEAD, poses(Globals::EXPR_HEAD).back()},
                   {CHARACTER, Dispatcher::EXPR_BODY, Pose::getPose(poses(Globals::EXPR_BODY).front())->getPoseData()},
                   {CHARACTER, Dispatcher::EYES, Value::list({gaze, gaze})},
                   {BUBBLE, Dispatcher::COLOR, Palette::BLACK_ID},
                   {BUBBLE, Dispatcher::BUBBLE, 1},
                   {BUBBLE, Dispatcher::SPIKE, 2},
                   {BUBBLE, Dispatcher::PADDING, 30},
                   {BUBBLE, Dispatcher::FONT, -1}};
    // Deselects before reading, so that the images compared are taken in the same state of
    // selection, and cuts out the panel so that the menu does not count.
    const auto pixels = [] {
        selection().setActive(nullptr);
        return stage().readBack().copy(editor().getEditorRect().toRect());
    };
    const QImage original = pixels();

    for (const auto& [subject, type, value] : choices) {
        SCOPED_TRACE(testing::Message() << type << " on " << subject);
        if (subject != NOTHING)
            selection().setActive(editor().layers().allAssets()[subject]);
        // A pose command goes out bare first and then with its pose. The bare one must not add an
        // undo step, because the single UNDO below has to empty the history.
        if (type == Dispatcher::EXPR_BODY || type == Dispatcher::EXPR_HEAD)
            send(type);
        editor().onMenu({.type = type, .value = value});
        EXPECT_TRUE(pixels() != original);
        send(Dispatcher::UNDO);
        EXPECT_TRUE(pixels() == original);
        // Stops at the first leftover step, since the choices after it would start from a changed
        // history.
        ASSERT_FALSE(editor().canUndo());
    }
}

// Both characters are Mia, so a new look for the selected one has to redraw the other as well. The
// edit makes the panel dirty but adds no undo step, and REVERT is what takes it back.
TEST_F(EditingTest, LooksShowOnEveryCopyAndAreRevertedNotUndone)
{
    launch();
    openWith({charAt(-80, 0, MIA), charAt(80, 1, MIA)}, {});
    const QImage before = chars()[1]->getTexture()->image();
    selection().setActive(chars()[0]);
    Menu::getInstance().setMode(Globals::MODE_CHAR_LOOKS);

    // One command does two things, depending on its value: a part's name opens that part's looks,
    // and a number then picks one of them. Adding 1 to the present look makes sure that the pick
    // is a change.
    send(Dispatcher::PARTS_LOOKS, "hair");
    ASSERT_EQ(mode(), Globals::MODE_PARTS_LOOKS);
    send(Dispatcher::PARTS_LOOKS, chars()[0]->getLook("hair") + 1);
    EXPECT_TRUE(chars()[1]->getTexture()->image() != before);
    EXPECT_TRUE(editor().isDirty());
    EXPECT_FALSE(editor().canUndo());

    send(Dispatcher::REVERT);
    EXPECT_TRUE(chars()[1]->getTexture()->image() == before);

    // Among the looks, DUPLICATE adds no character to the panel. The selected one becomes a copy
    // with id -1, and the other stays Mia.
    send(Dispatcher::DUPLICATE);
    tap("okay");
    EXPECT_THAT(column(editor().getState()["data"]["c"], "id"), ElementsAre(-1, MIA));
}

TEST_F(EditingTest, ASwappedInPresetIsCopiedAndAnotherSpeciesKeepsTheBubble)
{
    openPanel();
    selection().setActive(chars()[0]);

    send(Dispatcher::SWAP_CHAR, PRESET_CHAR);
    // A preset is not used under its own id: the character on the panel gets -1, the id of a copy
    // that is not saved yet.
    EXPECT_EQ(chars()[0]->id(), -1);

    send(Dispatcher::SWAP_CHAR, DOG);
    EXPECT_THAT(editor().layers().getCharIDs(), ElementsAre(DOG, THEO, DOG));
    EXPECT_FALSE(chars()[0]->isHuman());
    // The dog takes over the place of the human and the bubble as well, so the target has to be
    // the character that stands there now.
    EXPECT_EQ(bubbles()[0]->target(), chars()[0]);
}

// The commands pile up on one panel and are judged together at the end: the panel must be neither
// dirty nor different from how it was opened.
TEST_F(EditingTest, ACommandForAnotherKindOfSelectionOrWithoutItsChoiceChangesNothing)
{
    openPanel();
    const Value before = editor().getSaveData();

    for (const CommandName type : {Dispatcher::BLUR, Dispatcher::FLIP_H, Dispatcher::PADDING, Dispatcher::PRINT})
        send(type, 5);
    selection().setActive(bubbles()[0]);
    for (const CommandName type : {Dispatcher::UNGROUP, Dispatcher::EXPR_BODY, Dispatcher::REVERT})
        send(type, 5);

    // A choice that only a pick can make: sent without one, it must not be taken for the first.
    for (const CommandName type : {Dispatcher::ADD_TEXT, Dispatcher::COLOR})
        send(type);
    // The bare ADD_TEXT above differs from one with an empty text, which would remove the selected
    // bubble. From here on it is the character's part lists that get commands without a choice.
    selection().setActive(chars()[0]);
    Menu::getInstance().setMode(Globals::MODE_CHAR_EXPR);
    send(Dispatcher::PARTS_EXPR, "mouth");
    ASSERT_EQ(mode(), Globals::MODE_PARTS_EXPR);
    for (const CommandName type : {Dispatcher::PARTS_EXPR, Dispatcher::PARTS_LOOKS, Dispatcher::PARTS_COLORS})
        send(type);
    selection().setActive(nullptr);
    for (const CommandName type : {Dispatcher::COLOR, Dispatcher::ADD_PROPSET, Dispatcher::PHOTO})
        send(type);

    EXPECT_FALSE(editor().isDirty());
    EXPECT_EQ(editor().getSaveData(), before);
}

TEST_F(EditingTest, ANoticeOfTheSelectionThatTheEditorDoesNotKnowIsAChangeOfTheSelection)
{
    openPanel();
    constexpr CommandName unknown{"korvel-selected"};
    // Nothing is really selected here. The notice's value alone decides: true leads to the mode
    // for a selected asset, and no value leads back to the main one.
    selection().changed.dispatch({.type = unknown, .value = true});
    EXPECT_EQ(mode(), Globals::MODE_MOVE);
    selection().changed.dispatch({.type = unknown});
    EXPECT_EQ(mode(), Globals::MODE_MAIN);
}

TEST_F(EditingTest, APhotoEssayHoldsOnePropAndItsBubbles)
{
    // The format comes with the reply to loadData, so the change has to be in place before
    // openPanel() asks for it.
    server().amendReplies("loadData", [](Value& reply) { reply.set("format", 27); });
    openPanel();

    send(Dispatcher::ADD_PROP, propAt(0, 0)["id"]);

    EXPECT_EQ(scene().size(), 1);
    EXPECT_EQ(bubbles().size(), 1);
    EXPECT_EQ(editor().getSaveData()["k"].toInt(), 156);
}

} // namespace
} // namespace korvel
