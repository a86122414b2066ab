/*
 * Drives a speech bubble's handles and gestures with simulated fingers, then checks the bubble's
 * own state and where things end up on the stage. The fixture opens a panel with two characters
 * and a bubble tied to the first, then taps the bubble, so its tests begin with the handles on
 * show. Points are in stage coordinates, and handles are looked up afresh on each use, because an
 * earlier step may have moved the bubble, its tail or the camera. The last test starts from a
 * template and does without that setup.
 */
#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "editor/selection/BubbleHandles.h"
#include "editor/selection/GestureTest.h"
#include "editor/surface/Camera.h"
#include "ui/Popup.h"

namespace korvel {

using namespace Globals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BubbleGestures : public GestureTest {
protected:
    void SetUp() override
    {
        launch();
        open({charAt(-70, 0, MIA), charAt(80, 1, THEO)}, {}, {bubbleOn(0, "Hello there, how are you?")});
        bubble = bubbles().at(0);
        Fingers::tap(bubble->localToGlobal({0, 8}));
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on without a
        // selected bubble.
        ASSERT_EQ(selection().getActive(), bubble);
        pause();
    }

    static QStringList shownHandles()
    {
        QStringList names;
        for (const auto& handle : Find::all<SelectionButton>())
            names.append(handle->name());
        // Sorted, so that ElementsAre can compare the names whatever order the search returns.
        names.sort();
        return names;
    }

    static QPointF handle(const QString& key) { return onStage(*Find::named(key, selection())); }
    static QPointF mouthOf(const Asset& character) { return character.localToGlobal(character.getAttachPos().value()); }
    QPointF tailTip() const { return bubble->localToGlobal(bubble->getSpikePosition().value().tip); }

    std::shared_ptr<Dialog> bubble;
};

} // namespace

TEST_F(BubbleGestures, HandlesDetachAttachAndAimTheTail)
{
    // At a zoom of 0.8 the handle must still measure FIXED_SIZE on the stage, so it may not shrink
    // with the panel.
    editor().camera().scaleBy(0.8, {});
    selection().update();
    screenshot("bubble-handles");
    ASSERT_THAT(shownHandles(), ElementsAre("icon-attached", "icon-detach"));
    EXPECT_TRUE(isAt(handle("icon-detach"), mouthOf(*chars()[0])));
    EXPECT_NEAR(Find::named("icon-detach")->boundsIn(stage()).width(), SelectionButton::FIXED_SIZE, 0.01);

    // A touch 28 pixels below the handle's origin still has to count as a hit.
    Fingers::tap(handle("icon-detach") + QPointF(0, 28));
    pause();
    EXPECT_EQ(bubble->target(), nullptr);
    ASSERT_THAT(shownHandles(), ElementsAre("icon-attach"));
    EXPECT_TRUE(isAt(handle("icon-attach"), tailTip()));

    // The handle follows the finger to a mouth, but a cancelled touch must leave the bubble
    // unattached.
    Fingers::press(handle("icon-attach"));
    Fingers::slide(mouthOf(*chars()[0]));
    EXPECT_TRUE(isAt(handle("icon-attach"), mouthOf(*chars()[0])));
    Fingers::cancel();
    EXPECT_EQ(bubble->target(), nullptr);
    pause();

    // A drop 30 pixels across and 60 down from the mouth is near enough to attach, and it leaves
    // no offset until the tail is aimed.
    Fingers::drag(handle("icon-attach"), mouthOf(*chars()[1]) + QPointF(30, 60));
    pause();
    EXPECT_EQ(bubble->target(), chars()[1]);
    EXPECT_FALSE(bubble->offset());

    const QPointF aim = mouthOf(*chars()[1]) + QPointF(-60, 90);
    Fingers::drag(handle("icon-attached"), aim);
    pause();
    EXPECT_TRUE(isAt(bubble->applyOffset(bubble->offset().value()).value(), aim));
    EXPECT_TRUE(isAt(handle("icon-attached"), tailTip()));
    // Detaching, attaching and aiming account for the three notices; the cancelled drag must not
    // add a fourth.
    EXPECT_EQ(takeNotices(Dispatcher::ASSET_MOVED), 3);
}

TEST_F(BubbleGestures, HandlesFollowTheModeAndTheSelection)
{
    const QPointF start = bubble->position();
    setMode(MODE_RECORD);
    EXPECT_THAT(shownHandles(), ElementsAre("icon-record"));
    setMode(MODE_MOVE);
    EXPECT_THAT(shownHandles(), ElementsAre("icon-attached", "icon-detach"));

    setMode(MODE_RECORD);
    Fingers::drag(bubble->localToGlobal({30, 8}), emptySpot());
    EXPECT_EQ(bubble->position(), start);
    selection().setActive(chars()[0]);
    EXPECT_THAT(shownHandles(), IsEmpty());
}

TEST_F(BubbleGestures, APinchAcrossSetsTheWidthAndOneDownTheFontSize)
{
    const QPointF center = editor().getEditorRect().center().toPoint();
    const int fontSize = bubble->getFontSize();
    pinchAround(center, {200, 0}, {140, 0});
    EXPECT_GT(bubble->getWidth(), 0);
    EXPECT_EQ(bubble->getFontSize(), fontSize);

    const double width = bubble->getWidth();
    pinchAround(center + QPointF(100, 0), {0, 100}, {0, 150});
    // The fingers' offsets grow from 100 to 150 pixels, hence the factor 1.5; the tolerance of 1
    // leaves room for rounding to a whole font size.
    EXPECT_NEAR(bubble->getFontSize(), fontSize * 1.5, 1);
    EXPECT_EQ(bubble->getWidth(), width);
    // The pinch has to end up in the font size, not as a scale left on the bubble.
    EXPECT_EQ(bubble->scaleX(), 1);
}

TEST_F(BubbleGestures, AHandleNeverHidesTheOneThatFreesTheBubble)
{
    // A mouth just below the bubble gives a short tail, whose tip lies beyond the mouth or just above it.
    const QPointF mouth = mouthOf(*chars()[0]);
    for (const double gap : {6, 30}) {
        const QPointF base = bubble->localToGlobal(bubble->getSpikePosition()->base.value());
        // Shifts the bubble's origin by the way from the tail's base to a point `gap` pixels above
        // the mouth. The base is read anew on each pass because the previous one moved it.
        bubble->setPosition(
            bubble->parent()->globalToLocal(bubble->localToGlobal({}) + mouth - QPointF(0, gap) - base));
        bubble->invalidate(true);
        selection().update();
        ASSERT_TRUE(bubble->getSpikePosition()->base) << gap;
        // Two upright squares of side FIXED_SIZE don't overlap once their origins are that far
        // apart on either axis, so the larger of the two distances decides.
        const QPointF apart = handle("icon-attached") - handle("icon-detach");
        EXPECT_GE(std::max(std::abs(apart.x()), std::abs(apart.y())), SelectionButton::FIXED_SIZE - 0.01) << gap;
        EXPECT_TRUE(isAt(handle("icon-detach"), mouth)) << gap;
        EXPECT_FALSE(bubble->boundsIn(stage()).contains(handle("icon-attached")))
            << gap << ": nor does it cover the text";
    }

    Fingers::drag(handle("icon-attached"), mouth + QPointF(-60, 90));
    pause();
    EXPECT_TRUE(isAt(handle("icon-attached"), tailTip())) << "a long tail keeps its handle at its tip";
}

TEST_F(BubbleGestures, APinchedBubbleIsMovedBackInsideThePanelButADraggedOneMayHangOverItsEdge)
{
    const QRectF panel = editor().getEditorRect();
    const QPointF center = bubble->localToGlobal(bubble->boundsIn(*bubble).center());
    pinchAround(center, {0, 20}, {0, 70});
    pause();
    ASSERT_GT(bubble->getFontSize(), 30);
    const QRectF drawn = bubble->boundsIn(stage());
    // A bubble wider than the panel could not fit inside it, which would make the next check
    // meaningless.
    ASSERT_LE(drawn.width(), panel.width());
    EXPECT_TRUE(panel.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn)) << drawn.left() << " " << drawn.right();

    const QPointF grip = bubble->localToGlobal({0, 8});
    // Carries the bubble's origin to 10 pixels inside the right edge: with the edge at 900 and the
    // origin at 500, the drag is 390 long.
    Fingers::drag(grip, grip + QPointF(panel.right() - 10 - bubble->localToGlobal({}).x(), 0));
    pause();
    EXPECT_GT(bubble->boundsIn(stage()).right(), panel.right() + 5) << "left where it was dropped";
    EXPECT_LE(bubble->localToGlobal({}).x(), panel.right());
}

// Built on GestureTest directly, since the BubbleGestures setup would launch an ordinary panel
// first.
TEST_F(GestureTest, InATemplateATapOnABubbleEditsItsTextAndThereAreNoHandles)
{
    launch("template");
    if (screen() != SCREEN_EDIT)
        tapPanel(0);
    pause();
    ASSERT_FALSE(bubbles().empty());
    const auto bubble = bubbles().front();
    Fingers::tap(bubble->localToGlobal({0, 8}));
    EXPECT_EQ(selection().getActive(), bubble);
    EXPECT_TRUE(Find::all<SelectionButton>().empty());
    ASSERT_TRUE(Popup::isVisible());

    const QPointF start = bubble->position();
    Fingers::drag({5, 700}, {200, 600});
    EXPECT_EQ(bubble->position(), start) << "touches belong to the popup while it is open";
}

} // namespace korvel
