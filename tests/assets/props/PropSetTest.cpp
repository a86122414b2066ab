/*
 * Builds sets of props from hand-made catalogue records and checks them as the user would meet
 * them: by pixels, by stacking order and by the entry they save. Most tests first call know() to
 * fill the catalogue, then place or draw an entry that refers to a record by id. The rest cover
 * records that must be fetched, sets reused through the asset pool, and the way back, where props
 * on the stage are grouped into a new set and written to the catalogue.
 */
#include "assets/props/PropSet.h"

#include "assets/AssetFixture.h"
#include "assets/AssetPool.h"
#include "core/Globals.h"
#include "graphics/Palette.h"
#include "runtime/data/Json.h"
#include "utils/Utils.h"

namespace korvel {
namespace {

using testing::ElementsAre;

class PropSets : public AssetFixture {
protected:
    PropSets() { loadLibrary(); }

    // Makes a catalogue record whose p holds the child entries. Dx 10 and Dy 20 come back negated
    // as the pivot (-10, -20). Giving a k in fields turns the set into a background.
    static Value record(int id, Value::Items props, const Value& fields = {})
    {
        Value set{{"id", id},
                  {"p", Value::list(std::move(props))},
                  {"b", Utils::encode({{"Dx", 10}, {"Dy", 20}, {"Bx", 110}, {"By", 120}})}};
        return Utils::mergeObjects(set, fields);
    }
    static void know(Value::Items records) { PropSet::setData({{"presetPropSets", Value::list(std::move(records))}}); }
    static Value setEntry(int id, Value fields = {}) { return entry(id, fields.set("s", PropBase::TYPE_PROPSET)); }
    // An entry without position or colours, as for a set just picked from the list of backgrounds.
    // Unlike a saved entry, it passes the record's colour on to the panel.
    static Value newBackground(int id) { return {{"id", id}, {"s", PropBase::TYPE_PROPSET}, {"propSetType", 1}}; }

    // Gives null when nothing was placed or when the result is not a set.
    std::shared_ptr<PropSet> placeSet(const Value& entry) { return std::dynamic_pointer_cast<PropSet>(place(entry)); }
    std::shared_ptr<PropSet> drawSet(const Value& entry) { return std::dynamic_pointer_cast<PropSet>(draw(entry)); }

    // Follows the order of props(), so comparing the result checks the stacking as well as the
    // colours.
    static std::vector<int> childColors(const PropSet& set)
    {
        std::vector<int> colors;
        for (const auto& child : set.props())
            colors.push_back(child->getColor());
        return colors;
    }
};

TEST_F(PropSets, EntryIsWrittenBackAsItWasRead)
{
    know({record(1, {entry(FIGURE, {{"x", 30}})})});
    const Value saved{{"id", 1},
                      {"x", 40},
                      {"y", 25.5},
                      {"z", 0},
                      {"r", 15},
                      {"sz", 0.8},
                      {"sx", 1},
                      {"sy", -1},
                      {"c", YELLOW},
                      {"c2", 0},
                      {"c3", 0},
                      {"c4", 0},
                      {"c5", 0},
                      {"sh", 0},
                      {"a", 100},
                      {"s", PropBase::TYPE_PROPSET},
                      {"ex", Utils::encode({{"bv", 3}, {"ba", 20}, {"gv", 0}})}};
    const auto set = drawSet(saved);
    // Comparing the encoded text makes an added or dropped field fail as well as a changed value.
    EXPECT_EQ(Json::encode(set->getSaveData()).toStdString(), Json::encode(saved).toStdString());
    EXPECT_FALSE(set->isDirty());
    EXPECT_EQ(set->props().at(0)->getBlurAmount(), 3);
    // The child sits at x 30 inside the set, and localToGlobal() carries that point through the
    // set's own turn, size and flip.
    EXPECT_GT(render().pixelColor(set->localToGlobal(QPointF(HEAD) + QPointF(30, 0)).toPoint()).alpha(), 0);
}

TEST_F(PropSets, ChildrenAreStackedByZAndGetTheirOwnColoursBack)
{
    // Entry 99 is unknown and gets dropped. The other two are stacked by z, not by their order
    // here: the tool with 2 below the figure with 10.
    know({record(1, {entry(FIGURE, {{"z", 10}, {"c", RED}}), entry(99, {{"z", 1}, {"c", GREEN}}),
                     entry(TOOL, {{"z", 2}, {"c", BLUE}})})});
    const auto set = drawSet(setEntry(1, {{"c", YELLOW}}));
    EXPECT_EQ(pixel(HEAD), Qt::yellow);
    EXPECT_EQ(set->getSaveData()["c"], YELLOW);
    EXPECT_EQ(set->getSaveData()["c2"], 0);

    // On a set, the transparent colour means that it has no colour of its own, so each child shows
    // its own again instead of vanishing.
    set->setColor(0, Palette::TRANSPARENT_ID);
    set->resample();
    EXPECT_THAT(childColors(*set), ElementsAre(BLUE, RED));
    EXPECT_EQ(pixel(HEAD), Qt::red);
    EXPECT_FALSE(set->hasColor());
}

TEST_F(PropSets, ANestedSetGetsBackTheColourItWasSavedWith)
{
    // The figure is saved red inside set 2, which set 1 holds in green. The nearest set's colour
    // wins over the figure's, and the outermost colour wins over both.
    know({record(1, {setEntry(2, {{"c", GREEN}})}), record(2, {entry(FIGURE, {{"c", RED}})})});
    const auto set = drawSet(setEntry(1));
    EXPECT_EQ(pixel(HEAD), Qt::green);
    set->setColor(0, YELLOW);
    set->resample();
    EXPECT_EQ(pixel(HEAD), Qt::yellow);

    // Clearing the outer colour must lead back to green, the colour of the nested set's entry, and
    // not down to the figure's red.
    set->setColor(0, Palette::TRANSPARENT_ID);
    set->resample();
    EXPECT_EQ(pixel(HEAD), Qt::green) << "as it looks when the panel is opened again";
    EXPECT_THAT(childColors(*set), ElementsAre(GREEN));
}

TEST_F(PropSets, OnlyABackgroundIsClippedAndKeptUpright)
{
    know({record(1, {entry(FIGURE)}), record(2, {entry(FIGURE)}, {{"k", BLUE}})});
    const auto background = drawSet(setEntry(2));
    // Checked before the object is drawn, because that one puts its unclipped arm on the same
    // spot.
    EXPECT_EQ(pixel(ARM).alpha(), 0);
    EXPECT_FALSE(background->allowRotation());

    const auto object = drawSet(setEntry(1));
    EXPECT_GT(pixel(ARM).alpha(), 0);
    EXPECT_EQ(object->getPivot2(), QPointF(-10, -20));
    EXPECT_EQ(background->getPivot2(), QPointF(-10, -20));
    EXPECT_EQ(host.bkgdColor, 0) << "a saved background leaves the panel's colour alone";
}

TEST_F(PropSets, NewBackgroundReplacesTheOldOneAtTheBottom)
{
    know({record(1, {entry(FIGURE)}, {{"k", RED}}), record(2, {entry(TOOL)}, {{"k", BLUE}}),
          record(3, {entry(TOOL)}, {{"k", GREEN}}), record(4, {entry(TOOL)})});
    const auto prop = place(entry(FIGURE));
    place(newBackground(1));
    const auto background = place(newBackground(2));
    // The second background has taken the place of the first and lies under the prop, although the
    // prop was placed earlier.
    EXPECT_THAT(host.scene->children(), ElementsAre(background, prop));
    EXPECT_EQ(host.bkgdColor, BLUE);

    // Picked from a list of sets rather than of backgrounds, a background still replaces the old one.
    const auto own = place(newBackground(3).set("propSetType", PropSet::OBJECT));
    // Record 4 has no k, so it is an ordinary object: it replaces nothing and goes on top.
    const auto object = place(newBackground(4).set("propSetType", PropSet::OBJECT));
    EXPECT_THAT(host.scene->children(), ElementsAre(own, prop, object));
    EXPECT_EQ(host.bkgdColor, BLUE) << "only a set picked as a background brings its colour";
}

TEST_F(PropSets, ReportsOnceAfterItsLastChildEvenIfThatFails)
{
    // The art of LOST cannot be loaded, and the set must still count that child as finished, or
    // its report would never come.
    know({record(1, {entry(FIGURE), entry(GLASS), entry(LOST), entry(5, {{"s", PropBase::TYPE_PHOTO}})})});
    const auto set = PropBase::add(setEntry(1), host.scene.get(), PropBase::TYPE_PROPSET);
    int reports = 0;
    // Connected while the children are still loading, so that no report is missed.
    set->completed.connect(this, [&] { ++reports; });

    for (const int pass : {1, 2}) {
        set->resample();
        // Even on the second pass the report comes only after the network has been waited for, not
        // from within resample().
        EXPECT_EQ(reports, pass - 1);
        waitForNetwork();
        EXPECT_EQ(reports, pass);
    }
    EXPECT_EQ(pixel(HEAD), Qt::blue);
}

TEST_F(PropSets, BlurReachesTheChildrenAndTheirOwnSurvivesASave)
{
    know({record(1, {entry(FIGURE, {{"ex", Utils::encode({{"bv", 4}})}})})});
    // Drawn, saved and drawn again: the set itself has no blur, and its zero must not replace the
    // child's 4 on the way.
    const auto set = drawSet(drawSet(setEntry(1))->getSaveData());
    EXPECT_EQ(set->props()[0]->getBlurAmount(), 4);

    set->setBlurAmount(9);
    EXPECT_EQ(set->props()[0]->getBlurAmount(), 9);
    EXPECT_EQ(drawSet(set->getSaveData())->props()[0]->getTexture()->size(), set->props()[0]->getTexture()->size());
}

TEST_F(PropSets, SetThatHoldsItselfDrawsTheRest)
{
    // Set 1 holds itself directly and also through set 2. Both inner references to 1 are left out,
    // so set 2 remains as the one child and its figure is drawn.
    know({record(1, {setEntry(1), setEntry(2)}), record(2, {setEntry(1), entry(FIGURE)})});
    const auto set = drawSet(setEntry(1));
    EXPECT_EQ(set->props().size(), 1u);
    EXPECT_EQ(pixel(HEAD), Qt::green);
}

TEST_F(PropSets, MissingRecordIsFetchedAndBuiltWhenItArrives)
{
    // A brief record names the set without its props, so drawing it needs a fetch. It lies in the
    // user's own pool, which is why the request says mine.
    PropSet::setData({{"userPropSets", Value::list({{{"id", 7}, {"brief", 1}, {"k", RED}}})}});
    answerNext("loadPropsDyn", {{"userPropSets", Value::list({record(7, {entry(FIGURE)}, {{"k", BLUE}})})}});
    drawSet(newBackground(7));

    EXPECT_EQ(server.calls("loadPropsDyn").at(0)["mine"], true);
    EXPECT_EQ(pixel({20, 60}), Qt::green);
    // The colour is that of the fetched record, not the red of the brief one.
    EXPECT_EQ(host.bkgdColor, BLUE);
}

TEST_F(PropSets, LateRecordIsMergedButLeavesAReusedSetAlone)
{
    know({record(1, {entry(FIGURE)})});
    answerNext("loadPropsDyn", {{"communityPropSets", Value::list({record(7, {entry(TOOL)}, {{"k", BLUE}})})}});
    const auto set = placeSet(newBackground(7));
    // The set goes to the pool while its record is still on the way.
    AssetPool::getInstance().add(*set);
    // The rest means something only if the pool hands out the very same object, now for set 1.
    ASSERT_EQ(placeSet(setEntry(1)), set);
    int reports = 0;
    set->completed.connect(this, [&] { ++reports; });
    waitForNetwork();

    EXPECT_TRUE(PropSet::hasData(7));
    // The late reply for set 7 adds no props, sends no second report and leaves the panel's colour
    // alone, since the object now stands for set 1.
    EXPECT_EQ(set->props().size(), 1u);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(host.bkgdColor, 0);
}

TEST_F(PropSets, FailedFetchLeavesAnEmptySetThatIsStillSaved)
{
    server.failNext("loadPropsDyn");
    const auto set = drawSet(setEntry(7));
    EXPECT_TRUE(set->props().empty());
    // The id must survive, or saving the panel after a failed fetch would lose the set.
    EXPECT_EQ(set->getSaveData()["id"], 7);
    EXPECT_EQ(fakeShell.errorsShown, 0);
    EXPECT_FALSE(set->isEditable());
    EXPECT_EQ(fakeShell.reports.at(0).text, "Propset data is null (propset id 7)");
}

TEST_F(PropSets, StashedSetGivesItsChildrenToThePool)
{
    know({record(1, {entry(FIGURE)})});
    const auto set = drawSet(setEntry(1));
    const auto child = set->props()[0];
    AssetPool::getInstance().add(*set);
    EXPECT_TRUE(set->props().empty());
    // The child was pooled by itself, so a plain figure placed next reuses that same object.
    EXPECT_EQ(place(entry(FIGURE)), child);
}

TEST_F(PropSets, GroupedPropsAreSavedAndComeBackLookingTheSame)
{
    // The two glass props lie off to the side at x 300. Grouping moves the second prop below one
    // of them, and without an overlap the picture stays the same.
    const auto below = draw(entry(GLASS, {{"x", 300}}));
    const auto first = draw(entry(FIGURE, {{"x", 20}, {"c", RED}}));
    const auto above = draw(entry(GLASS, {{"x", 300}}));
    const auto second = draw(entry(TOOL, {{"y", 150}, {"r", 10}}));
    const QImage before = render();

    const auto set = std::make_shared<PropSet>();
    set->setBkgd(BLUE, 3);
    set->addProps({first, second});
    // The set takes the place of the lowest prop it was given.
    EXPECT_THAT(host.scene->children(), ElementsAre(below, set, above));
    host.scene->setScale(0.5);
    // The rectangle is measured in the view, so 200 pixels at a scale of 0.5 become 400 in the
    // set, as checked after the reload.
    set->setRelativeClipRect({0, 0, 200, 200}, *host.view);
    host.scene->setScale(1);
    set->onLoaded();
    EXPECT_EQ(set->getSetData()["p"].size(), 2);

    set->setSaved(40, "scene40", "Yard");
    PropSet::add(*set, 5);
    EXPECT_THAT(PropSet::getList(Globals::POOL_MINE, PropSet::BACKGROUND), ElementsAre(40));
    EXPECT_TRUE(PropSet::getURL(40).endsWith("/propset/_40_v5_.png"));
    EXPECT_EQ(PropSet::getData(40)->bkgdGradient, 3);

    // Read before the set leaves the stage, then drawn afresh, so the picture compared below comes
    // from the catalogue record and this entry alone.
    const Value saved = set->getSaveData();
    set->removeFromParent();
    const auto reloaded = drawSet(saved);
    EXPECT_EQ(reloaded->getUIName(), "Yard");
    EXPECT_EQ(reloaded->clipRect(), QRectF(0, 0, 400, 400));
    EXPECT_TRUE(render() == before);

    reloaded->setUIName("Garden");
    waitForNetwork();
    EXPECT_EQ(reloaded->getUIName(), "Garden");
    EXPECT_EQ(server.calls("saveAssetName").at(0)["t"], "PropSet");
}

TEST_F(PropSets, ASavedSetIsUpdatedInItsPlace)
{
    PropSet::setData({{"userPropSets", Value::list({record(40, {entry(FIGURE)}, {{"u", "maker"}, {"v", 3}}),
                                                    record(41, {entry(TOOL)})})}});
    const auto set = drawSet(setEntry(40));
    // The added prop is in the set but not yet in the catalogue until update() writes it there.
    set->addProps({draw(entry(GLASS, {{"x", 50}}))});
    set->setUIName("Two of them");
    PropSet::update(*set);

    const PropSetRecord* record = PropSet::getData(40);
    // Props and name come from the set on the stage, while owner and version stay as the record
    // had them.
    EXPECT_EQ(std::tuple(record->props.size(), record->name, record->owner, record->version),
              std::tuple(2u, "Two of them", "maker", 3));
    EXPECT_THAT(PropSet::getList(Globals::POOL_MINE, PropSet::OBJECT), ElementsAre(40, 41));

    // A set that was never saved has no id, and updating it must not leave a record under 0.
    const auto unsaved = std::make_shared<PropSet>();
    PropSet::update(*unsaved);
    EXPECT_FALSE(PropSet::getData(0));
}

} // namespace
} // namespace korvel
