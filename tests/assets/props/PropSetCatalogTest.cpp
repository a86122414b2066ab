/*
 * Seeds the static set catalogue with one JSON document, then checks which ids each listing,
 * search or merge gives and in what order. The catalogue outlives a single call, so merge() builds
 * on what the constructor loaded. searchCommunity() takes a search through the fake server and
 * returns what it cost in requests.
 */
#include "assets/AssetFixture.h"
#include "assets/props/PropSet.h"
#include "core/Globals.h"
#include "runtime/data/Json.h"

namespace korvel {
namespace {

using namespace Globals;
using testing::ElementsAre;
using testing::IsEmpty;

class SetCatalog : public AssetFixture {
protected:
    SetCatalog()
    {
        PropSet::setData(*Json::decode(R"({
            "userPropSets": [{"id": 1, "n": "Desk"}, {"id": 2, "n": "Old desk", "hd": 1}],
            "presetPropSets": [{"id": 11, "k": 4, "setting": "007.01"}, {"id": 13, "k": 4, "setting": "012.02"},
                               {"id": 12, "k": 4, "setting": "012.01"}, {"id": 14, "k": 4}, {"id": 15, "k": 4}],
            "lockedPropSets": [{"id": 21}, {"id": 22, "n": "Boat", "u": "Maria", "shared": 1, "brief": 1}]})"));
    }

    static void merge(const char* json) { PropSet::setData(*Json::decode(json), false); }

    /// The number of calls that the search has made.
    std::size_t searchCommunity(const QString& text)
    {
        // Forgetting earlier requests makes the result the cost of this search alone. The callback
        // has to run after a failure too, and with the spinner gone.
        server.forgetRequests();
        bool answered = false;
        PropSet::searchCommunity(text, PropSet::OBJECT, [&] { answered = true; });
        waitForNetwork();
        EXPECT_TRUE(answered && !fakeShell.spinner);
        return server.calls("loadPropsDyn").size();
    }
};

TEST_F(SetCatalog, FilesSetsByPoolAndKind)
{
    // Set 2 has hd 1, so it is known but not listed.
    EXPECT_THAT(PropSet::getList(POOL_MINE, PropSet::OBJECT), ElementsAre(1));
    EXPECT_TRUE(PropSet::hasData(2));
    EXPECT_FALSE(PropSet::has(POOL_MINE, PropSet::BACKGROUND));
    EXPECT_EQ(PropSet::getPool(21), POOL_LOCKED);
    // Both come from the locked list, but 22 is marked shared and therefore lands in the community
    // pool.
    EXPECT_EQ(PropSet::getPool(22), POOL_COMMUNITY);
    EXPECT_EQ(PropSet::getPool(99), -1);
    EXPECT_TRUE(PropSet::communityVisible());
}

TEST_F(SetCatalog, ListsOneSetForEachSettingWithTheTemplatesFirst)
{
    // Within setting 012 the order follows the full setting number, 012.01 before 012.02, although
    // the data names 13 first.
    EXPECT_THAT(PropSet::getList(POOL_PRESET, PropSet::BACKGROUND, "012"), ElementsAre(12, 13));
    EXPECT_THAT(PropSet::getList(POOL_PRESET, PropSet::BACKGROUND, "003"), IsEmpty());
    // Set 12 stands for both sets of 012, while 14 and 15 have no setting and are each listed.
    EXPECT_THAT(PropSet::getList(POOL_PRESET, PropSet::BACKGROUND), ElementsAre(11, 12, 14, 15));
    host.templateSetting = "012";
    EXPECT_THAT(PropSet::getList(POOL_PRESET, PropSet::BACKGROUND), ElementsAre(12, 11, 14, 15));
}

TEST_F(SetCatalog, SearchesNamesOwnersAndSettings)
{
    host.settingNames["012"] = "At School";
    EXPECT_THAT(PropSet::search(POOL_MINE, PropSet::OBJECT, "DESK"), ElementsAre(1));
    EXPECT_THAT(PropSet::search(POOL_COMMUNITY, PropSet::OBJECT, "maria"), ElementsAre(22));
    // A search finds the setting's name, keeps the order of the data and does not fold sets of one
    // setting together.
    EXPECT_THAT(PropSet::search(POOL_PRESET, PropSet::BACKGROUND, "school"), ElementsAre(13, 12));
}

TEST_F(SetCatalog, FullRecordReplacesABriefOneButNeverTheOtherWayRound)
{
    EXPECT_FALSE(PropSet::hasData(22));
    merge(R"({"communityPropSets": [{"id": 22, "n": "Ship"}]})");
    // Set 3, sent beside a community list, does not reach the user's own list. Set 4, sent without
    // one, does.
    merge(R"({"communityPropSets": [{"id": 22, "n": "Raft", "brief": 1}], "userPropSets": [{"id": 3}]})");
    merge(R"({"userPropSets": [{"id": 22, "n": "Raft", "brief": 1}, {"id": 4}]})");

    EXPECT_TRUE(PropSet::hasData(22));
    // The full record had no owner, so the one from the brief record is kept.
    EXPECT_EQ(PropSet::getData(22)->owner, "Maria");
    EXPECT_THAT(PropSet::search(POOL_COMMUNITY, PropSet::OBJECT, "ship"), ElementsAre(22));
    EXPECT_THAT(PropSet::getList(POOL_MINE, PropSet::OBJECT), ElementsAre(1, 4));
}

TEST_F(SetCatalog, CommunitySearchIsRepeatedOnlyAfterAFailureOrARestart)
{
    server.failNext("loadPropsDyn");
    EXPECT_EQ(searchCommunity("car"), 1u);
    answerNext("loadPropsDyn", {{"communityPropSets", Value::list({{{"id", 30}, {"n", "Car"}}})}});
    // The failed search was not remembered, so this one asks again. Its answer is, so the third
    // costs nothing.
    EXPECT_EQ(searchCommunity("car"), 1u);
    EXPECT_EQ(searchCommunity("car"), 0u);
    EXPECT_THAT(PropSet::search(POOL_COMMUNITY, PropSet::OBJECT, "car"), ElementsAre(30));

    PropSet::restart();
    EXPECT_THAT(PropSet::getList(POOL_PRESET, PropSet::BACKGROUND, "012"), IsEmpty());
    EXPECT_EQ(searchCommunity("car"), 1u);
    EXPECT_EQ(fakeShell.errorsShown, 0);
}

} // namespace
} // namespace korvel
