/*
 * Checks how a selected character's parts are picked, turned, swung and resized by touch. Most
 * tests go through selectMia, which opens a panel with one character, selects it and enters the
 * mode under test; the last one launches the character task, which brings its own selection. The
 * mode decides which touch targets exist, so a target can be looked up just while its mode is on.
 * Results are read from three places: the live character, its stored data, and the notices counted
 * since the last question.
 */
#include "assets/characters/Char.h"
#include "editor/selection/GestureTest.h"
#include "editor/selection/SelectionPart.h"
#include "editor/surface/Camera.h"
#include "runtime/display/NineSliceImage.h"

#include <numbers>

namespace korvel {

using namespace Globals;
using testing::AllOf;
using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAre;

namespace {

class PartGestures : public GestureTest {
protected:
    void selectMia(int partMode)
    {
        launch();
        open({charAt(0, 0, MIA)}, {});
        mia = chars().at(0);
        selection().setActive(mia);
        setMode(partMode);
        pause();
    }

    static std::shared_ptr<SelectionPart> target(const QString& name) { return Find::named<SelectionPart>(name); }
    // Worked out anew on each call, so it follows a part that has turned or a camera that has
    // moved.
    static QPointF middleOf(const QString& name) { return target(name)->localToGlobal(target(name)->area().center()); }

    static QStringList touchableParts()
    {
        QStringList names;
        // Left in the order of the search, which is why the tests compare these names without
        // regard to order.
        for (const auto& part : Find::all<SelectionPart>())
            names.append(part->name());
        return names;
    }

    static QString outlinedPart()
    {
        const auto outline = Find::one<NineSliceImage>(selection());
        // The outline hangs on the part it marks, so its parent's name tells which one; with no
        // outline the name is empty.
        return outline ? outline->parent()->name() : QString();
    }

    // Reads the data stored under the character's id, so a stretch that is merely shown during a
    // drag doesn't appear here.
    double factor(const char* key) const { return Char::getData(mia->id())[key].toNumber(); }

    std::shared_ptr<Char> mia;
};

} // namespace

TEST_F(PartGestures, EachModeOffersItsOwnTargetsAndLists)
{
    selectMia(MODE_TURN);
    screenshot("parts-turn");
    EXPECT_THAT(touchableParts(), UnorderedElementsAre("turnHead", "turnBody"));
    setMode(MODE_CHAR_H);
    screenshot("parts-height");
    EXPECT_THAT(touchableParts(), UnorderedElementsAre("resize"));
    setMode(MODE_CHAR_EXPR);
    EXPECT_THAT(touchableParts(), AllOf(Contains("mouth"), Not(Contains("ribs"))));
    for (const int without : {MODE_EYES, MODE_MOVE}) {
        setMode(without);
        EXPECT_THAT(touchableParts(), testing::IsEmpty()) << without;
    }

    EXPECT_THAT(selection().getPartNames(MODE_CHAR_EXPR), AllOf(Contains("eye1"), Not(Contains("eye"))));
    EXPECT_THAT(selection().getPartNames(MODE_PARTS_MOVE), AllOf(Contains("upperArm1"), Not(Contains("nose"))));
    EXPECT_THAT(selection().getPartNames(MODE_LOOKS_HEAD), AllOf(Contains("hat"), Not(Contains("arm"))));
    // Both arms share one entry in the looks list, so a second "arm" would be a duplicate.
    EXPECT_THAT(selection().getPartNames(MODE_LOOKS_BODY), Contains("arm").Times(1));
    EXPECT_THAT(selection().getPartNames(MODE_CHAR_COLORS), AllOf(Contains("hair"), Not(Contains("hat"))));
}

TEST_F(PartGestures, ATouchOnASmallPartOpensItsExpressions)
{
    selectMia(MODE_CHAR_EXPR);
    // The area is multiplied by the zoom to get its height as the finger meets it, which has to
    // come to about 12.
    EXPECT_NEAR(target("brow1")->area().height() * editor().getZoom(), 12, 0.5) << "widened for the finger";
    Fingers::tap(middleOf("mouth"));
    screenshot("parts-mouth");
    EXPECT_EQ(mode(), MODE_PARTS_EXPR);
    EXPECT_EQ(outlinedPart(), "mouth");
    EXPECT_FALSE(editor().isDirty());
}

TEST_F(PartGestures, LooksBelongToWholeGroupsAndAreChosenFromTheList)
{
    selectMia(MODE_LOOKS_HEAD);
    Fingers::tap(middleOf("mouth"));
    // The tap picks nothing in this mode; the command sent next stands for a choice from the list.
    EXPECT_EQ(selection().getSelectedPart(), "");
    send(Dispatcher::PARTS_LOOKS, "eye");
    EXPECT_EQ(mode(), MODE_PARTS_LOOKS);
    EXPECT_EQ(outlinedPart(), "eye");
    // Asking for the lower arm selects the upper one, which stands for the whole limb.
    selection().selectPart("lowerArm2");
    EXPECT_EQ(selection().getSelectedPart(), "upperArm2");
}

TEST_F(PartGestures, TheBodyTurnsInStepsAlongItsOwnAxisAndTakesTheHeadAlong)
{
    selectMia(MODE_TURN);
    const int ribs = mia->getTurn("ribs");
    const int head = mia->getTurn("head");
    // A drag of 21 pixels is too short for a step and sends no notice, while 100 pixels make two
    // steps.
    Fingers::drag(middleOf("turnBody"), middleOf("turnBody") + QPointF(21, 0));
    EXPECT_EQ(takeNotices(Dispatcher::ASSET_MOVED), 0);
    Fingers::drag(middleOf("turnBody"), middleOf("turnBody") + QPointF(100, 0));
    EXPECT_EQ(mia->getTurn("ribs"), ribs + 2);
    EXPECT_EQ(mia->getTurn("head"), head + 2);
    EXPECT_EQ(selection().getSelectedPart(), "");

    editor().camera().rotateBy(std::numbers::pi / 2, {});
    selection().update();
    // After the quarter turn the character's own sideways axis runs down the screen, so an upward
    // drag turns the head the other way: three steps back from head + 2 gives head - 1, and the
    // body stays put.
    Fingers::drag(middleOf("turnHead"), middleOf("turnHead") + QPointF(0, -135));
    EXPECT_EQ(mia->getTurn("head"), head - 1);
    EXPECT_EQ(mia->getTurn("ribs"), ribs + 2);
}

TEST_F(PartGestures, ALimbOfEitherSideFollowsTheFingerRoundItsJoint)
{
    selectMia(MODE_PARTS_MOVE);
    for (const auto& [arm, degrees] : {std::pair{"upperArm1", 40.0}, {"upperArm2", -40.0}}) {
        Fingers::tap(middleOf(arm));
        ASSERT_EQ(outlinedPart(), arm);
        const QPointF joint = onStage(*target(arm));
        const QPointF before = middleOf(arm) - joint;
        const QTransform swing = QTransform().rotate(degrees);

        // The finger moves on a circle of 200 pixels round the joint, well away from the arm's
        // middle, so the angle is what counts. For 40 degrees it goes from (0, 200) to about
        // (-129, 153).
        Fingers::drag(joint + QPointF(0, 200), joint + swing.map(QPointF(0, 200)));
        pause();
        screenshot(QString("parts-") + arm);
        EXPECT_TRUE(isAt(middleOf(arm) - onStage(*target(arm)), swing.map(before))) << arm;
        // Taking the notices also clears them, so the second arm is counted from zero.
        EXPECT_EQ(takeNotices(Dispatcher::ASSET_MOVED), 1);
    }

    // Undo must keep both the mode and the selected part; the tap on the empty spot then drops the
    // part but not the character.
    send(Dispatcher::UNDO);
    EXPECT_EQ(mode(), MODE_PARTS_MOVE);
    EXPECT_EQ(outlinedPart(), "upperArm2");
    Fingers::tap(emptySpot());
    EXPECT_EQ(selection().getSelectedPart(), "");
    EXPECT_NE(selection().getActive(), nullptr);
}

TEST_F(PartGestures, SizeDragsChangeTheGenomeWithinTheSkinsLimits)
{
    selectMia(MODE_CHAR_H);
    const double width = factor("w");
    Fingers::press(middleOf("resize"));
    // Pulling up to the top of the stage asks for more than the skin allows. Until the release the
    // change shows as a scale; afterwards the stored height is cut to maxHeight and the scale is
    // back at 1.
    Fingers::slide({middleOf("resize").x(), 1});
    EXPECT_GT(mia->scaleY(), 1);
    // Another touch in mid-drag must not spoil the commit when everything is released.
    Fingers::press(middleOf("resize"), 1);
    Fingers::releaseAll();
    pause();
    EXPECT_NEAR(factor("h"), mia->getSkinInfo().maxHeight, 1e-6);
    EXPECT_EQ(factor("w"), width);
    EXPECT_EQ(mia->scaleY(), 1);
    EXPECT_TRUE(mia->isUnsaved());

    Fingers::doubleTap(middleOf("resize"));
    EXPECT_EQ(factor("h"), 1);

    setMode(MODE_CHAR_W);
    Fingers::drag(middleOf("resize"), middleOf("resize") - QPointF(20, 0));
    // The 20 pixels are measured against the width as drawn: with both scales at 1, the factor
    // falls to 1 - 20 / 176, about 0.886 of what it was.
    EXPECT_NEAR(factor("w"), width * (1 - 20 / (176 * editor().getViewScale() * editor().getZoom())), 1e-3);

    Fingers::press(middleOf("resize"));
    Fingers::slide(middleOf("resize") + QPointF(80, 0));
    // The selection goes while the finger is still down, so the stretch has to be taken back
    // without a release.
    selection().setActive(nullptr);
    EXPECT_EQ(mia->scaleX(), 1) << "a drag that loses its character leaves it unstretched";
    Fingers::release();
}

TEST_F(PartGestures, ADragInALooksModeTakesTheWholeCharacterButSizesNothing)
{
    selectMia(MODE_CHAR_LOOKS);
    const double height = factor("h");
    const struct {
        QString selected;
        int notices;
        bool isCommitted;
    } cases[] = {{"hair", 0, false}, {"resize", 1, false}, {"", 1, true}};

    for (const auto& [selected, notices, isCommitted] : cases) {
        selection().selectPart(selected);
        ASSERT_EQ(selection().getSelectedPart(), selected);
        Fingers::drag(middleOf("ribs"), middleOf("ribs") + QPointF(0, -60));
        EXPECT_EQ(takeNotices(Dispatcher::ASSET_MOVED), notices) << selected.toStdString();
        EXPECT_EQ(mia->isUnsaved(), isCommitted) << selected.toStdString();
        EXPECT_EQ(factor("h"), height);
    }
}

TEST_F(PartGestures, InTheCharacterTaskFingersPickPartsAndNeverLoseTheCharacter)
{
    launch(demo::CHARACTER_TASK);
    pause();
    const AssetPtr character = selection().getActive();
    ASSERT_NE(character, nullptr);
    const QPointF start = character->position();

    Fingers::tap(middleOf("eye1"));
    screenshot("parts-designer");
    EXPECT_EQ(outlinedPart(), "eye");
    EXPECT_EQ(mode(), MODE_PARTS_LOOKS);
    // The first tap leads back from the part to the head's list; the second must go no further and
    // keep the character selected.
    for (int taps = 0; taps < 2; ++taps) {
        pause();
        Fingers::tap(emptySpot());
        EXPECT_EQ(mode(), MODE_LOOKS_HEAD);
    }
    Fingers::drag(emptySpot(), middleOf("eye1"));
    EXPECT_EQ(selection().getActive(), character);
    EXPECT_EQ(character->position(), start);
}

} // namespace korvel
