/*
 * Checks how the one shared comic keeps its panels, limits, cached records and background saves,
 * against a test server. The fixture gives it a key and three one-letter panels before each test,
 * and order() reads the list back as a string with a plus for the placeholder. Requests are
 * answered later, so a test calls waitForNetwork() before it looks at a result that depends on
 * one.
 */
#include "comics/Comic.h"

#include "comics/ComicPanel.h"
#include "io/Net.h"
#include "support/FakeShell.h"
#include "support/TestData.h"
#include "support/TestServer.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

namespace korvel {

class ComicTest : public testing::Test {
protected:
    // The comic outlives a single test, so its key and panels are set anew here.
    ComicTest()
    {
        shell.task = server.task();
        comic.setKey(demo::SAMPLE_COMIC);
        setScenes("abc");
    }

    /// One panel for each letter.
    void setScenes(const QString& keys, Value data = {})
    {
        for (const QChar key : keys)
            data.edit("scenes").append({{"key", QString(key)}, {"v", 3}});
        comic.setData(data);
    }

    QString order() const
    {
        QString keys;
        for (const auto& panel : comic.getPanels()) {
            // Keys are one letter long, so the length so far is the number of panels passed, which
            // each index must equal.
            EXPECT_EQ(panel->index(), keys.size());
            keys += panel->isPlaceholder() ? "+" : panel->getKey();
        }
        return keys;
    }

    TestServer server;
    FakeShell shell;
    Comic& comic = Comic::getInstance();
};

TEST_F(ComicTest, LimitsLastForOneTask)
{
    setScenes("ab", {{"maxRows", 1},
                     {"maxRowsFixed", true},
                     {"defWidth", "250"},
                     {"maxWidth", "900"},
                     {"rules", Value::list({"chars"})}});
    EXPECT_EQ(comic.limits().defWidth, 250);
    EXPECT_EQ(comic.limits().maxWidth, 899);
    EXPECT_TRUE(comic.limits().presetPosesOnly && !comic.limits().presetCharsOnly);
    EXPECT_TRUE(comic.showNew(false));
    EXPECT_FALSE(comic.showNew(true)) << "the new panel being edited is the third of three";

    comic.restart();
    setScenes("abcd");
    EXPECT_TRUE(comic.showNew(true));
    EXPECT_FALSE(comic.limits().presetPosesOnly);
    EXPECT_EQ(comic.getPanels()[0]->getWidth(), 295);
}

TEST_F(ComicTest, OnlyTheActivePanelsIdentityHasAVersion)
{
    // v is 0 without an active panel, 3 from the active panel's own data, and missing for a panel
    // that is named in the call but not active.
    EXPECT_EQ(comic.getIDData(), (Value{{"key", demo::SAMPLE_COMIC}, {"f", 0}, {"v", 0}}));
    comic.setPanelKey("b");
    EXPECT_EQ(comic.getIDData(), (Value{{"key", demo::SAMPLE_COMIC}, {"f", 0}, {"scene", "b"}, {"v", 3}}));
    EXPECT_EQ(comic.getIDData("c"), (Value{{"key", demo::SAMPLE_COMIC}, {"f", 0}, {"scene", "c"}}));
}

TEST_F(ComicTest, KeysCannotSteerTheImagePath)
{
    // Plain percent encoding leaves dots as they are, and ".." could still be read as a step up.
    EXPECT_EQ(Comic::getImageURL("ab12cd34/../x", "a#?", 0),
              Net::getServer() + "editor/loadImage/ab12cd34%2F%2E%2E%2Fx/a%23%3F/0");
}

TEST_F(ComicTest, RecordsAreCachedUntilTheTaskEndsAndFailuresNever)
{
    const QString key = server.store().work()["comics"][demo::SAMPLE_COMIC]["scenes"][0]["key"].toString();
    // The count covers the whole test so far, so an unchanged number means that the cache
    // answered.
    const auto callsAfterLoad = [&] {
        comic.loadScene(key, [](const Value&) {});
        waitForNetwork();
        return server.calls("loadScene").size();
    };
    server.failNext("loadScene");
    EXPECT_EQ(callsAfterLoad(), 1);
    EXPECT_EQ(callsAfterLoad(), 2);
    EXPECT_EQ(callsAfterLoad(), 2);
    comic.restart();
    comic.setKey(demo::SAMPLE_COMIC);
    EXPECT_EQ(callsAfterLoad(), 3);
    comic.setPanelCache(key, {});
    EXPECT_EQ(callsAfterLoad(), 4) << "caching no record drops the one cached";
}

TEST_F(ComicTest, AMovedPanelLandsBeforeItsTarget)
{
    const struct {
        const char *moved, *target, *order;
    } cases[] = {{"c", "a", "cab+"}, {"a", "c", "bac+"}, {"a", "", "bca+"}, {"b", "b", "abc+"}};
    for (const auto& [moved, target, expected] : cases) {
        setScenes("abc");
        EXPECT_TRUE(comic.movePanel(moved, target));
        // Must come before the wait, while the first save is still under way.
        EXPECT_FALSE(comic.movePanel("a", "")) << "one background save at a time";
        waitForNetwork();
        EXPECT_EQ(order(), expected);
        // From case to case the third key changes (b, c, a, c), so a save left out would show,
        // even for b moved onto itself.
        EXPECT_EQ(server.calls("saveSceneOrder").back()["keys"][2], QString(expected[2]));
    }
}

TEST_F(ComicTest, AnOrderThatWasNotSavedIsPutBack)
{
    server.failNext("saveSceneOrder");
    comic.movePanel("c", "a");
    waitForNetwork();
    EXPECT_EQ(order(), "abc+");
    EXPECT_EQ(shell.saveErrorsShown, 1);
    EXPECT_FALSE(shell.state().backgroundBusy);
}

TEST_F(ComicTest, TheListKeepsItsPlaceholderThroughDeletingAndSaving)
{
    comic.setPanelKey("b");
    comic.deletePanel("b");
    comic.deletePanel({});
    EXPECT_EQ(order(), "ac+");
    EXPECT_EQ(comic.getRecentPanelKey(), "a");

    // The key n is new to the list: its panel goes in before the placeholder and becomes the
    // active one.
    comic.updatePanel({{"scene", "n"}, {"v", 1}});
    EXPECT_EQ(order(), "acn+");
    EXPECT_EQ(comic.getIDData()["scene"], "n");
}

} // namespace korvel
