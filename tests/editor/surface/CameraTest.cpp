/*
 * Checks the camera's arithmetic on a bare container, without an editor. Each test sets position,
 * zoom and rotation, takes steps, and compares where points of the layer are then shown.
 */
#include "editor/surface/Camera.h"

#include "runtime/display/Container.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <numbers>

namespace korvel {
namespace {

class CameraTest : public testing::Test {
protected:
    QPointF shown(QPointF point) const { return layer->transform().map(point); }
    static double distance(QPointF a, QPointF b) { return QLineF(a, b).length(); }

    // Declared before the camera, which is built from a reference to it.
    std::shared_ptr<Container> layer = std::make_shared<Container>();
    Camera camera{*layer};
};

TEST_F(CameraTest, PinchStopsAtTheLimitWithThePivotInPlace)
{
    camera.set({10, 5}, 4, 0.3);
    const QPointF pivot(30, -20);
    const QPointF before = shown(pivot);

    camera.scaleBy(2, pivot);

    // 4 times 2 is cut to ZOOM_MAX, and the shift that holds the pivot must use the cut value too.
    EXPECT_EQ(camera.scale(), Camera::ZOOM_MAX);
    EXPECT_NEAR(distance(shown(pivot), before), 0, 1e-9);
}

TEST_F(CameraTest, TurnsAboutThePivot)
{
    camera.set({10, 0}, 1, 0);

    camera.rotateBy(std::numbers::pi / 2, {-10, 0});

    // The pivot is shown at (0, 0), so a quarter turn carries the layer's origin from (10, 0) to
    // (0, 10).
    EXPECT_NEAR(distance(camera.getXY(), {0, 10}), 0, 1e-9);
    EXPECT_DOUBLE_EQ(camera.getRotation(), std::numbers::pi / 2);
}

TEST_F(CameraTest, SkipsStepsThatAreNoNumber)
{
    camera.set({10, 5}, 2, 0);

    for (const double step : {qQNaN(), qInf()}) {
        camera.scaleBy(step, {1, 1});
        camera.rotateBy(step, {1, 1});
    }
    camera.scaleBy(0, {1, 1});

    // Still 10 + 2 * 1 across and 5 down, as set.
    EXPECT_EQ(shown({1, 0}), QPointF(12, 5));
}

TEST_F(CameraTest, ResetsRotationThenZoomThenPosition)
{
    camera.set({10, 5}, 0.76, 1);

    for (const QPointF expected : {QPointF(10.76, 5), QPointF(11, 5), QPointF(1, 0)}) {
        EXPECT_TRUE(camera.resetPosition());
        EXPECT_EQ(shown({1, 0}), expected);
    }
    EXPECT_FALSE(camera.resetPosition());
}

TEST_F(CameraTest, CloseUpCentresAPointAndLeavesTheSavedCameraAlone)
{
    camera.set({10, 5}, 0.5, 0.3);
    const QPointF point(40, 70);
    const QPointF before = shown(point);

    camera.closeIn(2, shown({0, 0}));
    camera.closeIn(3, shown(point));

    EXPECT_NEAR(distance(shown(point), {}), 0, 1e-9);
    EXPECT_EQ(layer->scaleX(), 3);
    // Taken from the saved camera: (-10, -5) divided by its zoom of 0.5.
    EXPECT_EQ(camera.getVisibleCenter(), QPointF(-20, -10));
    camera.endCloseUp();
    EXPECT_EQ(shown(point), before);
}

} // namespace
} // namespace korvel
