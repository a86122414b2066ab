/*
 * Runs AtlasManager's loading of colour atlases against a local test server and checks what is
 * downloaded, kept and shown. publish puts the files of one version on the server, and load plays
 * one start of the app with a new manager. Files saved by one load are still there for the next
 * within a test, which is how updates and damaged copies are tried.
 */
#include "graphics/AtlasManager.h"

#include "io/LocalFile.h"
#include "io/Net.h"
#include "runtime/data/ImageCodec.h"
#include "runtime/device/Clock.h"
#include "support/FakeShell.h"
#include "support/TestServer.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace korvel {
namespace {

class Atlases : public testing::Test, public Lifetime {
protected:
    Atlases()
    {
        Clock::useVirtualTime();
        fakeShell.state().basePath = "test/";
        Net::init({{"sass", server.site().baseURL + "files/"}});
    }

    void serve(const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(server.store().putFile("test/colors/colors-" + name, bytes));
    }

    /// A set of two items, each with one swatch in the colour.
    void publish(const QString& version, const QColor& color)
    {
        // Both items get a sheet of one colour, so a swatch tells which version its picture came
        // from.
        QImage sheet(4, 4, QImage::Format_RGB32);
        sheet.fill(color);
        for (const QString item : {"0", "1"}) {
            const QString entry = R"(<SubTexture name="color-%1" x="0" y="0" width="2" height="2"/>)";
            serve(item + '-' + version + ".xml", "<TextureAtlas>" + entry.arg(item).toUtf8() + "</TextureAtlas>");
            serve(item + '-' + version + ".png", ImageCodec::encodePng(sheet));
        }
        // "i" is the number of the last item, so 1 covers items 0 and 1. "v" has to match the
        // version being loaded, or the load fails.
        serve("meta-" + version + ".json", R"({"i": 1, "v": )" + version.toUtf8() + "}");
        serve("map-" + version + ".json", R"([{"b": )" + version.toUtf8() + "}]");
    }

    /// One run of the app.
    bool load(const QString& version)
    {
        server.forgetRequests();
        progress.clear();
        atlas = std::make_unique<AtlasManager>(AtlasManager::TYPE_COLOR, version);
        atlas->changed.connect(this, [this](const AtlasManager::Progress& step) { progress.push_back(step.value); });
        std::vector<bool> outcomes;
        // Outcomes are collected in a list so that a callback that comes twice, or not at all, is
        // noticed.
        atlas->load(true, [&](bool loaded) { outcomes.push_back(loaded); });
        // Virtual time stands still unless advanced, so network and clock take turns until the
        // load has gone through its stages.
        for (int step = 0; step < 10; ++step) {
            waitForNetwork();
            Clock::advance(1);
        }
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes == std::vector{true};
    }

    // The id must be in the atlas, since getTexture gives null for an unknown name.
    QColor swatch(int id) const { return atlas->getTexture("color-" + QString::number(id))->image().pixelColor(0, 0); }

    TestServer server;
    FakeShell fakeShell;
    std::unique_ptr<AtlasManager> atlas;
    std::vector<double> progress;
};

TEST_F(Atlases, EachVersionIsDownloadedOnce)
{
    for (const auto& [version, color] : {std::pair{"1", Qt::red}, {"2", Qt::blue}}) {
        publish(version, color);
        // The first run fetches six files: an XML and a PNG for each of the two items, the meta
        // file and the map. The second finds them all saved.
        for (const int downloads : {6, 0}) {
            ASSERT_TRUE(load(version));
            EXPECT_EQ(server.downloads().size(), downloads);
            EXPECT_EQ(swatch(1), color);
            EXPECT_EQ(atlas->colorMap()[0]["b"].toString(), version);
        }
    }
    // load clears the list each time, so these are the steps of the last run, which downloaded
    // nothing.
    EXPECT_THAT(progress, testing::Pointwise(testing::DoubleEq(), {0.1, 0.2, 0.4, 0.6}));
    EXPECT_EQ(atlas->getTexture("color-9"), nullptr);
}

TEST_F(Atlases, UpdateThatWasCutShortLeavesNoMixOfVersions)
{
    publish("1", Qt::red);
    publish("2", Qt::blue);
    // After the broken update, the app may start with the old version again or go on to the new
    // one. Either way both swatches must have the same version's colour.
    for (const auto& [next, color] : {std::pair{"1", Qt::red}, {"2", Qt::blue}}) {
        ASSERT_TRUE(load("1"));
        // This is the picture of item 1 in version 2.
        server.failNext("colors-1-2.png");
        EXPECT_FALSE(load("2"));

        ASSERT_TRUE(load(next));
        EXPECT_EQ(swatch(0), color);
        EXPECT_EQ(swatch(1), color);
    }
}

TEST_F(Atlases, BrokenCopiesAreFetchedAgain)
{
    publish("1", Qt::red);
    load("1");
    // Saved copies carry no version in their names, unlike the files on the server.
    LocalFile("test/colors/colors-1.png").putString("rubbish");
    LocalFile("test/colors/colors-map.json").putString("[");
    EXPECT_TRUE(load("1"));
    // Fewer than the six of a full download, so intact copies are kept.
    EXPECT_EQ(server.downloads().size(), 3);
}

TEST_F(Atlases, LastingMismatchAndRubbishEndInFailure)
{
    serve("meta-1.json", R"({"i": 1, "v": 0})");
    EXPECT_FALSE(load("1"));
    // The server keeps giving the wrong version, so the load must give up instead of asking for
    // ever.
    EXPECT_EQ(server.downloads().size(), 2);

    for (const char* file : {"meta-1.json", "0-1.xml", "1-1.png", "map-1.json"}) {
        // Publishing again repairs the file broken in the round before, so only one is bad at a
        // time.
        publish("1", Qt::red);
        serve(file, "<html");
        EXPECT_FALSE(load("1")) << file;
    }
}

} // namespace
} // namespace korvel
