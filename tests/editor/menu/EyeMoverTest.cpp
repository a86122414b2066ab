/*
 * Checks how drags become eye positions on a pad that stands alone on a themed stage. The fixture
 * collects what the pad reports, which is one pair of positions when the last finger of a drag
 * lifts. Positions are fractions of UNIT, and REACH is the furthest that a pupil goes from the
 * centre, 26 / 56 or about 0.46.
 */
#include "editor/menu/EyeMover.h"

#include "runtime/controls/Button.h"
#include "support/Fingers.h"
#include "support/Themed.h"

using namespace korvel;

namespace {

constexpr double UNIT = 56;
constexpr double REACH = 26 / UNIT;

class EyeMoverTest : public Themed {
protected:
    EyeMoverTest()
    {
        // Connected before anything is touched, so that no report is missed. The pad takes touches
        // only between onShow() and onHide(), and with no menu here the fixture has to show it.
        pad->changed.connect(this, [this](const EyeMover::Eyes& eyes) { sent.push_back(eyes); });
        pad->onShow();
    }

    using Sent = std::vector<EyeMover::Eyes>;

    std::shared_ptr<EyeMover> pad = stage().addNew<EyeMover>(1);
    Sent sent;
};

} // namespace

TEST_F(EyeMoverTest, DragsAnywhereAddUpUntilThePupilsReachTheRim)
{
    Fingers::drag({500, 500}, {510, 500});
    EXPECT_TRUE(pad->hasMoved());
    // This drag adds 300 to the 10 from before, far more than 26, so both pupils stop at REACH.
    Fingers::drag({300, 300}, {600, 300});
    EXPECT_EQ(sent, (Sent{{{{10 / UNIT, 0}, {10 / UNIT, 0}}}, {{{REACH, 0}, {REACH, 0}}}}));

    pad->setPos({{{0, 1}, {0, 0}}});
    EXPECT_EQ(pad->getPos()[0], QPointF(0, REACH));
}

TEST_F(EyeMoverTest, EachOfTwoFingersKeepsItsOwnEyeAlsoWhenTheOtherLifts)
{
    Fingers::press({700, 400}, 0);
    Fingers::press({300, 400}, 1);
    Fingers::slideFingers({{0, {710, 400}}, {1, {300, 380}}});
    // The first finger to lift reports nothing. The other goes on from 10 to 20, and the one
    // report holds both results.
    Fingers::release(1);
    Fingers::slide({720, 400});
    Fingers::release(0);
    EXPECT_EQ(sent, (Sent{{{{0, -20 / UNIT}, {20 / UNIT, 0}}}}));
}

TEST_F(EyeMoverTest, ATapChangesNothingAndADoubleTapCentres)
{
    pad->setPos({{{0.2, 0}, {0.2, 0}}});
    Fingers::tap({500, 500});
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(pad->hasMoved());
    Fingers::doubleTap({500, 500});
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), EyeMover::Eyes{});
}

TEST_F(EyeMoverTest, IgnoresTouchesOnButtonsAndThoseFromBeforeItWasShown)
{
    stage().addNew<Button>()->setPosition(400, 400);
    Fingers::drag({420, 420}, {500, 500});

    pad->onHide();
    Fingers::drag({600, 600}, {650, 600});
    // Pressed while the pad is hidden, this finger stays ignored even though it moves after
    // onShow().
    Fingers::press({600, 600});
    pad->onShow();
    Fingers::slide({650, 600});
    Fingers::release();
    EXPECT_TRUE(sent.empty());
}
