#include "editor/selection/GestureTest.h"
#include "editor/surface/Camera.h"

#include <numbers>

namespace korvel {

using namespace Globals;

namespace {

class AssetGestures : public GestureTest {
protected:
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
    Fingers::press(Fingers::centerOf(*left));
    EXPECT_EQ(selection().getActive(), left);
    EXPECT_EQ(mode(), MODE_MOVE);
    Fingers::release();
    pause();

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
    Fingers::moveFingers({{0, grip + QPointF(2, 0)}});
    EXPECT_EQ(onStage(*left), start);
    Clock::advance(201);
    Fingers::moveFingers({{0, grip + QPointF(4, 0)}});
    EXPECT_TRUE(isAt(onStage(*left), start + QPointF(4, 0)));
    Fingers::release();
    EXPECT_EQ(takeNotices(Dispatcher::ASSET_MOVED), 1);
    pause();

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
    EXPECT_TRUE(isAt(onStage(*selection().getActive()), start));
}

TEST_F(AssetGestures, TwoFingersScaleOrTurnAboutTheirMiddleAndDoubleTapsUndoBoth)
{
    Fingers::tap(*left);
    const QPointF center = editor().getEditorRect().center().toPoint();
    const QPointF offset = onStage(*left) - center;

    // The first five of the ten steps are samples, so only the second half of each gesture counts.
    pinchAround(center, {50, 0}, {150, 0});
    EXPECT_NEAR(left->scale(), 0.4 * 1.5, 1e-6);
    EXPECT_EQ(left->rotation(), 0);
    EXPECT_TRUE(isAt(onStage(*left), center + offset * 1.5));

    pinchAround(center, {100, 0}, {0, 100});
    EXPECT_NEAR(left->scale(), 0.4 * 1.5, 1e-6);
    EXPECT_NEAR(left->rotation(), std::numbers::pi / 4, 1e-6);
    EXPECT_TRUE(isAt(onStage(*left), center + QTransform().rotate(45).map(offset * 1.5)));
    EXPECT_EQ(takeNotices(Dispatcher::ASSET_MOVED), 2);

    pause();
    Fingers::doubleTap(Fingers::centerOf(*left));
    EXPECT_EQ(left->rotation(), 0);
    EXPECT_NE(left->scale(), 1);
    Fingers::doubleTap(Fingers::centerOf(*left));
    EXPECT_EQ(left->scale(), 1);
}

TEST_F(AssetGestures, TheFingerThatStaysAfterAPinchNeitherDragsNorDeselects)
{
    Fingers::tap(*left);
    pause();
    const QPointF start = onStage(*left);
    Fingers::press(emptySpot(), 0);
    Fingers::slide(emptySpot() + QPointF(80, 0));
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
        Fingers::slideFingers({{0, center}, {1, center}});
        Fingers::slideFingers({{0, center + QPointF(0, 50)}, {1, center + QPointF(0, 50)}});
        Fingers::slideFingers({{0, center + QPointF(-100, 50)}, {1, center + QPointF(100, 50)}});
        Fingers::releaseAll();
        pause();
    }
    EXPECT_NEAR(left->scale(), 0.4 * 2, 1e-6);
    EXPECT_NEAR(editor().getZoom(), startZoom * 2, 1e-6);
}

TEST_F(AssetGestures, OnlyTheCameraModesPanAndZoomTheScene)
{
    const QPointF center = editor().getEditorRect().center().toPoint() + QPoint(0, 150);
    const QPointF start = onStage(*left);
    pinchAround(center, {50, 0}, {150, 0});
    Fingers::drag(emptySpot(), emptySpot() + QPointF(60, -30));
    EXPECT_FALSE(editor().isDirty());

    setMode(MODE_PAN);
    Fingers::drag(emptySpot(), emptySpot() + QPointF(60, -30));
    EXPECT_TRUE(isAt(onStage(*left), start + QPointF(60, -30)));
    EXPECT_TRUE(editor().isDirty());

    pinchAround(center, {50, 0}, {150, 0});
    EXPECT_NEAR(editor().getZoom(), startZoom * 1.5, 1e-6);
    EXPECT_TRUE(isAt(onStage(*left), center + (start + QPointF(60, -30) - center) * 1.5));

    pinchAround(center, {100, 0}, {0, 100});
    EXPECT_EQ(editor().getRotation(), 0) << "it takes a selection to turn the camera";
    selection().setActive(left);
    setMode(MODE_PAN);
    pinchAround(center, {100, 0}, {0, 100});
    EXPECT_NEAR(editor().getRotation(), std::numbers::pi / 4, 1e-6);
    EXPECT_NEAR(selection().rotation(), std::numbers::pi / 4, 1e-6);
}

} // namespace korvel
