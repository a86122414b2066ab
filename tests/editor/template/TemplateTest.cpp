/*
 * Checks how a scene made for a setting and a cast fills a comic panel. The first tests call the
 * setting, template and scene classes directly with small hand-made values. The fixture tests
 * drive the whole editor with taps and dispatched commands, then look at its bubbles, characters,
 * props and save data, or at what the server received. Setting and Template are filled through
 * static init calls, so their tests set up that state before they ask anything.
 */
#include "editor/template/Template.h"

#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropSet.h"
#include "editor/template/Setting.h"
#include "editor/template/TemplateScene.h"
#include "support/EditorFixture.h"
#include "utils/Utils.h"

namespace korvel {
namespace {

using testing::ElementsAre;

TEST(Setting, SplitsSettingStringsAndKnowsTheirTitles)
{
    Setting::init({{"settings", Value::list({Value{{"name", "Beach"}, {"num", "123"}}})}});
    // The part before the dot is the number and the part after it the scene. "12" yields no number
    // at all, while "456.01" still splits although the list has no title for 456.
    const struct {
        QString setting, num, scene, name;
    } cases[] = {
        {"123.04", "123", "04", "Beach"}, {"123", "123", "", "Beach"}, {"12", "", "", ""}, {"456.01", "456", "01", ""}};
    for (const auto& [setting, num, scene, name] : cases) {
        EXPECT_EQ(Setting::extractNum(setting), num);
        EXPECT_EQ(Setting::extractScene(setting), scene);
        EXPECT_EQ(Setting::getName(setting), name);
    }
}

TEST(Template, IsTurnedOnByASettingWithItsSceneAndTakesThreeCharactersAtMost)
{
    // A setting without a scene part is not enough to turn the template on.
    Template::init({{"setting", "123"}});
    EXPECT_FALSE(Template::isActive());

    // Four characters are listed but three are counted.
    Template::init({{"setting", "123.04"}, {"chars", "1a,ff,10,3"}});
    EXPECT_TRUE(Template::isActive());
    EXPECT_EQ(Template::getNumChars(), 3);
    EXPECT_FALSE(Template::addScene({1, 2, 3, 4}));

    Template::reset();
    EXPECT_FALSE(Template::isActive());
}

TEST(TemplateScene, TakesTheCastAndEitherTheTextsOrTheBubblesOfThePanel)
{
    const Value glowing{{"id", 7}, {"ex", Utils::encode({{"gv", 2}})}};
    const Value bubbles = Value::list({Value{{"t", "?"}, {"tgt", 1}}, Value{{"t", "?"}, {"tgt", 2}}});
    // The scene has two places, both with character 7, but the cast names only 26.
    const TemplateScene scene{{{"c", Value::list({glowing, glowing})}, {"d", bubbles}}, "123", "04", {26}};
    const PanelRecord panel{.dialogs = {Value{{"t", "Mine"}, {"tgt", 5}, {"x", 9}}}};

    const Value guided = scene.mergedWith(panel, true);
    // The cast fills the places in order, and a place beyond its end gets id 0 instead of keeping
    // 7.
    EXPECT_EQ(guided["c"], Value::list({Value(glowing).set("id", 26), Value(glowing).set("id", 0)}));
    // Guided, the scene's bubbles stay and take the panel's texts by position. The second has no
    // text to take, so its "?" is emptied.
    EXPECT_EQ(guided["d"], Value::list({Value{{"t", "Mine"}, {"tgt", 1}}, Value{{"t", ""}, {"tgt", 2}}}));
    EXPECT_EQ(Utils::decode(guided["extraData"].toString()), (Value{{"st", "123"}, {"sc", "04"}}));

    const Value free = scene.mergedWith(panel, false);
    // Unguided, the glow value 2 inside the encoded "ex" is put back to 0.
    EXPECT_EQ(Utils::decode(free["c"][0]["ex"].toString())["gv"], Value(0));
    // The panel's own bubble stays with its x of 9, but now points to the scene's target 1 instead
    // of 5, and the scene's second bubble is not added.
    EXPECT_EQ(free["d"], Value::list({Value{{"t", "Mine"}, {"tgt", 1}, {"x", 9}}}));
}

class TemplateTest : public EditorFixture {
protected:
    void openTemplatePanel()
    {
        launch(demo::TEMPLATE_COMIC);
        tapPanel(0);
        // A failed ASSERT leaves only this helper, so the calling test still runs on.
        ASSERT_EQ(screen(), SCREEN_EDIT);
    }
};

TEST_F(TemplateTest, ANewPanelOpensWithItsSceneAndItsCharactersSpeakOnceTheyHaveWords)
{
    launch(demo::TEMPLATE_COMIC);
    tapPanel(1);
    // The first tap had the server make the panel.
    tapPanel(1);
    ASSERT_THAT(editor().layers().getCharIDs(), ElementsAre(MIA, THEO));
    EXPECT_FALSE(chars()[0]->isSpeaking());

    selection().setActive(bubbles()[0]);
    send(Dispatcher::ADD_TEXT, "Hi");
    EXPECT_TRUE(chars()[0]->isSpeaking());

    // Deleting a bubble that has words clears the words and leaves both bubbles in place.
    send(Dispatcher::DELETE);
    ASSERT_EQ(bubbles().size(), 2);
    EXPECT_EQ(bubbles()[0]->getText(), "");
}

TEST_F(TemplateTest, AnotherCastBringsItsSceneAndKeepsTitleAndTexts)
{
    server().amendReplies("loadScene", [](Value& reply) { reply.set("pt", "Mine").set("pd", "All mine"); });
    openTemplatePanel();
    const QString text = bubbles()[0]->getText();

    // Each round goes to a cast with the dog and back again, so the second round repeats the casts
    // of the first.
    for (int round = 0; round < 2; ++round) {
        send(Dispatcher::ADD_CHAR, DOG);
        EXPECT_EQ(bubbles().size(), 3);
        selection().setActive(chars()[2]);
        send(Dispatcher::DELETE);
        EXPECT_EQ(bubbles().size(), 2);
    }

    // Four changes of cast make only two calls, so a repeated cast does not ask the server each
    // time.
    EXPECT_EQ(server().calls("loadSetting").size(), 2);
    EXPECT_EQ(bubbles()[0]->getText(), text);
    EXPECT_EQ(editor().getSaveData()["pt"], Value("Mine"));
    EXPECT_EQ(editor().getSaveData()["pd"], Value("All mine"));
}

TEST_F(TemplateTest, ACharacterAddedWhileTheSceneCannotBeHadIsStillSaved)
{
    openTemplatePanel();
    server().failNext("loadSetting");

    send(Dispatcher::ADD_CHAR, DOG);
    // The failed call must end the waiting state too, or the save below could not be relied on.
    EXPECT_FALSE(shell().spinnerVisible());
    send(Dispatcher::SAVE);

    EXPECT_THAT(column(server().savedPanel(0, demo::TEMPLATE_COMIC)["c"], "id"), ElementsAre(MIA, THEO, DOG));
}

TEST_F(TemplateTest, ASettingsBackgroundBringsItsSceneUnlessThereAreTooManyCharacters)
{
    openPanel(3);
    const Command chooseBeach{.type = Dispatcher::ADD_PROPSET, .value = BEACH_SETTING_SET, .propSetType = 1};

    send(chooseBeach);
    EXPECT_EQ(scene().size(), 4) << "the scene replaces the loose props too";
    EXPECT_EQ(scene()[0]->id(), BEACH_SETTING_SET);
    // The zoom grows with the panel's width: 295 would give 0.76, and 590 would give 1.52.
    EXPECT_NEAR(editor().getZoom(), 0.76 * editor().getSaveData()["w"].toNumber() / 295, 1e-9);
    EXPECT_EQ(Utils::decode(editor().getSaveData()["extraData"].toString()), (Value{{"st", "003"}, {"sc", "01"}}));

    // Undo takes the scene back, and one more character then makes the cast too large for it. The
    // same command now adds just the background, as one more item at the very front.
    send(Dispatcher::UNDO);
    send(Dispatcher::ADD_CHAR, MIA);
    const size_t numBefore = scene().size();
    send(chooseBeach);
    EXPECT_EQ(scene().size(), numBefore + 1);
    EXPECT_EQ(scene()[0]->id(), BEACH_SETTING_SET);
}

} // namespace
} // namespace korvel
