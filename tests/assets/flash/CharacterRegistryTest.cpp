/*
 * Feeds server records to the static CharacterRegistry and checks how they are sorted into pools,
 * edited, renumbered, paged and searched. The registry outlives a single test, so the fixture's
 * constructor loads the same batch anew before each one.
 */
#include "assets/flash/CharacterRegistry.h"

#include "assets/flash/Mannequin.h"
#include "core/Globals.h"
#include "io/Net.h"

namespace korvel::mannequin {

using namespace Globals;
using testing::ElementsAre;
using Registry = CharacterRegistry;

class RegistryTest : public testing::Test {
protected:
    RegistryTest()
    {
        Registry::setData(json(R"({
            "userCharacters": [{"id": 1, "n": "Channel", "u": "me", "v": 3}, {"id": 2, "hd": 0, "u": "SCANNER"},
                               {"id": 3, "hd": 1}, {"id": 4, "t": 1}, null, {"id": 5, "n": "Bob"}],
            "presetCharacters": [{"id": 10, "n": "*Pirate"}, {"id": 11, "n": "Nurse"}, {"id": 12, "n": "Dog", "t": 1}],
            "presetOutfits": [{"id": 20, "t": 1}]})"));
    }

    static std::vector<int> visible(int pool) { return Registry::getList(pool).array; }
};

TEST_F(RegistryTest, SortsBothBatchesIntoPools)
{
    // Ids 3 and 4 belong to the pool but are not listed: one is hidden by hd, the other has a type
    // that the default listing leaves out. The null entry is skipped.
    EXPECT_THAT(visible(POOL_MINE), ElementsAre(1, 2, 5));
    EXPECT_TRUE(Registry::inPool(3, POOL_MINE) && Registry::inPool(4, POOL_MINE));
    // The asterisk sends a preset to the new pool and is cut from its name.
    EXPECT_THAT(visible(POOL_NEW), ElementsAre(10));
    EXPECT_EQ(Registry::getData(10)["n"], "Pirate");
    EXPECT_THAT(visible(POOL_PRESET), ElementsAre(11));
    EXPECT_TRUE(Registry::has(POOL_PRESET_OUTFIT, CARNIVORE));
    EXPECT_FALSE(Registry::has(POOL_MINE, CARNIVORE));

    Registry::setData(json(R"({"communityCharacters": [{"id": 30}, {"id": 31, "hd": 0}, {"id": 5, "n": "Rob"}]})"),
                      false);
    // A community character without hd is not listed, though its data is kept; 31 is listed for
    // its explicit 0.
    EXPECT_THAT(visible(POOL_COMMUNITY), ElementsAre(31));
    EXPECT_TRUE(Registry::hasData(30));
    Registry::revert(5);
    EXPECT_EQ(Registry::getData(5)["n"], "Rob") << "what the server sent is no edit";
}

TEST_F(RegistryTest, RevertsToBeforeTheFirstEditButKeepsOwnerVersionAndName)
{
    Registry::updateByID(1, {{"w", 2}}, POOL_MINE);
    Registry::updateByID(1, {{"w", 3}, {"v", 1}}, POOL_MINE);
    // An update replaces the record, so id and n are gone, but u and v are carried over: the given
    // v of 1 loses to 3.
    EXPECT_EQ(Registry::getData(1), json(R"({"w": 3, "u": "me", "v": 3})"));
    Registry::updateName(1, "Anna");
    Registry::revert(1);
    EXPECT_EQ(Registry::getData(1), json(R"({"id": 1, "n": "Anna", "u": "me", "v": 3})"));
}

TEST_F(RegistryTest, MovesATemporaryCharacterToTheFrontOfTheOwn)
{
    Registry::restoreState(json(R"({"-1": {"n": "New"}, "-3": {}, "5": {"id": 5, "m": 9}, "2": {"id": 2, "m": 0}})"));
    // With -1 and -3 taken, -2 is the nearest free id. Once -1 has become 40 it is free again.
    EXPECT_EQ(Registry::getNextTempID(), -2);
    EXPECT_TRUE(Registry::isChanged(5));
    EXPECT_FALSE(Registry::isChanged(2));

    EXPECT_TRUE(Registry::updateID(-1, 40));
    EXPECT_EQ(Registry::getData(40), json(R"({"id": 40, "n": "New"})"));
    EXPECT_EQ(Registry::getNextTempID(), -1);
    EXPECT_FALSE(Registry::updateID(-1, 41));
    EXPECT_FALSE(Registry::updateID(1, 41));
    Registry::remove(2);
    EXPECT_THAT(visible(POOL_MINE), ElementsAre(40, 1, 5));
}

TEST_F(RegistryTest, PagesSearchesAndNamesThumbnails)
{
    const Registry::Page first = Registry::getList(POOL_MINE, 0, 2);
    EXPECT_THAT(first.array, ElementsAre(1, 2));
    EXPECT_TRUE(first.showNext && !first.showPrev);
    // Page 1 of size 2 starts at the third of 1, 2, 5; the 1 in the last argument does not shift
    // it.
    const Registry::Page last = Registry::getList(POOL_MINE, 1, 2, HUMAN, {1});
    EXPECT_THAT(last.array, ElementsAre(5));
    EXPECT_TRUE(last.showPrev && !last.showNext);
    // The search ignores case and covers both n and u: Channel matches in the one, SCANNER in the
    // other.
    EXPECT_THAT(Registry::searchList(POOL_MINE, "ann").array, ElementsAre(1, 2));

    Net::init({{"sdyn", "https://img/"}});
    EXPECT_EQ(Registry::getURL(1), "https://img/character/_1_v3_.png");
    EXPECT_EQ(Registry::getURL(2), "https://img/character/_2.png");
}

} // namespace korvel::mannequin
