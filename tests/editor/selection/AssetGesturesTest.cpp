/*
 * Plays finger gestures on a panel with two props and checks which of them select, move, scale or
 * turn an asset and which move the camera. Positions are measured on the stage, so the same check
 * covers a moved asset and a moved camera. The mode and the selection decide what a gesture does,
 * and pause separates gestures that would otherwise be taken as one. The last test counts how
 * often assets are drawn, to show that gestures reuse the pictures there are.
 */
#include "assets/characters/Char.h"
#include "assets/props/PropSet.h"
#include "editor/selection/GestureTest.h"
#include "editor/surface/Camera.h"
#include "editor/surface/PanelLayers.h"
#include "user/User.h"

#include <numbers>

namespace korvel {

using namespace Globals;

namespace {

class AssetGestures : public GestureTest {
protected:
    // Opens a panel without characters and with two props of size 0.4, at -60 and 70. The start
    // zoom is read after opening, once the panel has set it.
    void SetUp() override
    {
        launch();
        Value prop = propAt(-60, 0).set("sz", 0.4);
        open({}, {prop, Value(prop).set("x", 70).set("z", 1)});
        left = scene().at(0);
        right = scene().at(1);
        startZoom = editor().getZoom();
    }

    AssetPtr left;
    AssetPtr right;
    double startZoom = 1;
};

} // namespace

TEST_F(AssetGestures, ATouchSelectsAndADeliberateTapElsewhereOnlyDeselects)
{
    // The press alone selects, before the finger is lifted.
    Fingers::press(Fingers::centerOf(*left));
    EXPECT_EQ(selection().getActive(), left);
    EXPECT_EQ(mode(), MODE_MOVE);
    Fingers::release();
    pause();

    // With the left prop selected, a tap on the right one only clears the selection; it takes a
    // further press to select it.
    Fingers::tap(*right);
    EXPECT_EQ(selection().getActive(), nullptr);
    EXPECT_EQ(mode(), MODE_MAIN);

    Fingers::press(Fingers::centerOf(*right));
    Fingers::release();
    Fingers::tap(emptySpot());
    EXPECT_EQ(selection().getActive(), right) << "too soon after the last tap beside";

    pause();
    Fingers::press(emptySpot());
    Fingers::cancel();
    EXPECT_EQ(selection().getActive(), right) << "a cancelled touch is no tap";
    EXPECT_FALSE(editor().isDirty());
}

TEST_F(AssetGestures, ADragNeedsAClearStartAndThenWorksFromAnywhere)
{
    const QPointF start = onStage(*left);
    const QPointF grip = Fingers::centerOf(*left).toPoint();
    Fingers::press(grip);
    // Two pixels right after the press are too little to count as a drag.
    Fingers::moveFingers({{0, grip + QPointF(2, 0)}});
    EXPECT_EQ(onStage(*left), start);
    // After 201 milliseconds a small move counts too, and the asset catches up with the whole way
    // of 4 pixels from the grip.
    Clock::advance(201);
    Fingers::moveFingers({{0, grip + QPointF(4, 0)}});
    EXPECT_TRUE(isAt(onStage(*left), start + QPointF(4, 0)));
    Fingers::release();
    EXPECT_EQ(takeNotices(Dispatcher::ASSET_MOVED), 1);
    pause();

    // The drag starts beside the asset and still moves the selected one. Its 100 add to the 4 from
    // before.
    Fingers::drag(emptySpot(), emptySpot() + QPointF(100, -80));
    EXPECT_TRUE(isAt(onStage(*left), start + QPointF(104, -80)));
    EXPECT_TRUE(isAt(onStage(selection()), onStage(*left)));

    for (const int still : {MODE_BLUR, MODE_GLOW}) {
        setMode(still);
        Fingers::drag(Fingers::centerOf(*left), emptySpot());
        EXPECT_TRUE(isAt(onStage(*left), start + QPointF(104, -80))) << still;
    }
}

TEST_F(AssetGestures, UndoKeepsTheSelection)
{
    const QPointF start = onStage(*left);
    Fingers::drag(Fingers::centerOf(*left), emptySpot());
    send(Dispatcher::UNDO);
    ASSERT_NE(selection().getActive(), nullptr);
    // Reads the asset from the selection and not from left, since undo may have put another object
    // in its place.
    EXPECT_TRUE(isAt(onStage(*selection().getActive()), start));
}

TEST_F(AssetGestures, TwoFingersScaleOrTurnAboutTheirMiddleAndDoubleTapsUndoBoth)
{
    Fingers::tap(*left);
    const QPointF center = editor().getEditorRect().center().toPoint();
    const QPointF offset = onStage(*left) - center;

    // The first five of the ten steps are samples, so only the second half of each gesture counts.
    pinchAround(center, {50, 0}, {150, 0});
    // The counted half goes from 100 to 150 from the middle, a factor of 1.5. The distance from
    // the centre grows by the same factor.
    EXPECT_NEAR(left->scale(), 0.4 * 1.5, 1e-6);
    EXPECT_EQ(left->rotation(), 0);
    EXPECT_TRUE(isAt(onStage(*left), center + offset * 1.5));

    // The counted half turns from 45 to 90 degrees, an eighth of a circle. The scale stays, as one
    // gesture either scales or turns.
    pinchAround(center, {100, 0}, {0, 100});
    EXPECT_NEAR(left->scale(), 0.4 * 1.5, 1e-6);
    EXPECT_NEAR(left->rotation(), std::numbers::pi / 4, 1e-6);
    EXPECT_TRUE(isAt(onStage(*left), center + QTransform().rotate(45).map(offset * 1.5)));
    EXPECT_EQ(takeNotices(Dispatcher::ASSET_MOVED), 2);

    // A double tap stands the asset back up, then brings it back to its size, each about its origin: a character's
    // feet, which stay on the ground where they stood.
    send(Dispatcher::ADD_CHAR, PRESET_CHAR);
    pause();
    const AssetPtr character = chars().back();
    selection().setActive(character);
    const QPointF feet = onStage(*character);
    // The counted half goes from 70 to 90, which scales by about 1.29 and so passes the bound of
    // 1.2 below.
    pinchAround(feet + QPointF(0, -60), {50, 0}, {90, 0});
    pinchAround(feet + QPointF(0, -60), {50, 0}, {0, 50});
    ASSERT_NE(character->rotation(), 0);
    ASSERT_GT(character->scale(), 1.2);

    for (const AssetPtr& asset : {character, left}) {
        selection().setActive(asset);
        // Without a pause, the taps could run together with those before them.
        pause();
        const QPointF origin = onStage(*asset);
        const double scale = asset->scale();
        Fingers::doubleTap(Fingers::centerOf(*asset));
        EXPECT_EQ(asset->rotation(), 0);
        EXPECT_EQ(asset->scale(), scale);
        EXPECT_TRUE(isAt(onStage(*asset), origin)) << "straightened where it stands";
        pause();
        Fingers::doubleTap(Fingers::centerOf(*asset));
        // The size returned to is 1, also for the left prop, which was opened at 0.4.
        EXPECT_EQ(asset->scale(), 1);
        EXPECT_TRUE(isAt(onStage(*asset), origin)) << "brought back to its size where it stands";
    }
    const DisplayObject& ground = *character->parent();
    EXPECT_NEAR(character->boundsIn(ground).bottom(), character->y(), 1) << "its lowest point is its feet";
}

TEST_F(AssetGestures, TheFingerThatStaysAfterAPinchNeitherDragsNorDeselects)
{
    Fingers::tap(*left);
    pause();
    const QPointF start = onStage(*left);
    Fingers::press(emptySpot(), 0);
    Fingers::slide(emptySpot() + QPointF(80, 0));
    // The second finger ends the drag. When the first one lifts, the finger that stays must not
    // take the drag up again, so the asset keeps its 80 pixels and one move is reported.
    Fingers::press(Fingers::centerOf(*right), 1);
    Fingers::release(0);
    Fingers::slideFingers({{1, emptySpot()}});
    Fingers::release(1);
    EXPECT_EQ(selection().getActive(), left);
    EXPECT_TRUE(isAt(onStage(*left), start + QPointF(80, 0)));
    EXPECT_EQ(takeNotices(Dispatcher::ASSET_MOVED), 1);
}

TEST_F(AssetGestures, FingersOnOneSpotSpoilNeitherScaleNorZoom)
{
    const QPointF center = editor().getEditorRect().center().toPoint();
    Fingers::tap(*left);
    for (const int pinchMode : {MODE_MOVE, MODE_ZOOM}) {
        setMode(pinchMode);
        Fingers::press(center - QPointF(100, 0), 0);
        Fingers::press(center + QPointF(100, 0), 1);
        // The fingers meet, so their distance falls to 0, and a ratio taken from it would be
        // useless. They then move together and part again.
        Fingers::slideFingers({{0, center}, {1, center}});
        Fingers::slideFingers({{0, center + QPointF(0, 50)}, {1, center + QPointF(0, 50)}});
        Fingers::slideFingers({{0, center + QPointF(-100, 50)}, {1, center + QPointF(100, 50)}});
        Fingers::releaseAll();
        pause();
    }
    // The first samples are used up at half the way in, 100 apart. The fingers end 200 apart, so
    // the factor is 2, once for the asset and once for the zoom.
    EXPECT_NEAR(left->scale(), 0.4 * 2, 1e-6);
    EXPECT_NEAR(editor().getZoom(), startZoom * 2, 1e-6);
}

TEST_F(AssetGestures, OnlyTheCameraModesPanAndZoomTheScene)
{
    const QPointF center = editor().getEditorRect().center().toPoint() + QPoint(0, 150);
    const QPointF start = onStage(*left);
    // Nothing is selected and no camera mode is on, so neither the pinch nor the drag may change
    // the panel.
    pinchAround(center, {50, 0}, {150, 0});
    Fingers::drag(emptySpot(), emptySpot() + QPointF(60, -30));
    EXPECT_FALSE(editor().isDirty());

    setMode(MODE_PAN);
    Fingers::drag(emptySpot(), emptySpot() + QPointF(60, -30));
    EXPECT_TRUE(isAt(onStage(*left), start + QPointF(60, -30)));
    EXPECT_TRUE(editor().isDirty());

    pinchAround(center, {50, 0}, {150, 0});
    EXPECT_NEAR(editor().getZoom(), startZoom * 1.5, 1e-6);
    // Zooming keeps the point between the fingers in place, and the rest moves away from it by the
    // factor.
    EXPECT_TRUE(isAt(onStage(*left), center + (start + QPointF(60, -30) - center) * 1.5));

    pinchAround(center, {100, 0}, {0, 100});
    EXPECT_EQ(editor().getRotation(), 0) << "it takes a selection to turn the camera";
    selection().setActive(left);
    // The mode is set again after selecting, because a selection can bring its own mode.
    setMode(MODE_PAN);
    pinchAround(center, {100, 0}, {0, 100});
    EXPECT_NEAR(editor().getRotation(), std::numbers::pi / 4, 1e-6);
    // The selection turns with the camera to stay on its asset.
    EXPECT_NEAR(selection().rotation(), std::numbers::pi / 4, 1e-6);
}

/// Drawing is slow, so fingers only move the pictures that there are. What has to be drawn anew waits for the pause.
TEST_F(GestureTest, FingersMoveThePicturesAndDrawingWaitsForThePause)
{
    openPanel();
    pause();
    const int redrawPause = User::getInstance().getPref(User::PREF_REDRAW);
    // A set draws nothing of its own: its members do.
    std::vector<AssetPtr> drawers;
    // Sets are replaced by their members, so that the counters sit on the assets that draw.
    for (const AssetPtr& asset : scene()) {
        if (const auto set = std::dynamic_pointer_cast<PropSet>(asset))
            std::ranges::copy(set->props(), std::back_inserter(drawers));
        else
            drawers.push_back(asset);
    }
    // An asset that has not been drawn has no entry yet, and looking it up gives 0.
    std::map<const Asset*, int> drawings;
    for (const AssetPtr& asset : drawers)
        asset->completed.connect(this, [&drawings, asset = asset.get()] { ++drawings[asset]; });
    const auto drawn = [&drawings] {
        int total = 0;
        for (const auto& [asset, count] : drawings)
            total += count;
        return total;
    };
    const AssetPtr theo = chars()[1];

    const QPointF grip = Fingers::centerOf(*theo);
    Fingers::press(grip);
    Fingers::slide(grip + QPointF(60, 0));
    Fingers::slide(grip + QPointF(60, 40));
    Fingers::release();
    // Even twice the pause brings no drawing, as moving a picture does not change its size.
    Clock::advance(2 * redrawPause);
    EXPECT_EQ(drawn(), 0) << "a drag";

    pinchAround(Fingers::centerOf(*theo).toPoint(), {40, 0}, {60, 0});
    EXPECT_EQ(drawn(), 0) << "a pinch, before the pause";
    Clock::advance(redrawPause);
    EXPECT_EQ(drawings[theo.get()], 1) << "the pinched character, at its new size";
    EXPECT_EQ(drawn(), 1);

    selection().setActive(nullptr);
    setMode(Globals::MODE_PAN);
    Fingers::drag(emptySpot(), emptySpot() + QPointF(60, -30));
    Clock::advance(2 * redrawPause);
    EXPECT_EQ(drawn(), 1) << "a pan";

    pinchAround(editor().getEditorRect().center().toPoint(), {100, 0}, {120, 0});
    EXPECT_EQ(drawn(), 1) << "a zoom, before the pause";
    // The zoom changes the size at which assets appear, so those in view are drawn once more. Theo
    // comes to 2 with the drawing after his pinch, the others to 1.
    Clock::advance(redrawPause);
    settle();
    // What the closer camera has pushed out of the panel waits until it comes back.
    for (const AssetPtr& asset : drawers)
        EXPECT_EQ(drawings[asset.get()], !asset->isInView() ? 0 : asset == theo ? 2 : 1);
}

} // namespace korvel
