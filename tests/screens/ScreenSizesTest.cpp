/*
 * Walks the app through its screens on three displays and checks that the controls stay on the
 * stage, upright and turned. Each display is a test parameter, and expectFit does the checking for
 * whatever screen is up. The task test is one long path, so each step relies on the screen that
 * the step before it left behind.
 */
#include "lang/L.h"
#include "runtime/controls/Scroller.h"
#include "runtime/device/Clock.h"
#include "screens/ScreenLoading.h"
#include "support/AppTest.h"
#include "support/Wait.h"

namespace korvel {
namespace {

struct Display {
    // Becomes part of the test's name through PrintTo, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    QSize size;
    double dpi;
};

void PrintTo(const Display& display, std::ostream* out)
{
    *out << display.name;
}

/// Set KORVEL_SCREENSHOTS to a folder to get a picture of everything that is checked.
class ScreenSizes : public AppTest, public testing::WithParamInterface<Display> {
protected:
    // Set in the constructor so that the display is in place before a test body launches the app.
    ScreenSizes() { device = {.screen = GetParam().size, .dpi = GetParam().dpi}; }

    /// Checks the screen as it is and turned, and turns it back.
    static void expectFit(const QString& name)
    {
        for (const char* side : {"", "-turned"}) {
            const QString view = QString("%1-%2%3").arg(GetParam().name, name, side);
            screenshot(view);
            const QRectF room({0, 0}, stage().size());
            const auto controls = Find::all<Control>();
            for (const auto& control : controls) {
                const Control& shown = *control;
                const QRectF box = control->boundsIn(stage());
                // Scrolled content may reach past the stage and an empty box shows nothing; other
                // controls get one pixel of tolerance.
                const bool mayOverflow = control->ancestor<Scroller>() || box.isEmpty();
                EXPECT_TRUE(mayOverflow || room.adjusted(-1, -1, 1, 1).contains(box))
                    << qPrintable(view) << ": " << typeid(shown).name() << ' ' << qPrintable(control->name());
            }
            // Swaps width and height after each of the two passes, so the second swap restores the
            // window for the next step.
            Window::current()->resize(Window::current()->size().transposed());
        }
    }
};

TEST_P(ScreenSizes, TheScreensOfATaskFit)
{
    const Value buttons = Value::list({{{"text", "Tell me more"}}, {{"text", "Not now"}}});
    server().amendReplies("loadData", [&](Value& reply) {
        reply.set("message", {{"title", "What is new"},
                              {"text", "There are new props for your comics, and a dog who fetches them."},
                              {"buttons", buttons}});
    });
    start(server().link(demo::SAMPLE_COMIC));
    // The clock moves one step per try, to catch the loading screen before the app moves on to the
    // message.
    ASSERT_TRUE(waitUntil([this] { return Clock::advance(1), screen() == SCREEN_LOADING; }));
    ScreenLoading::setProgress(4);
    expectFit("loading");
    settle();
    expectFit("message");
    tap("Not now");
    pause();
    expectFit("comic");
    for (const char* popup : {"settings", "help"}) {
        tap(popup);
        expectFit(popup);
        tap(L::text("okay"));
    }
    tapPanel(0);
    pause();
    expectFit("edit");
    shell().showError();
    expectFit("error");
    tap(L::text("app-go-back"));
    ASSERT_EQ(screen(), SCREEN_EDIT);
    shell().startOver();
    settle();
    expectFit("intro");
}

TEST_P(ScreenSizes, TheLoginFits)
{
    // Leads to the login; with the setting left alone, a launch without a link ends at the intro.
    device.isIOS = true;
    launchWith({});
    expectFit("login");
}

INSTANTIATE_TEST_SUITE_P(, ScreenSizes,
                         testing::Values(Display{"tablet", {2048, 1536}, 264}, Display{"phone", {1080, 1920}, 480},
                                         Display{"small", {640, 1136}, 326}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace korvel
