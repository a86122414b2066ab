/*
 * Checks how the prop library fetches its meta list and art, keeps copies on disk and in memory,
 * and replaces broken ones. The fixture's helpers start a load and wait for it, so the tests can
 * count the server's downloads and read the local files afterwards. The last two tests need no
 * network: they build a FlashProp over bare clips and see what the layer codes make of the
 * children.
 */
#include "assets/props/PropLibrary.h"

#include "assets/AssetFixture.h"
#include "assets/flash/FlashProp.h"
#include "assets/props/PropSimple.h"
#include "io/LocalFile.h"
#include "runtime/data/Json.h"
#include "runtime/device/Clock.h"

namespace korvel {
namespace {

using testing::ElementsAre;

class PropArt : public AssetFixture {
protected:
    /// The outcomes of loading this meta file.
    std::vector<bool> init(const QString& metaFile)
    {
        // Makes the download count cover this load alone.
        server.forgetRequests();
        PropSimple::initCatalog({{"fp", Value::list()}, {"fpm", metaFile}});
        std::vector<bool> outcomes;
        // The callback writes to a local list, so the wait has to end before the function returns.
        // A list, and not a flag, shows when it is called twice or not at all.
        library.init([&](bool loaded) { outcomes.push_back(loaded); });
        waitForNetwork();
        return outcomes;
    }

    bool loadVector(int id)
    {
        library.loadVector(id);
        // False both when the wait runs out and when loading ends without art. Asking for the
        // asset also counts as using it.
        return waitUntil([&] { return !library.isLoading(id); }) && library.getAsset(id);
    }

    static ClipPtr clipWith(int numChildren)
    {
        const auto clip = std::make_shared<VectorClip>();
        for (int child = 0; child < numChildren; ++child)
            clip->addChild(std::make_shared<VectorClip>());
        return clip;
    }

    // One instance for the whole program, so a second init() in a test meets what the first one
    // left.
    PropLibrary& library = PropLibrary::getInstance();
};

TEST_F(PropArt, MetaListIsFetchedOnceForEachVersion)
{
    fakeShell.state().basePath = "art/";
    serve("art/set-2-1.5-meta.json", R"([{"id": 1, "w": 10}])");
    EXPECT_THAT(init("set-2-1.5-meta.json"), ElementsAre(true));
    // The version is cut out of the file name and stored beside the list, under a name that stays
    // the same from one version to the next.
    EXPECT_EQ(LocalFile("art/set-2-version.json").getString(), "1.5");

    EXPECT_THAT(init("set-2-1.5-meta.json"), ElementsAre(true));
    EXPECT_TRUE(server.downloads().isEmpty());

    // The stored version still matches, but the list cannot be parsed, so it has to be fetched
    // again.
    LocalFile("art/set-2-meta.json").putString("[{");
    EXPECT_THAT(init("set-2-1.5-meta.json"), ElementsAre(true));
    EXPECT_EQ(server.downloads().size(), 1);
}

TEST_F(PropArt, FailedMetaDownloadFallsBackOnTheOldCopyWithoutCallingItCurrent)
{
    // Nothing is served and there is no older copy to use, so the load fails.
    EXPECT_THAT(init("set-1-meta.json"), ElementsAre(false));
    serve("set-1-meta.json", R"([{"id": 1, "w": 10}])");
    init("set-1-meta.json");

    serve("set-2-meta.json", "<html>");
    // The reply is no JSON. The list of version 1 stands in, and the load counts as a success.
    EXPECT_THAT(init("set-2-meta.json"), ElementsAre(true));
    EXPECT_EQ(library.getMeta(1)->size.width(), 10);

    serve("set-2-meta.json", R"([{"id": 1, "w": 20}])");
    // Brings the new width only if the fallback was not recorded as version 2; otherwise the old
    // copy would pass for current and no download would start.
    init("set-2-meta.json");
    EXPECT_EQ(library.getMeta(1)->size.width(), 20);
}

TEST_F(PropArt, ArtIsCachedAndABrokenCopyIsReplaced)
{
    loadLibrary();
    LocalFile("props/prop/10_v2_.swf").putString("rubbish");
    EXPECT_TRUE(loadVector(FIGURE));
    // Drops the art from memory, so the next load has to read the disk. One download in all shows
    // that the fresh copy replaced the rubbish there.
    library.purgeUnused(true);
    EXPECT_TRUE(loadVector(FIGURE));
    EXPECT_EQ(server.downloads().size(), 1);

    server.failNext("11_v2_", demo::DemoServer::Fault::Nonsense);
    EXPECT_FALSE(loadVector(GLASS));
    // A reply that cannot be read is not kept, or it would be found in place of the art next time.
    EXPECT_FALSE(LocalFile("props/prop/11_v2_.swf").exists());
}

TEST_F(PropArt, ArtUnusedForThirtySecondsIsDropped)
{
    loadLibrary();
    ASSERT_TRUE(loadVector(FIGURE) && loadVector(GLASS));
    Clock::advance(1);
    // Renews the time of last use. After the next step the figure has been idle for 30001 ms and
    // the glass for exactly 30000, which is still within the limit.
    library.getAsset(GLASS);
    Clock::advance(30000);
    library.purgeUnused();
    EXPECT_EQ(library.getAsset(FIGURE), nullptr);
    EXPECT_NE(library.getAsset(GLASS), nullptr);
}

TEST_F(PropArt, LayerCodesGiveTheChildrenTheirRoles)
{
    // Code "a" makes the prop alphable unless "m" is there as well. In both rows one of the three
    // children is taken out.
    const struct {
        const char* codes;
        int numFills, childrenLeft;
        bool alphable;
    } cases[] = {
        {R"(["i", 1, {"n": 2, "l": [-1]}])", 2, 2, false},
        {R"([0, -1, {"l": [4]}])", 4, 3, false},
        {R"([1, null, 2])", 1, 3, false},
        {R"([1, 6, 2])", 2, 3, false},
        {R"([1, "a"])", 1, 2, true},
        {R"([1, "a", "m"])", 1, 2, false},
    };
    for (const auto& [codes, numFills, childrenLeft, alphable] : cases) {
        // Built anew for each row, because reading the codes can remove children. The third child
        // has one of its own, for the nested lists under "l" to refer to.
        const ClipPtr clip = clipWith(2);
        clip->addChild(clipWith(1));
        const FlashProp art(clip, *Json::decode(codes));
        EXPECT_EQ(art.numFills(), numFills) << codes;
        EXPECT_EQ(clip->numChildren(), childrenLeft) << codes;
        EXPECT_EQ(art.isAlphable(), alphable) << codes;
    }
}

TEST_F(PropArt, MaskerMasksTheFirstFillAndInnerDetailFadesWithSize)
{
    const ClipPtr clip = clipWith(3);
    FlashProp art(clip, Value::list({1, "m", "n"}));
    EXPECT_EQ(clip->childAt(0)->mask(), clip->childAt(1));

    // The values fit a height divided by 600 and held between 0.1 and 1: 90 gives 0.15, 30 would
    // give 0.05 and 900 would give 1.5.
    for (const auto& [height, alpha] : {std::pair{90, 0.15}, {30, 0.1}, {900, 1}}) {
        art.updateInners(QRectF(0, 0, 10, height));
        EXPECT_DOUBLE_EQ(clip->childAt(2)->alpha(), alpha);
    }
}

} // namespace
} // namespace korvel
