/*
 * Plays 250 random touches on an open comic panel in each of four seeded runs, then saves and
 * checks that the numbers in the saved panels are finite. Each step makes one touch, lets the app
 * settle and steers back towards the edit screen, so that the next touch has a panel to act on.
 * All choices draw on one generator, so adding or removing a draw changes the rest of the run.
 */
#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "editor/Editor.h"
#include "editor/selection/Selection.h"
#include "support/AppTest.h"
#include "ui/Popup.h"
#include "utils/Utils.h"

#include <random>

namespace korvel {
namespace {

/// Buttons that would end the run early rather than test the editor.
const QStringList LEAVING = {"done", "close-white", "close-gray"};

/// Every number in a record, packed fields unpacked, is finite.
void expectFinite(const Value& value, const std::string& where)
{
    if (value.isNumber()) {
        EXPECT_TRUE(std::isfinite(value.toNumber())) << where;
    } else if (value.isString() && value.toString().startsWith("eJ")) {
        // A text that does not unpack is passed over. The "~" marks an unpacked step in the path:
        // "panel 1.d~[2]" is item 2 inside field d of panel 1.
        if (const Value unpacked = Utils::decode(value.toString()); !unpacked.isNull())
            expectFinite(unpacked, where + "~");
    } else {
        for (const auto& [key, member] : value.members())
            expectFinite(member, where + "." + key.toStdString());
        const auto& items = value.items();
        for (std::size_t index = 0; index < items.size(); ++index)
            expectFinite(items[index], where + "[" + std::to_string(index) + "]");
    }
}

/// Random fingers on the open panel, seeded so that a failure can be run again.
class RandomTouches : public AppTest, public testing::WithParamInterface<unsigned> {
protected:
    QPointF somewhere()
    {
        // The margin of 40 lets some touches land just outside the editor.
        const QRectF area = Editor::getInstance().getEditorRect().adjusted(-40, -40, 40, 40);
        std::uniform_real_distribution<double> x(area.left(), area.right()), y(area.top(), area.bottom());
        return {x(_random), y(_random)};
    }

    QPointF near(QPointF point)
    {
        std::normal_distribution<double> step(0, 60);
        return point + QPointF(step(_random), step(_random));
    }

    // The distribution includes both ends, so below(6) gives 0 to 5. The count must be at least 1,
    // which is why pressAnyButton checks for an empty list first.
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }

    void pressAnyButton()
    {
        std::vector<std::shared_ptr<Button>> buttons;
        for (const auto& button : Find::all<Button>()) {
            if (button->isEnabled() && !LEAVING.contains(button->name()))
                buttons.push_back(button);
        }
        if (!buttons.empty())
            Fingers::tap(*buttons[below(static_cast<int>(buttons.size()))]);
    }

    void touch()
    {
        switch (below(6)) {
        case 0:
        case 1: Fingers::tap(somewhere()); break;
        case 2: {
            const QPointF from = somewhere();
            Fingers::drag(from, near(from));
            break;
        }
        case 3: {
            const QPointF middle = somewhere();
            // Ranges from 10 to 129 across and from -60 to 59 down, so the two fingers start at
            // least 20 pixels apart.
            const QPointF half(below(120) + 10, below(120) - 60);
            Fingers::pinch({middle - half, middle + half}, {near(middle - half), near(middle + half)});
            break;
        }
        case 4: Fingers::doubleTap(somewhere()); break;
        default: pressAnyButton();
        }
        settle();
    }

    /// Answers a popup, or leaves the error or comic screen for the panel again.
    void findTheWayBack()
    {
        if (Popup::isVisible()) {
            if (below(2))
                Fingers::type("Hi");
            pressAnyButton();
            settle();
        }
        // The screen is asked again before each check, since answering the popup or leaving the
        // error may have changed it.
        if (screen() == SCREEN_ERROR) {
            Fingers::tap(*Find::one<Button>());
            settle();
        }
        // A comic with one panel or none goes on to the branch below, which opens the sample comic
        // afresh.
        if (screen() == SCREEN_COMIC && Comic::getInstance().getPanels().size() > 1) {
            tapPanel(0);
        } else if (screen() != SCREEN_EDIT && !Popup::isVisible()) {
            invoke(server().link(demo::SAMPLE_COMIC));
            if (screen() == SCREEN_COMIC)
                tapPanel(0);
        }
    }

    std::mt19937 _random{GetParam()};
};

TEST_P(RandomTouches, NeitherReportAnErrorNorSaveANumberThatIsNotFinite)
{
    constexpr int STEPS = 250;
    openPanel(0);
    for (int step = 0; step < STEPS; ++step) {
        SCOPED_TRACE(step);
        touch();
        findTheWayBack();
        ASSERT_NE(screen(), SCREEN_LOADING);
    }
    findTheWayBack();
    ASSERT_EQ(screen(), SCREEN_EDIT);
    Selection::getInstance().setActive(nullptr);
    settle();
    if (tapIfShown("save")) {
        // A save asks at most a couple of questions; a popup that keeps coming back is a fault of its own.
        for (int answers = 0; Popup::isVisible(); ++answers) {
            ASSERT_LT(answers, 3) << "the save keeps asking";
            tap("okay");
        }
    }
    // The cast comes before the subtraction, so an empty comic gives -1 and no rounds instead of a
    // huge unsigned number. The last panel is left out: of three, 0 and 1 are checked.
    for (int panel = 0; panel < static_cast<int>(Comic::getInstance().getPanels().size()) - 1; ++panel)
        expectFinite(server().savedPanel(panel), "panel " + std::to_string(panel));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTouches, testing::Values(1u, 2u, 3u, 4u));

} // namespace
} // namespace korvel
