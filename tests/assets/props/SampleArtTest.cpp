/*
 * Loads the sample content through the real start-up steps and draws it in sheets: every prop, six
 * props under each effect, and every preset background. Besides leaving a screenshot, each test
 * checks that the pictures exist or differ. inCell() turns a prop id and a cell into a saved
 * entry, which the tests then draw, so the props pass through the same fitting and saving as in
 * the app.
 */
#include "assets/AssetFixture.h"
#include "assets/props/PropLibrary.h"
#include "assets/props/PropSet.h"
#include "assets/props/PropSimple.h"
#include "graphics/Palette.h"
#include "runtime/device/Clock.h"
#include "runtime/display/Quad.h"
#include "support/TestWindow.h"
#include "utils/Utils.h"

namespace korvel {
namespace {

/// The demo's props, loaded as the app loads them. Each test leaves a sheet to look at among the screenshots.
class SampleArt : public AssetFixture {
protected:
    void SetUp() override
    {
        const Value platform = server.store().content("platform.json");
        fakeShell.state().basePath = platform["fsr"].toString();
        Palette::init(platform);
        PropSimple::initCatalog(platform);
        PropSet::setData(platform);
        // The two library steps run one after the other around setData(), and each must succeed. A
        // failed assertion here keeps the test body from running.
        ASSERT_TRUE(load(&PropLibrary::init));
        PropSimple::setData();
        ASSERT_TRUE(load(&PropLibrary::makeAtlas));

        stage().addNew<Quad>(1400, 1000, QColor(0xC8D4DC));
        // Added after the backdrop, so the props are drawn over it.
        stage().addChild(host.view);
    }

    static bool load(void (PropLibrary::*step)(PropLibrary::Outcome))
    {
        // Stays empty until the callback runs, which tells a load that failed from one that has
        // not answered. Both end in false.
        std::optional<bool> outcome;
        (PropLibrary::getInstance().*step)([&](bool loaded) { outcome = loaded; });
        // The clock stands still unless it is advanced, so each round of waiting moves it on by
        // one.
        return waitUntil([&] { return Clock::advance(1), outcome.has_value(); }) && *outcome;
    }

    /// A new prop in a cell of the sheet, as it is saved.
    Value inCell(int id, int column, int row)
    {
        // The middle of the cell: column 2 and row 1 give (2.5 * 160, 1.5 * 160) = (400, 240).
        host.visibleCenter = QPointF(column + 0.5, row + 0.5) * CELL;
        const Value fit{{"width", CELL - 20}, {"height", CELL - 20}, {"force", true}};
        // Made without a parent, only to read the record of a new prop. The test draws that record
        // itself.
        return PropBase::add({{"id", id}, {"fit", fit}}, nullptr, PropBase::TYPE_PROP, {.doUpdateHash = false})
            ->getSaveData();
    }

    static constexpr int CELL = 160;
    TestWindow window{{1400, 1000}};
};

TEST_F(SampleArt, EveryPropHasAThumbnailAndDraws)
{
    const std::vector<int> ids = PropSimple::getAll();
    ASSERT_FALSE(ids.empty());
    for (int index = 0; index < std::ssize(ids); ++index) {
        EXPECT_NE(PropLibrary::getInstance().getTexture(ids[index]), nullptr) << ids[index];
        // Eight columns of 160 use 1280 of the 1400 pixels. Index 9, for example, goes to column 1
        // of row 1.
        EXPECT_NE(draw(inCell(ids[index], index % 8, index / 8))->getTexture(), nullptr) << ids[index];
    }
    EXPECT_TRUE(fakeShell.reports.empty());
    screenshot("props");
}

TEST_F(SampleArt, EveryEffectChangesThePicture)
{
    // The first effect is empty, so each row starts with the plain picture that the others are
    // compared with.
    const Value effects[] = {
        Value::object(),
        {{"c", 20}, {"c2", 56}, {"c3", 14}},
        {{"ex", Utils::encode({{"bv", 6}})}},
        {{"ex", Utils::encode({{"gv", 4}})}},
        {{"sh", 1}, {"c", 20}},
        {{"a", 40}},
    };
    const std::vector<int> ids = PropSimple::getAll();
    for (int row = 0; row < 6; ++row) {
        QImage plain;
        for (int column = 0; const Value& effect : effects) {
            Value saved = inCell(ids.at(row), column++, row);
            const auto prop = draw(Utils::mergeObjects(saved, effect));
            if (plain.isNull())
                plain = prop->getTexture()->image();
            else
                EXPECT_EQ(prop->getTexture()->image() != plain, !effect.has("a") || prop->isAlphable()) << ids[row];
        }
    }
    screenshot("prop-effects");
}

TEST_F(SampleArt, EveryPresetBackgroundDrawsAllItsProps)
{
    const Value platform = server.store().content("platform.json");
    host.view->setScale(0.55);
    int cell = 0;
    for (const Value& record : platform["presetPropSets"].items()) {
        const int id = record["id"].toInt();
        // Two sets to a row: cell 3 lies at (1890, 900). At the scale of 0.55 two widths of 1260
        // take 1386 of the 1400 pixels.
        const Value place{{"s", PropBase::TYPE_PROPSET}, {"x", 630 + cell % 2 * 1260}, {"y", 300 + cell / 2 * 600}};
        const auto set = std::dynamic_pointer_cast<PropSet>(draw(entry(id, place)));
        EXPECT_EQ(std::ssize(set->props()), record["p"].size()) << id;
        EXPECT_FALSE(set->isDirty()) << id;
        ++cell;
    }
    // Without any preset the loop would pass without checking anything.
    EXPECT_GT(cell, 0);
    screenshot("prop-sets");
}

} // namespace
} // namespace korvel
