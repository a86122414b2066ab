#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/menu/MenuFixture.h"
#include "editor/selection/Selection.h"
#include "editor/surface/PanelLayers.h"
#include "io/AppState.h"
#include "io/Net.h"
#include "lang/L.h"
#include "runtime/device/Clock.h"
#include "runtime/device/ImagePicker.h"
#include "support/AppTest.h"
#include "support/OnePictureLibrary.h"
#include "support/Wait.h"

namespace korvel {
namespace {

using Fault = demo::DemoServer::Fault;

/// One request of the main journey: the first name that contains `name`, after `skip` of them.
struct Spoiled {
    const char* name;
    int skip = 0;
};

void PrintTo(const Spoiled& request, std::ostream* out)
{
    *out << request.name << " after " << request.skip;
}

const Spoiled REQUESTS[] = {
    {"initTabletApp"}, {"loadData"},     {"loadData", 1},    {"loadData", 2}, {"loadText"}, {"colors-meta"},
    {"colors-0"},      {"colors-map"},   {"library-"},       {"props-meta"},  {"props-0"},  {"character-0-"},
    {"swf.json"},      {"loadImage"},    {"loadImage", 4},   {"loadScene"},   {"prop/"},    {"saveCharacters"},
    {"saveScene"},     {"saveSnapshot"}, {"saveSceneOrder"},
};

const Fault FAULTS[] = {Fault::Refuse, Fault::ServerError, Fault::CutShort, Fault::Nonsense};

using Case = std::tuple<Spoiled, Fault>;

std::string nameOf(const testing::TestParamInfo<Case>& info)
{
    const auto& [request, fault] = info.param;
    static const char* const faults[] = {"Refused", "Error500", "CutShort", "Nonsense", "Stalled"};
    std::string name = std::string(faults[static_cast<int>(fault)]) + "_" + request.name + std::to_string(request.skip);
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

/// The main journey with one request spoiled. Whatever fails, the app must come to rest, never lose the open panel,
/// and always leave a way on.
class FaultyServer : public AppTest, public testing::WithParamInterface<Case> {
protected:
    static Editor& editor() { return Editor::getInstance(); }
    static int assetCount() { return static_cast<int>(editor().layers().allAssets().size()); }

    /// The errors that the app reports are its own business here; that the fault came about is the test's.
    void TearDown() override
    {
        takeReports();
        const Spoiled& request = std::get<Spoiled>(GetParam());
        const auto asked = std::ranges::count_if(server().requests(),
                                                 [&](const auto& made) { return made.name.contains(request.name); });
        EXPECT_GT(asked, request.skip) << "the journey never made the request that was to fail";
    }

    /// False once the app shows its error screen; then takes the screen's one way on, which must lead somewhere.
    bool goesOn()
    {
        EXPECT_FALSE(shell().spinnerVisible() && screen() != SCREEN_LOADING)
            << "a spinner is left on " << screen().toStdString();
        if (screen() != SCREEN_ERROR)
            return true;
        // Only the save's own calls give the work back; once they are through, the panel is on the server.
        const QString spoiled = std::get<Spoiled>(GetParam()).name;
        const bool wasSaving =
            _isSaving && QStringList{"saveCharacters", "saveScene", "saveSnapshot"}.contains(spoiled);
        Fingers::tap(*Find::one<Button>());
        settle();
        if (wasSaving) {
            EXPECT_EQ(screen(), SCREEN_EDIT) << "a failed save goes back to the work";
            EXPECT_EQ(assetCount(), _assetsBeforeSave);
        } else {
            EXPECT_FALSE(openedURLs.empty()) << "the error screen's button ends the task";
        }
        return false;
    }

    void save()
    {
        _isSaving = true;
        _assetsBeforeSave = assetCount();
        Selection::getInstance().setActive(nullptr);
        tapIfShown("save");
        _isSaving = screen() == SCREEN_ERROR;
    }

private:
    bool _isSaving = false;
    int _assetsBeforeSave = 0;
};

TEST_P(FaultyServer, NeverCrashesSpinsForEverOrLosesThePanel)
{
    const auto& [request, fault] = GetParam();
    server().failNext(request.name, fault, request.skip);
    launch();
    pause();
    if (!goesOn() || screen() != SCREEN_COMIC || Comic::getInstance().getPanels().size() < 2)
        return;

    tapPanel(0);
    if (!goesOn())
        return;
    ASSERT_EQ(screen(), SCREEN_EDIT);
    editor().onMenu({.type = Dispatcher::ADD_CHAR, .value = 20});
    pause();
    if (const auto assets = editor().layers().allAssets(); !assets.empty()) {
        Fingers::drag(*assets.back(), {30, 10});
        pause();
    }
    const int assets = assetCount();

    save();
    if (!goesOn()) {
        if (screen() != SCREEN_EDIT)
            return;
        // The work is still there, and the second try goes through.
        save();
        ASSERT_TRUE(goesOn());
    }
    ASSERT_EQ(screen(), SCREEN_COMIC);
    const Value saved = server().savedPanel(0);
    EXPECT_EQ(saved["c"].size() + saved["p"].size() + saved["d"].size(), assets);

    // The first panel goes behind the second.
    carryPanel(0, centerOfPanel(1) + QPointF(60, 0));
    if (!goesOn())
        return;
    tapIfShown("done");
    EXPECT_FALSE(openedURLs.empty());
}

INSTANTIATE_TEST_SUITE_P(EachRequest, FaultyServer,
                         testing::Combine(testing::ValuesIn(REQUESTS), testing::ValuesIn(FAULTS)), nameOf);

/// A user who has moved something in a panel and not saved it, when the server fails.
class FaultyServerOverUnsavedWork : public MenuFixture {
protected:
    static Editor& editor() { return Editor::getInstance(); }
    static AssetPtr firstAsset() { return editor().layers().allAssets().front(); }

    void moveSomething()
    {
        Fingers::drag(*firstAsset(), {60, 30});
        pause();
        ASSERT_TRUE(editor().isDirty());
    }

    /// The move is back, and so is the step before it.
    void expectTheMoveBack(std::optional<double> movedX = {})
    {
        ASSERT_EQ(screen(), SCREEN_EDIT);
        EXPECT_TRUE(editor().isDirty());
        const double x = firstAsset()->x();
        EXPECT_EQ(x, movedX.value_or(x));
        tap("undo");
        EXPECT_NE(firstAsset()->x(), x);
    }

    /// The errors that the app reports are its own business here.
    void TearDown() override { takeReports(); }
};

TEST_F(FaultyServerOverUnsavedWork, AfterAStalledStartTheSameLinkBringsTheChangedPanelBack)
{
    runAndKill([&] {
        openPanel(0);
        moveSomething();
    });
    server().failNext("initTabletApp", Fault::Stall);
    start(server().link(demo::SAMPLE_COMIC));
    ASSERT_TRUE(waitUntil([&] {
        Clock::advance(1);
        return !server().calls(Net::METHOD_INIT).empty();
    }));
    Clock::advance(31'000);
    settle();
    ASSERT_EQ(screen(), SCREEN_ERROR);
    EXPECT_EQ(Find::one<Button>()->label(), L::text("app-recover")) << "the button says that it leaves";

    tap(L::text("app-recover"));
    EXPECT_EQ(screen(), SCREEN_INTRO);
    EXPECT_EQ(openedURLs.size(), 1);
    AppState::getInstance().forget();
    EXPECT_TRUE(AppState::getInstance().holdsUnsavedWork()) << "the files on the device still hold the move";

    invoke(server().link(demo::SAMPLE_COMIC));
    expectTheMoveBack();
}

TEST_F(FaultyServerOverUnsavedWork, APhotoWhoseCatalogueCannotBeReloadedLeadsBackToTheChangedPanel)
{
    ImagePicker::install(std::make_shared<OnePictureLibrary>(QSize(64, 48)));
    openPanel(0);
    moveSomething();
    const double movedX = firstAsset()->x();
    server().failNext("reloadPropPhotos", Fault::Refuse);
    Selection::getInstance().setActive(nullptr);
    settle();
    press("add-photo");
    tap("camera-roll");
    ASSERT_EQ(screen(), SCREEN_ERROR);
    EXPECT_EQ(server().calls("saveUpload").size(), 1);

    tap(L::text("app-go-back"));
    EXPECT_TRUE(openedURLs.empty());
    expectTheMoveBack(movedX);
}

} // namespace
} // namespace korvel
