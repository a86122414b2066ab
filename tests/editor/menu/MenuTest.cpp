/*
 * Works the whole menu by touch and checks the commands it sends, the modes it moves through and
 * what its pickers and sliders show. Most tests open a panel, select an asset, start recording and
 * then tap, so `commands` holds only what follows. Time is simulated, and a test that taps twice
 * has to advance the clock or the second tap may be dropped as an accident. The later tests turn
 * to what outlives a mode or a panel: buttons, lists, listeners and their states.
 */
#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropSimple.h"
#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "comics/ComicScroller.h"
#include "editor/menu/ButtonCatalogue.h"
#include "editor/menu/EyeMover.h"
#include "editor/menu/MenuElements.h"
#include "editor/menu/MenuFixture.h"
#include "editor/menu/MenuView.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Styles.h"
#include "runtime/controls/Tile.h"
#include "runtime/device/Clock.h"
#include "ui/KorvelTheme.h"
#include "ui/Popup.h"
#include "ui/UI.h"

#include <QElapsedTimer>

#include <iostream>

using namespace korvel;
using namespace korvel::Globals;

namespace {

class MenuTest : public MenuFixture {
protected:
    /// Longer than the pause within which a second tap counts as an accident.
    static constexpr int ACCIDENTAL_TAP_MS = 500;

    // Leaves out the waiting of the ordinary helpers, so that `pause` alone sets the time between
    // two taps. The button has to be on the stage already.
    void tapQuickly(const QString& button, int pause)
    {
        Fingers::press(Fingers::centerOf(*Find::button(button)));
        Fingers::release();
        Clock::advance(pause);
    }

    /// Presses a button, well after the last press, and checks the first command that the menu then sends.
    void expectSends(const QString& button, CommandName command)
    {
        // Without this wait, a press soon after the last one would be taken for an accident and
        // send nothing.
        Clock::advance(ACCIDENTAL_TAP_MS);
        const size_t before = commands.size();
        press(button);
        // Returns before the next line would read past the end of the list.
        ASSERT_GT(commands.size(), before) << button.toStdString();
        EXPECT_EQ(commands[before].type, command) << button.toStdString();
        // Copying says so.
        if (Popup::isVisible())
            tap("okay");
    }

    int count(CommandName type) const { return static_cast<int>(std::ranges::count(commands, type, &Command::type)); }
    static Char& character() { return *selection().getActiveAs<Char>(); }

    /// Gives the user so many more photos, numbered from 1000, as copies of the first.
    void addPhotos(int photos)
    {
        server().amendReplies("loadData", [photos](Value& reply) {
            // Other replies to the same request may lack the photos and are passed on unchanged.
            if (!reply.has("userPropPhotos"))
                return;
            Value photo = reply["userPropPhotos"][0];
            for (int id = 1000; id < 1000 + photos; ++id)
                reply.edit("userPropPhotos").append(photo.set("id", id).set("n", QString("photo %1").arg(id)));
        });
    }
};

} // namespace

TEST_F(MenuTest, EveryButtonHasAnIconAndAStyle)
{
    launch();
    QSet<QString> names;
    for (const ButtonKind& button : ButtonKind::all())
        names.insert(button.name);
    // Counts distinct names, so the number has to be changed along with the catalogue.
    EXPECT_EQ(names.size(), 123);
    for (const ButtonKind& button : ButtonKind::all()) {
        EXPECT_TRUE(UI::findTexture(button.iconName())) << button.name;
        EXPECT_TRUE(Styles::has<ButtonStyle>(button.styleName())) << button.name;
    }
}

TEST_F(MenuTest, RapidTapsAreDroppedExceptOnButtonsThatRepeat)
{
    openPanel();
    select(Asset::TYPE_CHAR);
    record();
    for (int time = 0; time < 3; ++time)
        tapQuickly("flip-h", 300);
    EXPECT_EQ(count(Dispatcher::FLIP_H), 1);

    // A long press goes all the way to the front, and the command says so with isLong. The button
    // is then dimmed to 0.6, and another tap sends nothing, as there is nowhere further to go.
    Fingers::longPress(Fingers::centerOf(*Find::button("to-front")));
    ASSERT_EQ(count(Dispatcher::BRING_TO_FRONT), 1);
    EXPECT_TRUE(commands.back().isLong);
    EXPECT_EQ(Find::button("to-front")->alpha(), 0.6);
    tap("to-front");
    EXPECT_EQ(count(Dispatcher::BRING_TO_FRONT), 1);

    // Undo may repeat: both taps count, although they are only 100 ms apart.
    tapQuickly("undo", 100);
    tapQuickly("undo", 100);
    EXPECT_EQ(count(Dispatcher::UNDO), 2);
}

TEST_F(MenuTest, TheButtonsOfAPropAndOfThePanelSendTheirCommands)
{
    openPanel();
    select(Asset::TYPE_CHAR);
    tap("zoom-in");
    EXPECT_TRUE(Editor::getInstance().canZoomOut(true));
    tap("zoom-out");
    EXPECT_FALSE(Editor::getInstance().canZoomOut(true));
    tap("home");
    addProp("tree");

    record();
    // The order matters: the silhouette has to be set before it can be taken off, and the lock
    // comes last because it is what the unlock button below needs.
    const std::pair<const char*, CommandName> propButtons[] = {{"flip-h", Dispatcher::FLIP_H},
                                                               {"flip-v", Dispatcher::FLIP_V},
                                                               {"to-back", Dispatcher::SEND_TO_BACK},
                                                               {"copy", Dispatcher::COPY},
                                                               {"silhouette", Dispatcher::SILHOUETTE},
                                                               {"unsilhouette", Dispatcher::UNSILHOUETTE},
                                                               {"duplicate-blue", Dispatcher::DUPLICATE},
                                                               {"lock", Dispatcher::LOCK}};
    for (const auto& [button, command] : propButtons) {
        // Selects anew each time, because a command such as DUPLICATE may have changed what is
        // active.
        select(Asset::TYPE_PROP, true);
        expectSends(button, command);
    }

    selection().setActive(nullptr);
    settle();
    // These build on the loop above, which has copied a prop and locked one. Closing comes last
    // because it leaves the editor.
    const std::pair<const char*, CommandName> panelButtons[] = {{"unlock", Dispatcher::UNLOCK},
                                                                {"paste-main", Dispatcher::PASTE},
                                                                {"group", Dispatcher::GROUP},
                                                                {"clear", Dispatcher::CLEAR},
                                                                {"close-white", Dispatcher::CLOSE}};
    for (const auto& [button, command] : panelButtons)
        expectSends(button, command);
    EXPECT_NE(screen(), SCREEN_EDIT);
}

TEST_F(MenuTest, TheButtonsOfACharacterAndABubbleSendTheirCommands)
{
    openPanel();
    select(Asset::TYPE_CHAR);
    record();
    tap("expr");
    expectSends("expr-body", Dispatcher::EXPR_BODY);
    expectSends("random", Dispatcher::EXPR_BODY);
    // The random button sends the same command as the one that opens the poses, but with a pose
    // already chosen.
    EXPECT_FALSE(commands.back().value.isNull());
    expectSends("flip-h-green", Dispatcher::FLIP_H);
    tap("looks");
    // Choosing the part comes first, as the random button acts on the looks of the selected part.
    // The colours further down work the same way, with pickAt(0) for the part.
    pick("hair");
    expectSends("random-orange", Dispatcher::PARTS_LOOKS);
    tap("back-orange");
    tap("looks-body");
    expectSends("duplicate-orange", Dispatcher::DUPLICATE);
    select(Asset::TYPE_CHAR);
    tap("colors-purple");
    pickAt(0);
    ASSERT_EQ(mode(), MODE_PARTS_COLORS);
    expectSends("random-purple", Dispatcher::PARTS_COLORS);

    select(Asset::TYPE_DIALOG);
    tap("edit");
    EXPECT_TRUE(Popup::isVisible());
    // Cancelling clears the popup away, which would otherwise lie over the buttons tapped next.
    tap("cancel");
    expectSends("copy", Dispatcher::COPY);
    expectSends("paste", Dispatcher::PASTE);
}

TEST_F(MenuTest, UnfoldedButtonsStayThroughChangesButNotThroughModes)
{
    openPanel();
    select(Asset::TYPE_CHAR);
    tap("more-blue");
    tap("flip-h");
    tap("blur");
    tap("back-blue");
    // "blur" is among the folded buttons, so finding it shows that they are still unfolded. A
    // change to the asset and a visit to the slider leave them so, while going through the
    // expressions and back folds them again.
    EXPECT_TRUE(Find::button("blur"));
    tap("expr");
    tap("move");
    EXPECT_FALSE(Find::button("blur"));
}

TEST_F(MenuTest, ASliderSendsOneCommandWhenItIsLetGo)
{
    openPanel();
    addProp("cloud");
    press("opacity");
    EXPECT_EQ(Find::named<Label>("slider-blue-lbl")->text(), "100");
    record();
    // The drag ends near the bottom of the track, where the lowest step is 5 percent and not 0.
    // However many values the thumb passes, only the last is sent.
    slideTo(0);
    ASSERT_EQ(commands.size(), 1U);
    EXPECT_EQ(commands[0].type, Dispatcher::OPACITY);
    EXPECT_EQ(Find::named<Label>("slider-blue-lbl")->text(), "5");
    EXPECT_DOUBLE_EQ(selection().getActive()->getOpacity(), 0.05);
}

TEST_F(MenuTest, AColorGoesToTheFillThatThePickerShows)
{
    openPanel();
    addProp("tree");
    const auto& tree = *selection().getActiveAs<PropSimple>();
    tap("colors-purple");
    tap("color-2");
    // The buttons count the fills from 1 and getColor() from 0, so "color-2" changes getColor(1).
    pickAt(2);
    const int second = marked().toInt();
    EXPECT_EQ(tree.getColor(1), second);

    tap("move");
    tap("colors-purple");
    // Opening the colours anew goes back to the first fill. The next pick must therefore change
    // fill 0 and leave the second as it was.
    EXPECT_TRUE(Find::button("color-sel-1"));
    pickAt(3);
    EXPECT_EQ(tree.getColor(0), marked().toInt());
    EXPECT_EQ(tree.getColor(1), second);

    // Opened again, the colours mark the fill's colour.
    tap("move");
    tap("colors-purple");
    EXPECT_EQ(marked(), tree.getColor(0));
}

TEST_F(MenuTest, AMoreTileOpensTheShadesAndBackReturnsToTheShortlist)
{
    openPanel();
    tap("color-white");
    const auto shortlist = picker().items().values;
    // The tile that leads to the shades of a colour has the negative of that colour's id as its
    // value, which tells the two apart in one list.
    pick(-shortlist[1].toInt());
    EXPECT_NE(picker().items().values, shortlist);
    pickAt(0);
    EXPECT_EQ(Editor::getInstance().getBkgdColorID(), marked().toInt());
    tap("back-purple");
    EXPECT_EQ(picker().items().values, shortlist);
}

TEST_F(MenuTest, ThePartsAreThoseOfTheCharacterSelectedNow)
{
    openPanel();
    select(Asset::TYPE_CHAR);
    tap("looks");
    tap("looks-body");
    // The list depends on the selected character: a human has no tail to choose. The second half
    // of the test selects one that is not human and expects the tail in the same mode.
    EXPECT_EQ(picker().items().indexOf("tail"), TileList::NONE);
    tap("home");
    selection().setActive(std::static_pointer_cast<Asset>(Editor::getInstance().containerC().children().back()));
    ASSERT_FALSE(character().isHuman());
    menu().setMode(MODE_LOOKS_BODY);
    EXPECT_NE(picker().items().indexOf("tail"), TileList::NONE);
}

TEST_F(MenuTest, OwnPhotosComeBackAfterThoseOfASet)
{
    openPanel();
    tap("add-photo");
    const auto own = picker().items().values;
    tap("photoset");
    // Opens the photos of the first set in the same picker, which must not replace the user's own
    // the next time that the photos are opened.
    pickAt(0);
    EXPECT_NE(picker().items().values, own);
    tap("home");
    tap("add-photo");
    EXPECT_EQ(picker().items().values, own);
}

TEST_F(MenuTest, ASelectedPartIsKeptBetweenItsLooksAndItsColors)
{
    openPanel();
    select(Asset::TYPE_CHAR);
    tap("looks");
    pick("hair");
    EXPECT_EQ(picker().items().values.back(), 0);
    // The list opens with the look that the character wears already marked.
    EXPECT_EQ(marked(), character().getLook("hair"));
    pick(1);
    EXPECT_EQ(character().getLook("hair"), 1);

    // The hair stays selected, so this goes straight to its colours instead of asking for a part
    // first, and the way back does likewise.
    tap("colors-purple");
    EXPECT_EQ(mode(), MODE_PARTS_COLORS);
    tap("looks");
    EXPECT_EQ(mode(), MODE_PARTS_LOOKS);
    EXPECT_EQ(marked(), 1);
}

TEST_F(MenuTest, APartWithoutLooksGoesOnToItsStretchSlider)
{
    openPanel();
    select(Asset::TYPE_CHAR);
    tap("looks");
    selection().selectPart("head");
    // The head has no looks to list, so the menu moves on by itself to the first stretch slider.
    menu().setMode(MODE_PARTS_LOOKS, {}, true);
    settle();
    ASSERT_EQ(mode(), MODE_STRETCH_X);
    EXPECT_EQ(Find::named<Label>("slider-orange-lbl")->text(), "3") << "the middle step, the head's own width";
    slideTo(1);
    EXPECT_NEAR(character().getStretch("head", "scaleX"), 1.1, 1e-6);
    tap("back-orange");
    // Back leads to the list of parts. The mode in between would only lead to the slider again.
    EXPECT_EQ(mode(), MODE_LOOKS_HEAD);
}

TEST_F(MenuTest, TheEyePadAimsTheEyesAndStopsListeningWhenTheMenuIsReset)
{
    openPanel();
    select(Asset::TYPE_CHAR);
    tap("expr");
    tap("eyes");
    const QPointF start = Fingers::centerOf(*Find::one<EyeMover>());
    // Long enough to carry the pupils to their limit, so a y above 0.4 is certain whatever the
    // exact distance.
    Fingers::drag(start, start + QPointF(0, 200));
    ASSERT_EQ(mode(), MODE_EYES);
    EXPECT_GT(character().getEyePos()[0].y(), 0.4);

    record();
    Menu::reset();
    EXPECT_FALSE(menu().usingUIElement("mover-1") || menu().usingUIElement("mover-2"));
    Fingers::drag(start, start - QPointF(0, 50));
    EXPECT_TRUE(commands.empty());

    menu().setMode(MODE_EYES, {}, true);
    // Holding the pad keeps it alive after the menu lets go of it, so that its position can still
    // be compared.
    const std::shared_ptr<EyeMover> pad = Find::one<EyeMover>();
    ASSERT_TRUE(pad);
    const EyeMover::Eyes aim = pad->getPos();
    menu().unsetAll();
    // The finger moves where the pad stood. Its position must stay the same, which shows that it
    // no longer listens, and not merely that its reports go nowhere.
    Fingers::drag(start, start - QPointF(0, 50));
    EXPECT_EQ(pad->getPos(), aim);
    EXPECT_TRUE(commands.empty());
}

TEST_F(MenuTest, TheSameCharacterCanBePickedTwiceInARow)
{
    openPanel();
    record();
    std::vector<Pick> picks;
    for (int time = 0; time < 2; ++time) {
        tap("add-char");
        // Connected only the first time: the same picker serves both openings, and a second
        // connection would count the second pick twice.
        if (time == 0)
            picker().changed.connect(this, [&](const Pick& pick) { picks.push_back(pick); });
        pickAt(1);
    }
    ASSERT_EQ(picks.size(), 2U);
    // Picking the tile that was picked last time has to send its command again, even though the
    // choice is no change.
    EXPECT_EQ(std::ranges::count(commands, picks[0].value, &Command::value), 2);
    EXPECT_EQ(picks[0].value, picks[1].value);
    EXPECT_EQ(picks[1].index, 1);
    // Besides its value a pick tells its index, the length of the list and the pool it came from.
    EXPECT_EQ(picks[1].num, static_cast<int>(menu().picker().items().values.size()));
    EXPECT_EQ(picks[1].pool, Picker::recent().pool);
}

TEST_F(MenuTest, ThePackOfAnAddedPropIsRememberedForAWhile)
{
    openPanel();
    tap("add-prop");
    pickAt(1);
    const Value pack = marked();
    record();
    pickAt(0, "picker-props");
    EXPECT_EQ(count(Dispatcher::ADD_PROP), 1);

    selection().setActive(nullptr);
    tap("add-prop");
    // The pack is marked and its props are open again without another tap.
    EXPECT_EQ(marked(), pack);
    EXPECT_TRUE(Find::named("picker-props"));
    tap("home");
    // Once the window has passed, the choice is forgotten and the packs open with no props beside
    // them.
    Clock::advance(RecentChoices::WINDOW);
    tap("add-prop");
    EXPECT_FALSE(Find::named("picker-props"));
}

TEST_F(MenuTest, SearchingSaysWhenNothingIsFoundAndBackDropsTheWords)
{
    openPanel();
    tap("add-char");
    const auto own = picker().items().values;
    // An empty search is no search, and the list keeps all its items.
    search("");
    EXPECT_FALSE(picker().hasKeywords());
    search("zzz");
    EXPECT_TRUE(Find::named<Label>("no-results")->text().contains("zzz"));
    // After a search, the first step back only drops the words and stays in the list.
    tap("back-blue");
    EXPECT_EQ(picker().items().values, own);

    tap("toggle");
    EXPECT_NE(picker().items().values, own);
    // The other list cannot be searched, so the button is switched off while it is shown and comes
    // back with the first list.
    EXPECT_FALSE(Find::button("search")->isEnabled());
    tap("toggle");
    EXPECT_EQ(picker().items().values, own);
}

TEST_F(MenuTest, AnEmptyCommunityListAsksForASearch)
{
    server().amendReplies("loadData", [](Value& reply) { reply.remove("communityPropSets"); });
    openPanel();
    tap("add-prop");
    tap("comm");
    // With nothing to show, the list opens the search popup by itself, and search() then types
    // into it without tapping the button.
    ASSERT_TRUE(Popup::isVisible());
    search("a");
    EXPECT_EQ(server().calls("loadPropsDyn").size(), 1U);
    EXPECT_FALSE(Popup::isVisible());
    EXPECT_FALSE(picker().isEmpty());
}

TEST_F(MenuTest, TheBubblePopupSendsOnlyAConfirmedText)
{
    openPanel();
    record();
    tap("add-text");
    tap("cancel");
    EXPECT_TRUE(commands.empty());
    tap("add-text");
    // The line break confirms the popup as its button would, and is not part of the text that is
    // sent.
    Fingers::type("Woof\n");
    ASSERT_EQ(commands.size(), 1U);
    EXPECT_EQ(commands[0].value, "Woof");
}

TEST_F(MenuTest, TheStripOpensAnotherPanelAndAWideOneKeepsTheRows)
{
    openPanel();
    record();
    tapPanel(0);
    // The tapped panel is the one already open, so nothing is to be done.
    EXPECT_TRUE(commands.empty());
    EXPECT_TRUE(menu().isLandscape());
    tapPanel(3);
    pause();
    EXPECT_EQ(Comic::getInstance().getActivePanel(), Comic::getInstance().getPanels()[3]);
    // The fourth panel is wide, so the menu changes from columns beside the panel to rows.
    EXPECT_FALSE(menu().isLandscape());
}

TEST_F(MenuTest, TenThousandItemsCostOnlyTheTilesInSight)
{
    addPhotos(10000);
    openPanel();
    // Forgets what opening the panel asked for, so the count below covers the photos alone.
    server().forgetRequests();
    tap("add-photo");
    EXPECT_GE(picker().list()->count(), 10000);
    EXPECT_LT(Find::all<Tile>().size(), 40U);
    EXPECT_LT(server().requests().size(), 40U);

    // The words find the 110 photos from 1000 to 1009 and from 10000 to 10099.
    const auto openingTime = [&](const QString& words) {
        QElapsedTimer timer;
        timer.start();
        menu().setMode(MODE_PHOTO, {.keywords = words}, true);
        return timer.nsecsElapsed() / 1e6;
    };
    std::vector<double> all, some;
    // The two cases take turns, so that a slow spell of the machine falls on both, and the medians
    // leave out single outliers.
    for (int round = 0; round < 7; ++round) {
        all.push_back(openingTime({}));
        some.push_back(openingTime("photo 100"));
    }
    // The last opening in the loop was the one with the words, so this list is still shown.
    ASSERT_EQ(picker().list()->count(), 110);
    std::ranges::sort(all);
    std::ranges::sort(some);
    const double allMedian = all[all.size() / 2];
    const double someMedian = some[some.size() / 2];
    std::cout << "Opening 10000 photos takes " << allMedian << " ms, 110 photos " << someMedian << " ms\n";
    // Compared with the short list and not with a fixed time, so the speed of the machine matters
    // little. The 5 ms allow for jitter when both are very short.
    EXPECT_LT(allMedian, 2 * someMedian + 5);
}

TEST_F(MenuTest, TheMovingPartsListMarksWhatIsTouchedAndReportsItEveryTime)
{
    openPanel();
    select(Asset::TYPE_CHAR);
    tap("expr");
    tap("articulate");
    ASSERT_EQ(mode(), MODE_PARTS_MOVE);
    EXPECT_EQ(marked(), Value());

    // As when the part is touched on the figure, first once and then again while it is marked.
    const Value part = picker().items().values.front();
    record();
    menu().selectPickerItemByValue(part);
    EXPECT_EQ(marked(), part);
    const int once = count(Dispatcher::ARTICULATE);
    // The first touch may send the command more than once, so only a further one is asked for
    // after the second.
    EXPECT_GE(once, 1);
    menu().selectPickerItemByValue(part);
    EXPECT_GT(count(Dispatcher::ARTICULATE), once);
    EXPECT_EQ(selection().getSelectedPart(), part.toString());

    // The list that is laid out again marks nothing, though the part stays selected.
    menu().refresh();
    EXPECT_EQ(marked(), Value());
    EXPECT_EQ(selection().getSelectedPart(), part.toString());
}

TEST_F(MenuTest, ANameThatTheCatalogueLacksMakesNoButton)
{
    launch();
    // Made for this test beside the menu's own elements, so that names can be asked for directly.
    MenuElements elements(menu());
    EXPECT_EQ(elements.button("no-such-button"), nullptr);
    EXPECT_EQ(elements.use("no-such-button"), nullptr);
    EXPECT_NE(elements.button("undo"), nullptr);
}

TEST_F(MenuTest, ASearchThatOneListDisabledIsEnabledByTheNext)
{
    openPanel();
    menu().setMode(MODE_ADD_CHAR, {.pool = POOL_PRESET}, true);
    // The list of presets has no search and switches the button off. The list opened next shares
    // the button and has to switch it on again.
    EXPECT_FALSE(Find::button("search")->isEnabled());
    tap("home");
    tap("add-prop");
    ASSERT_EQ(mode(), MODE_PROP_PACK);
    EXPECT_TRUE(Find::button("search")->isEnabled());
    EXPECT_EQ(Find::button("search")->alpha(), 1);

    // A mode that places a button without a state keeps the last one, also for a button put away by an unload.
    MenuView view(menu());
    view.show(MODE_PROP_PACK, {}, {.n = {"search"}, .enabled = {{"search", false}}});
    view.show(MODE_MOVE, {}, {.n = {"flip-h"}});
    view.unload();
    // The plan names the button without its state, so it stays disabled and dimmed as the first
    // plan left it. A plan that needs it enabled has to say so.
    view.show(MODE_PROP_PACK, {}, {.n = {"search"}});
    Button* const search = view.elements().button("search");
    ASSERT_NE(search, nullptr);
    EXPECT_FALSE(search->isEnabled());
    EXPECT_DOUBLE_EQ(search->alpha(), 0.6);
}

// The menu keeps its buttons from one panel to the next, so this test leaves traces in the first
// (a disabled search, moved eyes, a scrolled list) and looks for them after the panel is opened
// again and in the next one.
TEST_F(MenuTest, EveryPanelFindsTheMenuAsTheFirstDid)
{
    // Enough photos for their list to scroll.
    addPhotos(100);
    openPanel();
    const std::shared_ptr<Button> addChar = Find::button("add-char");
    menu().setMode(MODE_ADD_CHAR, {.pool = POOL_PRESET}, true);
    ASSERT_FALSE(Find::button("search")->isEnabled());
    select(Asset::TYPE_CHAR);
    tap("expr");
    tap("eyes");
    const QPointF eyes = Fingers::centerOf(*Find::one<EyeMover>());
    Fingers::drag(eyes, eyes + QPointF(0, 100));
    ASSERT_TRUE(menu().moverHasMoved());
    tap("home");
    tap("add-photo");
    const std::shared_ptr<TileList> photos = picker().list();
    const double start = photos->scrollPosition();
    photos->scrollToIndex(photos->count() - 1);
    ASSERT_NE(photos->scrollPosition(), start);
    tap("home");
    // The grid and the strip show the comic's panels each time.
    const auto shows = [](int panel) {
        const ComicPanel& shown = *Comic::getInstance().getPanels()[panel];
        return shown.isOnStage() && QRectF({0, 0}, stage().size()).contains(shown.boundsIn(stage()).center());
    };
    const auto close = [&] {
        // The close button may be folded away, and closing may ask for a confirmation first.
        press("close-white");
        if (Popup::isVisible())
            tap("okay");
        ASSERT_NE(screen(), SCREEN_EDIT);
        EXPECT_TRUE(shows(0));
    };
    close();

    // A button kept for the next panel is not pressed while none is open.
    record();
    // Sent straight to the button's signal, as it is no longer on the stage to be tapped.
    addChar->triggered.dispatch();
    settle();
    EXPECT_TRUE(commands.empty());

    // The same panel again: the list of photos is built anew, at its start, and the eyes have not moved yet.
    tapPanel(0);
    ASSERT_EQ(screen(), SCREEN_EDIT);
    tap("add-photo");
    EXPECT_NE(picker().list().get(), photos.get());
    EXPECT_EQ(picker().list()->scrollPosition(), start);
    tap("home");
    select(Asset::TYPE_CHAR);
    tap("expr");
    tap("eyes");
    EXPECT_FALSE(menu().moverHasMoved());
    tap("home");

    // In that panel and the next, a press is sent once, and the search is enabled where a new one would be.
    for (const int panel : {0, 1}) {
        SCOPED_TRACE(panel);
        // Panel 0 is open from above, so only the second round has to close it and open another.
        if (panel == 1) {
            close();
            tapPanel(panel);
            ASSERT_EQ(screen(), SCREEN_EDIT);
        }
        EXPECT_TRUE(shows(panel));
        EXPECT_TRUE(Find::one<ComicScroller>()->contains(*Comic::getInstance().getActivePanel()));
        commands.clear();
        Clock::advance(ACCIDENTAL_TAP_MS);
        tap("add-char");
        // Exactly one: a listener added again for every panel would send the command twice.
        EXPECT_EQ(count(Dispatcher::ADD_CHAR), 1);
        EXPECT_TRUE(Find::button("search")->isEnabled());
        EXPECT_EQ(Find::button("search")->alpha(), 1);
        tap("home");
    }
}

TEST_F(MenuTest, AListOpenedAgainIsBuiltAnewAndAPickKeepsIt)
{
    openPanel();
    tap("add-char");
    ASSERT_EQ(mode(), MODE_ADD_CHAR);
    // Kept alive, so that a new list cannot take its place in memory.
    const std::shared_ptr<TileList> first = picker().list();
    ASSERT_TRUE(first);
    tap("home");
    ASSERT_EQ(mode(), MODE_MAIN);
    tap("add-char");
    EXPECT_NE(picker().list().get(), first.get());
    // A new list, but with as many items as the first.
    EXPECT_EQ(picker().items().values.size(), static_cast<size_t>(first->count()));

    // The change that a pick makes refreshes the menu in the same mode, and the list stays.
    tap("home");
    tap("color-white");
    ASSERT_EQ(mode(), MODE_COLORS);
    const std::shared_ptr<TileList> colors = picker().list();
    pickAt(3);
    EXPECT_EQ(Editor::getInstance().getBkgdColorID(), picker().items().values[3]);
    // The pick changes the background and with it the menu, yet the list is the same object, now
    // with the new colour marked.
    EXPECT_EQ(picker().list().get(), colors.get());
    EXPECT_EQ(marked(), picker().items().values[3]);
}

TEST_F(MenuTest, TheControlsStandWhereTheirRulesPutThem)
{
    // Set before the app starts. The dense screen makes pixels and theme units differ by more than
    // a factor of 2, so a measure that was left unconverted shows up as a wrong place.
    device = {.screen = QSize(1920, 1080), .dpi = 480};
    openPanel();
    const QRectF panel = Editor::getInstance().getEditorRect();
    const double gap = UI::pixels(KorvelTheme::getGap());
    const double button = UI::pixels(KorvelTheme::getButtonSize());
    ASSERT_GT(UI::scale(), 2);

    // The strip runs the stage's height less two gaps in theme units.
    EXPECT_EQ(Find::one<ComicScroller>()->height(), stage().height() - 2 * KorvelTheme::getGap());

    // A picker under a row of buttons, drawn half a gap towards the panel; colours only a pixel.
    select(Asset::TYPE_CHAR);
    tap("expr");
    tap("expr-head");
    // Down the column come a gap, the button and another gap, hence the button's size and two
    // gaps.
    EXPECT_EQ(picker().position(), QPointF(panel.right() + gap - std::round(gap / 2), button + 2 * gap));
    tap("home");
    tap("color-white");
    EXPECT_EQ(picker().position(), QPointF(panel.right() + gap - 1, button + 2 * gap - 1));

    // The eye pad under the back button.
    tap("home");
    select(Asset::TYPE_CHAR);
    tap("expr");
    tap("eyes");
    const double margin = UI::pixels(8);
    // The pad keeps a margin of 8 theme units from the corner where a control would otherwise
    // begin.
    EXPECT_EQ(Find::one<EyeMover>()->position(), QPointF(panel.right() + gap + margin, button + 2 * gap + margin));

    // The slider under its back button, with its value centred under it.
    tap("back-green");
    tap("move");
    press("glow");
    ASSERT_EQ(mode(), MODE_GLOW);
    const auto slider = Find::named("slider-blue-group");
    const auto label = Find::named("slider-blue-lbl");
    ASSERT_TRUE(slider && label);
    EXPECT_EQ(slider->position(), QPointF(panel.right() + gap, button + 2 * gap));
    // Measured within the slider's group, with a pixel to spare for the rounding of the text's
    // width.
    EXPECT_NEAR(label->bounds().center().x(), UI::pixels(32), 1);

    // The props over the panel end at its edge, short of the packs that stand half a gap from it.
    menu().setMode(MODE_MAIN, {}, true);
    tap("add-prop");
    pickAt(1);
    const auto props = Find::named("picker-props");
    ASSERT_TRUE(props);
    EXPECT_EQ(props->position().y(), 0);
    // The props end exactly where the panel does, so the packs beside them stay free to be tapped.
    EXPECT_EQ(props->position().x() + props->bounds().width(), panel.right());
    EXPECT_EQ(picker().position().x(), panel.right() + gap - std::round(gap / 2));
}
