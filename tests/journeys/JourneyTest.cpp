/*
 * Checks whole sessions from launch to what ends up stored, so that one test may cross the comic's
 * grid, the editor, the save and the server. Input goes in as taps, picks, drags and typing;
 * results are read from the current screen, the editor's assets, the demo server's stored work and
 * the URLs the app opens. Tests about restarting have two parts: a story inside runAndKill, then a
 * fresh launch, with values handed over through keepWhatTheStorySaw where needed. Baselines are
 * read before the step they are compared with, so the order of lines matters.
 */
#include "assets/Asset.h"
#include "assets/dialogs/Dialog.h"
#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "editor/menu/MenuFixture.h"
#include "editor/panel/History.h"
#include "editor/surface/PanelLayers.h"
#include "lang/L.h"
#include "runtime/device/Clock.h"
#include "runtime/device/ImagePicker.h"
#include "runtime/display/Window.h"
#include "support/OnePictureLibrary.h"
#include "ui/Popup.h"
#include "utils/Utils.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

namespace korvel {
namespace {

using namespace Globals;
using testing::Contains;
using testing::SizeIs;

/// The real app, worked by touch against the demo server, as a user works it.
class Journey : public MenuFixture {
protected:
    static Editor& editor() { return Editor::getInstance(); }
    static std::vector<AssetPtr> assets() { return editor().layers().allAssets(); }

    // The list holds one entry more than the comic has panels, and tapping that last entry adds a
    // panel. With three panels the list has four entries, and the count is also the index of the
    // extra one.
    static int panelCount() { return static_cast<int>(Comic::getInstance().getPanels().size()) - 1; }
    /// Adds a panel from the grid and opens it.
    void addPanel()
    {
        const int before = panelCount();
        // The same index is tapped twice: first it is the extra entry, and once the count has
        // grown it is the new panel, which the second tap opens.
        tapPanel(before);
        ASSERT_EQ(panelCount(), before + 1);
        tapPanel(before);
        ASSERT_EQ(screen(), SCREEN_EDIT);
    }

    /// Puts a panel down in front of another.
    void movePanel(int from, int before) { carryPanel(from, centerOfPanel(before) - QPointF(60, 0)); }

    // Reads the order from the server's store rather than from the app's own Comic, so a move
    // counts only once it has been stored.
    Value storedScenes() { return server().store().work()["comics"][demo::SAMPLE_COMIC]["scenes"]; }
};

TEST_F(Journey, MakingAComic)
{
    launch();
    pause();
    const int panels = panelCount();
    addPanel();

    press("add-bkgd");
    pickAt(0);
    pickAt(0);
    press("add-char");
    pickAt(0);
    select(Asset::TYPE_CHAR);
    tap("expr");
    tap("expr-body");
    // Taken before the second pick, so that the pose saved later is known to be a chosen one and
    // not the one the character came with.
    const Value standing = assets().back()->getSaveData()["p"];
    pickAt(1);
    const Value pose = assets().back()->getSaveData()["p"];
    EXPECT_NE(pose, standing);
    tap("home");
    addProp("tree");
    tap("home");
    press("add-text");
    Fingers::type("Look at that!");
    tap("okay");
    ASSERT_THAT(assets(), SizeIs(4));
    // Clears what launching and editing asked for, so that the image downloads checked below come
    // from the save onwards.
    server().forgetRequests();

    tap("save");

    ASSERT_EQ(screen(), SCREEN_COMIC);
    EXPECT_FALSE(server().downloads().filter("loadImage").isEmpty());
    // The count from before the addition is the zero-based index of the added panel.
    const Value saved = server().savedPanel(panels);
    ASSERT_EQ(saved["c"].size(), 1);
    EXPECT_EQ(saved["c"][0]["p"], pose);
    EXPECT_EQ(saved["p"].size(), 2) << "the background and the tree";
    ASSERT_EQ(saved["d"].size(), 1);
    EXPECT_EQ(saved["d"][0]["t"], Value("Look at that!"));
    for (const char* key : {"w", "h", "z", "x", "y"})
        EXPECT_TRUE(saved.has(key) && std::isfinite(saved[key].toNumber())) << key;

    // The key stays with the panel while its index changes, so it is what identifies the panel at
    // the front after the move.
    const QString newKey = storedScenes()[panels]["key"].toString();
    movePanel(panels, 0);
    EXPECT_EQ(storedScenes()[0]["key"].toString(), newKey);

    tap("done");
    ASSERT_THAT(openedURLs, SizeIs(1));
    EXPECT_TRUE(openedURLs[0].startsWith(server().site().baseURL)) << openedURLs[0].toStdString();
}

TEST_F(Journey, TheCharacterTask)
{
    launch(demo::CHARACTER_TASK);
    ASSERT_EQ(screen(), SCREEN_EDIT);
    ASSERT_EQ(mode(), MODE_LOOKS_HEAD);
    pick("hair");
    const Value before = marked();
    // Picks an entry other than the selected one: index 1 if 0 is selected, otherwise 0. Picking
    // the selected one again would change nothing.
    pickAt(picker().list()->selectedIndex() == 0 ? 1 : 0);
    EXPECT_NE(marked(), before);
    server().forgetRequests();

    tap("save");

    ASSERT_THAT(server().calls("saveCharacters"), SizeIs(1));
    // The characters travel as JSON text inside the request, so they need decoding of their own.
    const Value sent = Utils::decodeJSON(server().calls("saveCharacters")[0]["chars"].toString());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_GT(sent[0]["id"].toInt(), 0) << "the task's own character, not a copy";
    EXPECT_THAT(openedURLs, SizeIs(1)) << "a character task goes back to the browser once it is saved";
}

TEST_F(Journey, ACharacterClosedWithoutSavingStaysAsTheServerHasIt)
{
    runAndKill([&] {
        launch(demo::CHARACTER_TASK);
        pick("hair");
        const Value saved = marked();
        pickAt(picker().list()->selectedIndex() == 0 ? 1 : 0);
        ASSERT_TRUE(editor().isDirty());
        press("close-gray");
        ASSERT_TRUE(Popup::isVisible());
        tap("okay");
        ASSERT_THAT(openedURLs, SizeIs(1));
        // The story runs in a process that gets killed, so variables set in it are lost to the
        // test; what is needed later has to be handed over here.
        keepWhatTheStorySaw(Value{{"hair", saved}});
    });
    const Value saved = whatTheStorySaw()["hair"];

    launch(demo::CHARACTER_TASK);

    ASSERT_EQ(screen(), SCREEN_EDIT);
    pick("hair");
    EXPECT_EQ(marked(), saved) << "not the hair that was thrown away";
    invoke(server().link(demo::SAMPLE_COMIC));
    EXPECT_FALSE(Popup::isVisible()) << "nothing is left to discard";
    EXPECT_EQ(screen(), SCREEN_COMIC);
}

TEST_F(Journey, APanelOfAComicOfOneClosedWithoutSavingStaysAsTheServerHasIt)
{
    runAndKill([&] {
        limitToOnePanel();
        launch();
        ASSERT_EQ(screen(), SCREEN_EDIT);
        const double x = assets().front()->x();
        Fingers::drag(*assets().front(), {60, 30});
        pause();
        ASSERT_TRUE(editor().isDirty());
        tap("home");
        press("close-white");
        ASSERT_TRUE(Popup::isVisible());
        tap("okay");
        ASSERT_THAT(openedURLs, SizeIs(1));
        keepWhatTheStorySaw(Value{{"x", x}});
    });
    const double x = whatTheStorySaw()["x"].toNumber();
    // The limit set inside the story belongs to the killed run, so it is set again before this
    // launch.
    limitToOnePanel();

    launch();

    ASSERT_EQ(screen(), SCREEN_EDIT);
    EXPECT_FALSE(editor().isDirty());
    EXPECT_FALSE(editor().canUndo());
    EXPECT_EQ(assets().front()->x(), x) << "where the server has it";
}

TEST_F(Journey, ATemplateComic)
{
    launch(demo::TEMPLATE_COMIC);
    // As in addPanel, one index is tapped twice, and the editor is expected only after the second
    // tap.
    tapPanel(1);
    tapPanel(1);
    ASSERT_EQ(screen(), SCREEN_EDIT);
    const auto cast = editor().layers().getCharIDs();
    ASSERT_FALSE(cast.empty());
    // A template's bubble takes its words from a tap once it is selected.
    const auto bubble = editor().layers().dialogs().at(0);
    Fingers::tap(bubble->boundsIn(stage()).center());
    Fingers::tap(bubble->boundsIn(stage()).center());
    settle();
    Fingers::type("We made it!");
    tap("okay");
    tapIfShown("home");

    tap("save");

    ASSERT_EQ(screen(), SCREEN_COMIC);
    const Value saved = server().savedPanel(1, demo::TEMPLATE_COMIC);
    ASSERT_EQ(saved["c"].size(), static_cast<qsizetype>(cast.size()));
    EXPECT_THAT(Find::texts(), testing::Not(Contains(L::text("app-error"))));
    bool hasText = false;
    // This bubble is a saved entry and hides the asset of the same name above. All entries are
    // searched, so the order in which they were saved does not matter.
    for (const Value& bubble : saved["d"].items())
        hasText = hasText || bubble["t"] == Value("We made it!");
    EXPECT_TRUE(hasText);
}

TEST_F(Journey, LoggingInOnIOS)
{
    device.isIOS = true;
    launchWith({});
    ASSERT_EQ(screen(), SCREEN_LOGIN);
    Fingers::tap(*Find::named("username"));
    // Only the username field is tapped, so the newline has to carry the typing on to the
    // password.
    Fingers::type(server().site().username + "\n" + server().site().password);
    tap(L::text("login").toUpper());

    EXPECT_THAT(server().calls("login"), SizeIs(1));
    EXPECT_EQ(screen(), SCREEN_COMIC);
    EXPECT_EQ(Comic::getInstance().getTitle(), "Fetch!");
}

TEST_F(Journey, APhotoFromTheLibrary)
{
    ImagePicker::install(std::make_shared<OnePictureLibrary>());
    launch();
    const auto photosBefore = server().store().work()["photos"].size();
    tapPanel(0);
    const auto before = assets().size();
    press("add-photo");
    tap("camera-roll");
    pause();
    ASSERT_THAT(server().calls("saveUpload"), SizeIs(1));
    EXPECT_EQ(server().store().work()["photos"].size(), photosBefore + 1);
    ASSERT_EQ(assets().size(), before + 1);
    tap("home");

    tap("save");

    ASSERT_EQ(screen(), SCREEN_COMIC);
    Value uploaded;
    // Takes the photo with the highest id as the newest: of ids 3, 7 and 5 it keeps 7.
    for (const auto& [key, photo] : server().store().work()["photos"].members()) {
        if (photo["id"].toInt() > uploaded["id"].toInt())
            uploaded = photo;
    }
    EXPECT_EQ(QSize(uploaded["w"].toInt(), uploaded["h"].toInt()), QSize(640, 480));
    const Value saved = server().savedPanel(0);
    const auto entries = saved["p"].items();
    const bool placed = std::ranges::any_of(
        entries, [&](const Value& prop) { return prop["s"] == Value(2) && prop["id"] == uploaded["id"]; });
    EXPECT_TRUE(placed) << Utils::encodeJSON(saved["p"]).toStdString();
}

TEST_F(Journey, ComingBackAfterAKill)
{
    runAndKill([&] {
        openPanel(0);
        const AssetPtr prop = assets().front();
        Fingers::drag(*prop, {60, 30});
        pause();
    });

    launch();

    ASSERT_EQ(screen(), SCREEN_EDIT);
    EXPECT_TRUE(editor().isDirty());
    EXPECT_TRUE(editor().canUndo());
    // The position after the restart is the reference: undo must leave it and redo must return to
    // exactly it.
    const double resumedX = assets().front()->x();
    tap("undo");
    EXPECT_NE(assets().front()->x(), resumedX);
    tap("redo");
    EXPECT_EQ(assets().front()->x(), resumedX);
    tap("save");
    EXPECT_EQ(server().savedPanel(0)["p"][0]["x"].toNumber(), resumedX);
}

TEST_F(Journey, TheLastOfABurstOfChangesComesBackWithItsHistoryAfterAKill)
{
    // What the killed app showed, and every step back from there.
    runAndKill([&] {
        openPanel(0);
        const AssetPtr prop = assets().front();
        for (int change = 0; change < 6; ++change)
            Fingers::drag(*prop, {20, 0});
        settle();
        // Serves only as a counter. It starts with one entry and gains one for each undo that
        // succeeds, so five undos give six entries and a stored count of five. The appended values
        // are sizes, not positions.
        Value positions = Value::list({prop->x()});
        // The walk back runs on a copy of the stack object, not through the editor's own undo.
        for (auto steps = editor().history().stack(); steps.undo();)
            positions.append(positions.size());
        keepWhatTheStorySaw(Value{{"x", prop->x()}, {"undos", positions.size() - 1}});
        // Killed as soon as the last change is made, with no time to spare for anything but the event loop.
        ::kill(::getpid(), SIGKILL);
    });
    const Value expected = whatTheStorySaw();
    ASSERT_GE(expected["undos"].toInt(), 4);

    launch();

    ASSERT_EQ(screen(), SCREEN_EDIT);
    EXPECT_EQ(assets().front()->x(), expected["x"].toNumber());
    std::vector<double> positions{assets().front()->x()};
    // The bound ends the loop even if undo never runs out.
    while (editor().canUndo() && std::ssize(positions) < 30) {
        tap("undo");
        positions.push_back(assets().front()->x());
    }
    EXPECT_EQ(std::ssize(positions) - 1, expected["undos"].toInt()) << "every step back is there";
    // Equal neighbours are allowed, so 120, 100, 100, 80 passes; the last check still demands a
    // move overall.
    for (size_t step = 1; step < positions.size(); ++step)
        EXPECT_LE(positions[step], positions[step - 1]) << "each undo takes back a move to the right";
    EXPECT_LT(positions.back(), positions.front());
}

TEST_F(Journey, ALostGPUContext)
{
    openPanel(0);
    pause();
    // Read before the context is replaced, since the redrawn stage must match it pixel for pixel.
    const QImage before = stage().readBack();

    Window::current()->recreateContext();
    pause();

    EXPECT_EQ(stage().readBack(), before);
    // A matching picture is not enough: dragging and saving must also still work in the new
    // context.
    const AssetPtr prop = assets().front();
    Fingers::drag(*prop, {40, 0});
    pause();
    tap("home");
    tap("save");
    EXPECT_EQ(screen(), SCREEN_COMIC);
}

} // namespace
} // namespace korvel
