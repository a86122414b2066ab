/*
 * Drives the editor's menu from mode to mode, once for each entry of SCREENS. A test opens the
 * panel or launches a task, then presses buttons and picks items. Its stops go through inspect,
 * which checks the mode, the layout, the buttons and the tiles, then takes a screenshot. The steps
 * of a test depend on their order, since a button can be pressed only in a mode that shows it.
 */
#include "editor/menu/EyeMover.h"
#include "editor/menu/MenuFixture.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Slider.h"
#include "runtime/controls/Tile.h"

using namespace korvel;
using namespace korvel::Globals;

namespace {

struct Screen {
    const char* name;
    QSize size;
    double dpi;
};

// Three sizes, each listed a second time with width and height swapped at the same dpi.
const Screen SCREENS[] = {
    {"TabletSideways", {2048, 1536}, 264}, {"TabletUpright", {1536, 2048}, 264}, {"PhoneSideways", {1920, 1080}, 480},
    {"PhoneUpright", {1080, 1920}, 480},   {"SmallSideways", {1136, 640}, 326},  {"SmallUpright", {640, 1136}, 326},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Screen. Without it a failure would show the parameter as raw bytes.
void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

/// Walks through the modes by touch on each kind of screen, and looks at every one of them.
class MenuTour : public MenuFixture, public testing::WithParamInterface<Screen> {
protected:
    // The constructor runs before SetUp and the test body, so the screen is already chosen when
    // they start.
    MenuTour() { device = {.screen = GetParam().size, .dpi = GetParam().dpi}; }

    // The name goes into the failure trace and the screenshot, as in "PhoneUpright-main". Two
    // stops with one name in the same run would ask for the same screenshot.
    void inspect(int expectedMode, const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        pause();
        EXPECT_EQ(mode(), expectedMode);
        expectNoOverlaps();
        expectButtonsInReach();
        expectNoBlankTiles();
        screenshot(QString("%1-%2").arg(GetParam().name, name));
    }

    // The button's name doubles as the name of the stop. Where that would not be distinct or
    // telling, the tests tap and then call inspect with a name of their own.
    void visit(const QString& button, int expectedMode)
    {
        press(button);
        inspect(expectedMode, button);
    }

    // Compares the direct children of the menu only; what lies inside one of them may overlap.
    static void expectNoOverlaps()
    {
        const QRectF screen({0, 0}, stage().size());
        for (const DisplayObjectPtr& element : menu().children()) {
            // Shrinking by one unit per side lets neighbours touch: an element from 0 to 100
            // counts as 1 to 99, so another that starts at 99 still passes.
            const QRectF box = element->bounds().adjusted(1, 1, -1, -1);
            EXPECT_TRUE(screen.contains(box)) << element->name().toStdString() << " leaves the screen";
            for (const DisplayObjectPtr& other : menu().children()) {
                EXPECT_TRUE(other == element || !other->bounds().intersects(box))
                    << element->name().toStdString() << " overlaps " << other->name().toStdString();
            }
        }
    }

    /// A finger on the middle of an enabled button touches that button and nothing in front of it.
    static void expectButtonsInReach()
    {
        for (const auto& button : Find::all<Button>(menu())) {
            if (!button->isEnabled())
                continue;
            const DisplayObject* hit = stage().hitTest(Fingers::centerOf(*button));
            // The hit may be something inside the button, so its parents are climbed. Running out
            // of parents leaves null, which means that something else took the touch.
            while (hit && hit != button.get())
                hit = hit->parent();
            EXPECT_TRUE(hit) << button->name().toStdString() << " is out of reach";
        }
    }

    static void expectNoBlankTiles()
    {
        for (const auto& shown : Find::all<Picker>()) {
            // An empty picker says why instead.
            EXPECT_TRUE(shown->list() || Find::named("no-results"));
            // A failed EXPECT does not end the function, so this check must come before the list
            // is used below.
            if (!shown->list())
                continue;
            for (const auto& tile : Find::all<Tile>(*shown)) {
                EXPECT_TRUE(tile->picture().texture());
                // A tile that still shows its layout's placeholder has a texture too, so the check
                // above would not notice it.
                EXPECT_NE(tile->picture().texture(), shown->list()->layout().placeholder);
            }
        }
    }
};

} // namespace

TEST_P(MenuTour, ThePanelAndItsCatalogues)
{
    openPanel();
    inspect(MODE_MAIN, "main");
    visit("more-main", MODE_MAIN);
    visit("pan", MODE_PAN);
    tap("home");
    // A run whose menu has no zoom button passes over this stop instead of failing.
    if (Find::button("zoom")) {
        visit("zoom", MODE_ZOOM);
        tap("home");
    }
    visit("color-white", MODE_COLORS);
    visit("gradient", MODE_GRADIENT);
    tap("home");
    visit("add-char", MODE_ADD_CHAR);
    // The keywords must match nothing, so that inspect meets a picker without a list. While
    // keywords are set the row has no "new" button, hence the tap on "back-blue" before that
    // visit.
    search("zzz");
    inspect(MODE_ADD_CHAR, "no-results");
    tap("back-blue");
    visit("new", MODE_ADD_CHAR);
    tap("home");
    visit("add-bkgd", MODE_BKGD);
    // Picking a background opens its setting without leaving MODE_BKGD. The row then holds only
    // "search" and "back-blue", so "groups-bkgd" needs the step back first.
    pickAt(0);
    inspect(MODE_BKGD, "setting");
    tap("back-blue");
    visit("groups-bkgd", MODE_PROPSET_BKGD);
    visit("comm-bkgd", MODE_COMM_BKGD);
    tap("home");
    visit("add-photo", MODE_PHOTO);
    visit("photoset", MODE_PHOTOSET);
    pickAt(0);
    inspect(MODE_PHOTO, "photos-of-set");
    tap("home");
    visit("add-prop", MODE_PROP_PACK);
    pickAt(0);
    inspect(MODE_PROP, "props");
    visit("groups", MODE_PROPSET);
    visit("comm", MODE_COMM);
    tap("search");
    // Only a picture is taken with the search open; none of inspect's checks run here.
    screenshot(QString("%1-search").arg(GetParam().name));
}

TEST_P(MenuTour, APropAndABubble)
{
    openPanel();
    addProp("cloud");
    visit("opacity", MODE_OPACITY);
    tap("home");
    addProp("tree");
    inspect(MODE_MOVE, "prop");
    // The mode stays MODE_MOVE and only the row of buttons changes, which is why the same mode is
    // expected again.
    visit("more-blue", MODE_MOVE);
    visit("blur", MODE_BLUR);
    visit("colors-purple", MODE_COLORS);

    select(Asset::TYPE_DIALOG);
    tap("move");
    tap("more-blue");
    inspect(MODE_MOVE, "dialog");
    // The list takes its element type from the first entry, so only that one spells out std::pair.
    // Each round ends where it began, by way of "back-blue".
    for (const auto& [button, expected] : {std::pair{"bubble", MODE_BUBBLE},
                                           {"spike", MODE_SPIKE},
                                           {"font", MODE_FONT},
                                           {"alignment", MODE_ALIGNMENT},
                                           {"padding", MODE_PADDING}}) {
        visit(button, expected);
        tap("back-blue");
    }
    tap("colors-purple");
    // A bubble has a mode of its own between MODE_MOVE and MODE_COLORS, where the prop above went
    // straight to MODE_COLORS.
    inspect(MODE_COLOR_DIALOG, "dialog-colors");
    visit("color-text", MODE_COLORS);
}

TEST_P(MenuTour, ACharacter)
{
    openPanel();
    select(Asset::TYPE_CHAR);
    inspect(MODE_MOVE, "char");
    tap("more-blue");
    inspect(MODE_MOVE, "char-more");
    visit("glow", MODE_GLOW);
    visit("expr", MODE_CHAR_EXPR);
    for (const auto& [button, expected] : {std::pair{"expr-head", MODE_EXPR_HEAD},
                                           {"expr-body", MODE_EXPR_BODY},
                                           {"articulate", MODE_PARTS_MOVE},
                                           {"eyes", MODE_EYES},
                                           {"turn", MODE_TURN}}) {
        visit(button, expected);
        tap("back-green");
    }
    pick("mouth");
    inspect(MODE_PARTS_EXPR, "mouths");

    visit("looks", MODE_LOOKS_HEAD);
    pick("hair");
    inspect(MODE_PARTS_LOOKS, "hair");
    tap("back-orange");
    pick("mouth");
    visit("scale-x", MODE_STRETCH_X);
    tap("back-orange");
    tap("back-orange");
    pick("nose");
    visit("scale-xy", MODE_STRETCH_XY);
    tap("back-orange");
    tap("back-orange");
    if (Find::button("swap-orange")) {
        visit("swap-orange", MODE_SWAP_CHAR);
        tap("back-orange");
    }
    visit("looks-body", MODE_LOOKS_BODY);
    visit("char-h", MODE_CHAR_H);
    visit("char-w", MODE_CHAR_W);
    tap("colors-purple");
    inspect(MODE_CHAR_COLORS, "char-colors");
    pickAt(0);
    inspect(MODE_PARTS_COLORS, "part-colors");
}

TEST_P(MenuTour, TheCharacterTask)
{
    // The task starts in MODE_LOOKS_HEAD, with no panel to open and no character to select first.
    launch(demo::CHARACTER_TASK);
    inspect(MODE_LOOKS_HEAD, "task");
    pick("mouth");
    tap("scale-y");
    inspect(MODE_STRETCH_Y, "task-stretch");
    tap("colors-white");
    inspect(MODE_PARTS_COLORS, "task-colors");
}

// Four tests on six screens make 24 runs. They are numbered by position in SCREENS, so a name
// ending in "/3" is PhoneUpright.
INSTANTIATE_TEST_SUITE_P(Screens, MenuTour, testing::ValuesIn(SCREENS));
