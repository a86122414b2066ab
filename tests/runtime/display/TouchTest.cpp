/*
 * Sends fingers and mouse events into a window of 400 by 400 and checks the touch events that come
 * out. The fixture records what reaches the stage, while single objects note what they hear
 * themselves. An event lists the fingers that are down, including resting ones, so the tests look
 * at the phases as well as at the number of events.
 */
#include "runtime/device/Clock.h"
#include "runtime/display/Quad.h"
#include "support/Fingers.h"
#include "support/TestWindow.h"
#include "support/Wait.h"

#include <QTest>
#include <QWindow>

#include <gmock/gmock.h>

namespace korvel {
namespace {

using testing::ElementsAre;

// The fixture is itself the Lifetime that its connections hang on, so handlers end with the test.
// The window is declared last and destroyed first, while `events` still exists.
class Touches : public testing::Test, public Lifetime {
protected:
    Touches()
    {
        stage().touched.connect(this, [this](const TouchEvent& event) { events.push_back(event); });
    }

    // Needs at least one recorded event, as back() on an empty vector is undefined.
    const std::vector<Touch>& last() const { return events.back().touches; }

    std::vector<TouchEvent> events;
    TestWindow window{{400, 400}};
};

TEST_F(Touches, BubbleOnceAlongThePathTheyBeganOn)
{
    const auto group = stage().addNew<Container>();
    // The scale makes each quad 100 wide on the stage. The press at (120, 20) is (60, 10) in the
    // group and so (10, 10) in the right quad.
    group->setScale(2);
    const auto left = group->addNew<Quad>(50, 50, Qt::red);
    const auto right = group->addNew<Quad>(50, 50, Qt::red);
    right->setX(50);
    std::vector<std::string> heard;
    left->touched.connect(this, [&](const TouchEvent&) { heard.emplace_back("left"); });
    right->touched.connect(this, [&](const TouchEvent&) { heard.emplace_back("right"); });
    group->touched.connect(this, [&](const TouchEvent&) { heard.emplace_back("group"); });

    Fingers::press({20, 20}, 0);
    Fingers::press({120, 20}, 1);
    // The second press is not reported to `left`, whose finger only rests.
    EXPECT_THAT(heard, ElementsAre("left", "group", "right", "group"));
    EXPECT_EQ(last()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(last()[1].location(*right), QPointF(10, 10));

    heard.clear();
    left->removeFromParent();
    Fingers::moveFingers({{0, {300, 300}}, {1, {130, 20}}});
    // `left` still hears the finger that began on it after leaving the tree, and the group hears
    // one event once although two fingers moved.
    EXPECT_THAT(heard, ElementsAre("left", "right", "group"));
    EXPECT_EQ(last()[0].target(), left.get());
    EXPECT_EQ(last()[0].previousPosition, QPointF(20, 20));
    EXPECT_EQ(events.back().touchesOn(*right).size(), 1U);
    Fingers::releaseAll();
}

TEST_F(Touches, CountOnlyQuickTapsInOnePlace)
{
    const struct {
        int held, pause;
        QPointF second;
        int tapCount;
    } cases[] = {
        {50, 100, {105, 100}, 2}, {50, 400, {100, 100}, 1}, {50, 100, {200, 100}, 1}, {600, 100, {100, 100}, 1}};
    // Just the second tap's count is checked. It is 2 for a short tap 5 away, and 1 after a pause
    // of 400, at a distance of 100, or after a first touch held for 600.
    for (const auto& [held, pause, second, tapCount] : cases) {
        Fingers::press({100, 100});
        Clock::advance(held);
        Fingers::release();
        Clock::advance(pause);
        Fingers::tap(second);
        EXPECT_EQ(last()[0].tapCount, tapCount) << held << ' ' << pause;
    }
}

TEST_F(Touches, EndAsCancelledWhenTheyAreTakenAway)
{
    QFocusEvent focusOut(QEvent::FocusOut);
    const std::function<void()> causes[] = {
        [&] { QCoreApplication::sendEvent(&window.nativeWindow(), &focusOut), Fingers::releaseAll(); },
        Fingers::cancel,
        [&] {
            // This cause must come last, because the stopped window hears no later touch, not even
            // a new tap. In each case, releasing fingers already cancelled must add no second
            // event.
            window.stop(), Fingers::releaseAll(), Fingers::tap({5, 5});
        },
    };
    for (const auto& cause : causes) {
        Fingers::press({10, 10}, 0);
        Fingers::press({50, 10}, 1);
        events.clear();
        cause();
        ASSERT_EQ(events.size(), 1U);
        EXPECT_EQ(std::ranges::count(last(), TouchPhase::Ended, &Touch::phase), 2);
        EXPECT_EQ(std::ranges::count(last(), true, &Touch::cancelled), 2);
    }
}

TEST_F(Touches, OfOneFingerArriveWhileAnotherRests)
{
    Fingers::press({10, 10}, 0);
    Fingers::press({50, 10}, 1);
    Fingers::moveFingers({{1, {60, 10}}});
    EXPECT_EQ(last()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(last()[1].phase, TouchPhase::Moved);
}

TEST_F(Touches, ComeFromTheMouseWithASecondFingerOnControl)
{
    const auto mouse = [&](QTest::MouseAction action, QPoint point, Qt::KeyboardModifiers modifiers) {
        const Qt::MouseButton button = action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QTest::mouseEvent(action, &window.nativeWindow(), button, modifiers, point);
    };
    // Moving the mouse with no button held is no touch.
    mouse(QTest::MouseMove, {200, 200}, {});
    EXPECT_TRUE(events.empty());

    mouse(QTest::MousePress, {250, 200}, Qt::ControlModifier);
    mouse(QTest::MouseMove, {280, 210}, Qt::ControlModifier);
    ASSERT_EQ(last().size(), 2U);
    // The second finger mirrors the mouse about the centre (200, 200): 400 - 280 = 120 and 400 -
    // 210 = 190.
    EXPECT_EQ(last()[1].position, QPointF(120, 190));
    mouse(QTest::MouseMove, {280, 260}, Qt::ControlModifier | Qt::ShiftModifier);
    // With Shift the second finger moves along with the mouse instead: 50 down takes it from 190
    // to 240.
    EXPECT_EQ(last()[1].position, QPointF(120, 240));
    // Control is already up at the release, and still both fingers have to end.
    mouse(QTest::MouseRelease, {280, 260}, {});
    EXPECT_EQ(std::ranges::count(last(), TouchPhase::Ended, &Touch::phase), 2);

    mouse(QTest::MouseClick, {30, 30}, {});
    ASSERT_EQ(last().size(), 1U);
    EXPECT_EQ(last()[0].target(), &stage());
}

} // namespace
} // namespace korvel
