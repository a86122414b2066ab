/*
 * Checks that skin art and its meta are downloaded once per version, kept on the device and
 * fetched again when an update fails or a copy is damaged. The load helper plays one start of the
 * app against the test server; several loads in a row within a test share the stored files, and
 * the list of downloads shows what each one had to fetch.
 */
#include "app/SkinCache.h"

#include "io/Net.h"
#include "support/FakeShell.h"
#include "support/TestData.h"
#include "support/TestServer.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

namespace korvel {

class SkinCacheTest : public testing::Test {
protected:
    // The members are built before this body runs, so the server can already be used. Both
    // versions have the same art; only the "v" in the meta tells them apart.
    SkinCacheTest()
    {
        Net::init({{"sass", server.site().baseURL + "files/"}});
        for (const QString version : {"1", "2"}) {
            server.store().putFile("skin-" + version + ".swf", testData("figure.swf"));
            server.store().putFile("meta-" + version + ".json", "{\"v\":" + version.toLatin1() + '}');
        }
    }

    /// One start of the app: the meta that it ends with, or null.
    Value load(const QString& version)
    {
        // Makes the later list of downloads cover this start alone.
        server.forgetRequests();
        SkinCache cache(
            {"skin-" + version + ".swf", "meta-" + version + ".json", "skin.swf", "meta.json", "version.json"});
        // Empty means that no answer has come yet, which differs from the null value that stands
        // for a failed load.
        std::optional<Value> result;
        cache.loadArt([&](const ClipPtr& art) {
            if (art)
                cache.loadMeta([&](const Value& meta) { result = meta; });
            else
                result = Value();
        });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
        return result.value_or(Value());
    }

    TestServer server;
    FakeShell shell;
};

TEST_F(SkinCacheTest, DownloadsEachVersionOnceWithItsOwnMeta)
{
    // Version 2 is loaded over the stored version 1. The two downloads are the art and the meta;
    // the repeated start needs neither.
    for (const int version : {1, 2}) {
        EXPECT_EQ(load(QString::number(version))["v"], version);
        EXPECT_EQ(server.downloads().size(), 2);
        EXPECT_EQ(load(QString::number(version))["v"], version);
        EXPECT_EQ(server.downloads(), QStringList());
    }
}

TEST_F(SkinCacheTest, AFailedUpdateIsTriedAgain)
{
    for (const char* file : {"skin-2", "meta-2"}) {
        for (const auto fault : {TestServer::Fault::ServerError, TestServer::Fault::Nonsense}) {
            // Going back to version 1 makes each round a real update. With "meta-2" the art has
            // already arrived when the failure comes, and the next start must still end with
            // version 2.
            load("1");
            server.failNext(file, fault);
            EXPECT_TRUE(load("2").isNull()) << file;
            EXPECT_EQ(load("2")["v"], 2) << file;
        }
    }
}

TEST_F(SkinCacheTest, DamagedCopiesAreReplaced)
{
    load("1");
    for (const char* file : {"skin.swf", "meta.json", "version.json"}) {
        LocalFile(file).putString("rubbish");
        EXPECT_EQ(load("1")["v"], 1) << file;
        // The load before this one repairs the damage; this one shows that the repaired copy was
        // stored, since nothing is downloaded.
        load("1");
        EXPECT_EQ(server.downloads(), QStringList()) << file;
    }
}

} // namespace korvel
