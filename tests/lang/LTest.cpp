/*
 * Checks where L takes its text from: the built-in English, a reply of the server, or the copy
 * cached from an earlier reply. The fixture sets the language in the fake shell, serve queues a
 * reply and load runs a whole init and loadText, waiting until the callback has come exactly once,
 * whether the load worked or failed.
 */
#include "lang/L.h"

#include "support/FakeShell.h"
#include "support/TestData.h"
#include "support/TestServer.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

namespace korvel {

namespace {

class TextTest : public testing::Test {
protected:
    TextTest() { app.task[TASK_LANG] = "fr"; }

    void serve(const Value& map) { server.answerNext("loadText", {{"responseComplete", true}, {"tb", map}}); }

    static void load(int version)
    {
        L::init({{"textVersion", version}});
        int completions = 0;
        L::loadText([&] { ++completions; });
        waitForNetwork();
        EXPECT_EQ(completions, 1);
    }

    FakeShell app;
    TestServer server;
};

} // namespace

TEST(Text, FillsPlaceholdersInOrderAndSpellsOutUnknownKeys)
{
    EXPECT_EQ(L::text("Copy-Confirmed", "Panel"), "Panel copied to clipboard.");
    EXPECT_EQ(L::text("copy-confirmed"), "{Object} copied to clipboard.");
    // An unknown key is its own text. The arguments fill {a} and {b}, {c} is left without one and
    // vanishes, and the dashes become spaces, hence the space at the end. The "{x}" put in is not
    // filled in turn.
    EXPECT_EQ(L::text("{a}-{b}-{c}", "{x}", 2), "{x} 2 ");
    EXPECT_EQ(L::text("X-Y"), "X Y");
    EXPECT_EQ(L::text("my-sets"), "my sets") << "only the server has it";
}

TEST_F(TextTest, AMissingKeyTurnsAllTextToEnglishUntilTheTextIsLoadedAgain)
{
    serve({{"okay", "D'accord"}, {"lines", "a\r\nb\r\nc"}, {"my-sets", "Mes ensembles"}});
    load(30);
    EXPECT_EQ(L::text("okay"), "D'accord");
    EXPECT_EQ(L::text("lines"), "a\nb\r\nc");
    EXPECT_EQ(L::text("my-sets"), "Mes ensembles");
    // The reply has no "revert", and this lookup is what switches to English, so the order of
    // these lines matters.
    EXPECT_EQ(L::text("revert"), "Revert this panel to last saved version?");
    EXPECT_EQ(L::text("okay"), "Okay");
    EXPECT_EQ(L::text("my-sets"), "my sets");
    load(30);
    EXPECT_EQ(L::text("okay"), "D'accord");
}

TEST_F(TextTest, TheCacheServesUntilTheVersionChanges)
{
    serve({{"okay", "old"}});
    load(30);
    serve({{"okay", "new"}});
    // Versions 30 and 0 are met from the cache, so the "new" reply stays queued until 31 asks the
    // server for it.
    for (const auto& [version, expected] : {std::pair{30, "old"}, {0, "old"}, {31, "new"}}) {
        load(version);
        EXPECT_EQ(L::text("okay"), expected) << version;
    }
    app.task[TASK_LANG] = "de";
    EXPECT_FALSE(L::textLoaded());
    EXPECT_EQ(L::text("okay"), "Okay");
}

TEST_F(TextTest, AFailedOrEmptyReplyShowsTheErrorAndLeavesEnglish)
{
    server.failNext("loadText");
    load(31);
    server.answerNext("loadText", nullptr);
    load(31);
    EXPECT_EQ(app.errorsShown, 2);
    EXPECT_EQ(L::text("okay"), "Okay");
    EXPECT_FALSE(L::textLoaded());
}

} // namespace korvel
