/*
 * Tests what Asset does for all its kinds, using Box, a minimal asset with a drawing the tests can
 * change. A plain updateHash only compares the look with the last drawing and marks the asset
 * dirty, while updateHash(true) also draws. Each drawing passes through getArtwork, where Box
 * counts it. The later tests stash boxes in the shared AssetPool and check what it hands back,
 * drops or unlinks.
 */
#include "assets/Asset.h"

#include "assets/AssetFixture.h"
#include "assets/AssetPool.h"
#include "graphics/TextureManager.h"
#include "runtime/device/Clock.h"
#include "runtime/vector/VectorClip.h"

namespace korvel {
namespace {

/// A red rectangle that counts its drawings. It can play a bubble too.
class Box : public Asset {
public:
    using Asset::getHash;
    using Asset::setExtraData;

    // Handed out at each drawing, so a shape added by a test shows only after the next one.
    Artwork artwork{.clip = std::make_shared<VectorClip>()};
    // Selects the list of the pool that the box is stashed in and grabbed from.
    StashKey key{StashKey::Kind::Prop};
    // Weak, so that a bubble does not keep its speaker alive.
    std::weak_ptr<Asset> target;
    int drawings = 0;

    void fill(const QRectF& rect, double alpha = 1)
    {
        artwork.clip->graphics().beginFill(0xFF0000, alpha);
        artwork.clip->graphics().drawRect(rect);
        artwork.clip->graphics().endFill();
    }
    void attach(const AssetPtr& asset)
    {
        target = asset;
        asset->linkTarget(*this);
    }

    QString getTypeName() const override { return TYPE_PROP; }
    Value getSaveData() const override { return {}; }
    StashKey stashKey() const override { return key; }

private:
    std::optional<Artwork> getArtwork() override
    {
        ++drawings;
        return artwork;
    }
    void resampleImage() override
    {
        // A resample of a box that is not dirty costs no drawing.
        if (isDirty())
            redraw();
    }
    void clearTarget() override
    {
        // The target is emptied before unlinkTarget runs, so a call back into this method would
        // find nothing left to do. A speaker that is already gone is skipped.
        if (const AssetPtr asset = std::exchange(target, {}).lock())
            asset->unlinkTarget(*this);
    }
};

class Assets : public AssetFixture {
protected:
    std::shared_ptr<Box> box(int id = 1, const QRectF& rect = {0, 0, 100, 100})
    {
        const auto box = host.scene->addNew<Box>();
        box->init({{"id", id}});
        box->fill(rect);
        return box;
    }

    AssetPool& pool = AssetPool::getInstance();
};

TEST_F(Assets, KeyNamesWhatChangesThePixels)
{
    const auto asset = box(123);
    asset->setScale(0.757);
    // The scale enters the key as a percentage that is cut off, not rounded: 0.757 gives 75.
    EXPECT_EQ(asset->getHash(), "Prop_123_75_col0-0-0-0-0_vis");

    asset->setScale(0.29);
    asset->setExtraData({{"bv", 2}, {"gv", 4}});
    asset->setOpacity(0.5);
    asset->setSilhouette(true, false);
    // In binary floating point 0.29 * 100 falls just short of 29, hence 28. Effects are added only
    // when set, so the key above has none of them.
    EXPECT_EQ(asset->getHash(), "Prop_123_28_col0-0-0-0-0_sil_g4_b2_a50_vis");
}

TEST_F(Assets, RedrawForANewLookOrMoreThanFivePercentOfScale)
{
    // The tolerance is a ratio of the larger scale to the smaller. 0.952 is only 4.8 % less than
    // 1, but 1 / 0.952 is 1.0504 and so just over the limit. After resetRecent even 2 % is enough.
    const struct {
        const char* change;
        void (*make)(Box&);
        bool redraws;
    } cases[] = {
        {"move and turn", [](Box& box) { box.setX(9), box.setRotation(1), box.flipH(); }, false},
        {"5 % larger", [](Box& box) { box.setScale(1.05); }, false},
        {"just more", [](Box& box) { box.setScale(1.0501); }, true},
        {"smaller", [](Box& box) { box.setScale(0.952); }, true},
        {"2 % after resetRecent", [](Box& box) { box.setScale(1.02), box.resetRecent(); }, true},
        {"opacity", [](Box& box) { box.setOpacity(0.5); }, true},
        {"silhouette", [](Box& box) { box.setSilhouette(true, false); }, true},
        {"blur", [](Box& box) { box.setBlurAmount(3, false); }, true},
        {"glow", [](Box& box) { box.setGlowAmount(3, false); }, true},
        {"id", [](Box& box) { box.setId(2); }, true},
    };
    for (const auto& [change, make, redraws] : cases) {
        const auto asset = box();
        // The forced call makes the first drawing, which the change is then measured against.
        ASSERT_TRUE(asset->updateHash(true));
        make(*asset);
        EXPECT_EQ(asset->updateHash(), redraws) << change;
        EXPECT_EQ(asset->isDirty(), redraws) << change;
        // Still one drawing: without the force, updateHash marks the asset and leaves the drawing
        // to a later resample.
        EXPECT_EQ(asset->drawings, 1) << change;
    }
}

TEST_F(Assets, OutOfViewWaitsUntilItIsBack)
{
    host.visibleRect = {0, 0, 300, 300};
    const auto asset = box();
    // The box now spans 500 to 600, beyond a view that ends at 300. The two forced calls below
    // therefore come to a single drawing and leave nothing marked.
    asset->setX(500);
    asset->updateHash(true);
    asset->invalidate(true);
    EXPECT_FALSE(asset->isDirty());
    EXPECT_EQ(asset->drawings, 1);

    // From 250 to 350 the box overlaps the view again, and the change that was held back is
    // noticed.
    asset->setX(250);
    asset->updateHash();
    EXPECT_TRUE(asset->isDirty());
}

TEST_F(Assets, BoundsOfThePreviousIdDoNotPutAReusedAssetOutOfView)
{
    host.visibleRect = {0, 0, 300, 300};
    const auto asset = box();
    asset->updateHash(true);

    // The old bounds, 0 to 100, would place the box at -500 to -400 and out of view. The new art
    // is 900 wide and reaches 400, so it must be drawn. The texture of the old id is dropped at
    // once.
    asset->init({{"id", 2}});
    asset->fill({0, 0, 900, 100});
    asset->setX(-500);
    asset->updateHash();
    EXPECT_TRUE(asset->isDirty());
    EXPECT_EQ(asset->getTexture(), nullptr);
}

TEST_F(Assets, SmallAssetKeepsATouchTargetOf44Pixels)
{
    // At a view scale of 2, 44 pixels are 22 units. The width of 20 is widened to 22, from -11 to
    // 11, while the height of 30 is already enough.
    host.view->setScale(2);
    const auto asset = box(1, {-10, -15, 20, 30});
    // Repeated, because the widened bounds must not be taken for art and grow with each drawing.
    for (int drawing = 0; drawing < 3; ++drawing) {
        asset->invalidate(true);
        EXPECT_EQ(asset->bounds(), QRectF(-11, -15, 22, 30));
        // 10.5 lies beyond the art, which ends at 10, but inside the touch target.
        EXPECT_NE(asset->hitTest({10.5, 0}), nullptr);
    }

    asset->fill({-11, -15, 22, 30});
    asset->invalidate(true);
    // Art that is itself 22 wide needs no extra target, so one child remains.
    EXPECT_EQ(asset->numChildren(), 1);
}

TEST_F(Assets, DoubleTapResetsRotationThenScaleAndKeepsTheFlip)
{
    const auto asset = box();
    asset->flipH();
    asset->setScale(2);
    asset->setRotation(1);

    // Each call undoes one thing: the first only the rotation, the second the size of the scale.
    // The minus sign of the flip survives both.
    asset->resetPosition();
    EXPECT_EQ(asset->rotation(), 0);
    EXPECT_EQ(asset->scaleX(), -2);
    asset->resetPosition();
    EXPECT_EQ(asset->scaleX(), -1);
}

TEST_F(Assets, ImageSpansTheArtWhileItsTextureFollowsTheScreen)
{
    // A texture is the art times view scale over downgrade, plus 2 pixels: 100 * 4 / 2 + 2 is 202.
    // No side exceeds 2048, so art 500 wide gets 2046 / 500 = 4.092 pixels per unit, and its
    // height of 200 becomes 819 + 2.
    const struct {
        double viewScale, downgrade;
        QSizeF art;
        QSize texture;
    } cases[] = {
        {1, 1, {100, 50}, {102, 52}},
        {4, 2, {100, 50}, {202, 102}},
        {10, 1, {500, 200}, {2048, 821}},
        {1, 1, {4092, 1000}, {2048, 502}},
    };
    for (const auto& [viewScale, downgrade, art, texture] : cases) {
        host.view->setScale(viewScale);
        fakeShell.resolutionDowngrade = downgrade;
        const auto asset = box(1, {{-20, 30}, art});
        asset->updateHash(true);
        EXPECT_EQ(asset->getTexture()->size(), texture);
        EXPECT_EQ(asset->bounds(), QRectF({-20, 30}, art));
    }
}

TEST_F(Assets, RoomForBlurFollowsTheScaleOfEachDrawing)
{
    const auto asset = box();
    // Without a second argument the call draws straight away; pivot and texture are read with no
    // updateHash between.
    asset->setBlurAmount(9);
    EXPECT_EQ(asset->getPivot(), QPointF(33, 33));
    EXPECT_EQ(asset->getTexture()->format(), Texture::Format::FullColor);

    asset->setScale(2);
    asset->updateHash(true);
    // The room is constant on screen, so at twice the scale it takes half as many units of the
    // asset: 33 / 2.
    EXPECT_EQ(asset->getPivot(), QPointF(16.5, 16.5));
}

TEST_F(Assets, DrawingsDoNotShowThroughEachOther)
{
    const auto large = box(1, {0, 0, 200, 200});
    large->updateHash(true);
    // Two small squares leave a gap in the middle, where red left over from the larger drawing
    // would show.
    const auto corners = box(2, {0, 0, 10, 10});
    corners->fill({90, 90, 10, 10});
    corners->updateHash(true);

    EXPECT_EQ(corners->getTexture()->image().pixel(50, 50), 0u);
    EXPECT_EQ(large->getTexture()->image().pixelColor(50, 50), Qt::red);
    EXPECT_EQ(corners->hitTest({50, 50}), nullptr);

    // Solid art is hit in its gaps too: the same point missed a moment ago.
    corners->artwork.solid = true;
    EXPECT_EQ(corners->getBMDData().size(), QSize(102, 102));
    EXPECT_NE(corners->hitTest({50, 50}), nullptr);
}

TEST_F(Assets, CroppingLeavesThePixelsWhereTheyWere)
{
    const auto asset = box(1, {60, 80, 50, 60});
    // The invisible square stretches the art to the origin. Cropping cuts it away again, leaving
    // 50 by 60 plus 2 pixels, and the bounds must still start at 60, 80.
    asset->fill({0, 0, 10, 10}, 0);
    asset->artwork.cropped = true;
    asset->updateHash(true);
    EXPECT_EQ(asset->getTexture()->size(), QSize(52, 62));
    EXPECT_EQ(asset->bounds(), QRectF(60, 80, 50, 60));
}

TEST_F(Assets, TextureIsFreedOnlyAfterItsAsset)
{
    auto asset = box();
    asset->updateHash(true);
    const std::weak_ptr<Texture> texture = asset->getTexture();
    const auto other = box();
    other->updateHash(true);
    // Both boxes have id 1, so a texture name made from the id alone would let one free the
    // other's texture.
    EXPECT_NE(asset->getUniqueName(), other->getUniqueName());

    // The temporary keeps the box alive while it leaves its parent and is the last owner, so the
    // box dies at the end of this statement.
    std::exchange(asset, nullptr)->removeFromParent();
    TextureManager::getInstance().freeVolatileTextures();
    EXPECT_TRUE(texture.expired());
    EXPECT_TRUE(TextureManager::getInstance().freeTextureByName(other->getUniqueName()));
}

TEST_F(Assets, BubblesAreLinkedOnceAndUnlinkedWhicheverSideIsStashed)
{
    const auto speaker = box(), first = box(), second = box();
    first->attach(speaker);
    first->attach(speaker);
    second->attach(speaker);
    EXPECT_THAT(speaker->getDialogs(), testing::ElementsAre(first, second));

    // Stashing a bubble takes it off the speaker's list; stashing the speaker, below, clears the
    // bubble's target.
    pool.add(*first);
    EXPECT_THAT(speaker->getDialogs(), testing::ElementsAre(second));
    pool.add(*speaker);
    EXPECT_FALSE(speaker->hasDialogs());
    EXPECT_TRUE(second->target.expired());
}

TEST_F(Assets, PoolPrefersTheSameIdThenTheOldest)
{
    const std::vector boxes{box(1), box(7), box(12), box(12), box(8)};
    for (const auto& asset : boxes)
        pool.add(*asset);
    // Stashing a box twice must not list it twice, or a further box would be pushed out.
    pool.add(*boxes[4]);
    EXPECT_EQ(host.scene->numChildren(), 0);

    const StashKey key = boxes[0]->key;
    EXPECT_EQ(pool.grab<Box>({StashKey::Kind::Prop, 2}, 12), nullptr);
    EXPECT_EQ(pool.grab<Box>(key, 12), boxes[2]);
    EXPECT_EQ(pool.grab<Box>(key, 1), boxes[1]) << "the first has fallen out of a list of four";
    // The two grabs before took boxes 2 and 1, so 4 and 3 are left: the first request for 8 finds
    // its own id, the second gets the remaining box, and the third finds the list empty.
    EXPECT_EQ(pool.grab<Box>(key, 8), boxes[4]);
    EXPECT_EQ(pool.grab<Box>(key, 8), boxes[3]);
    EXPECT_EQ(pool.grab<Box>(key, 8), nullptr);
}

TEST_F(Assets, PoolAgesInMillisecondsAndKeepsNoCharacterOfACharacterTask)
{
    // Weak pointers leave the scene, and later the pool, as sole owners, so expired tells whether
    // the pool has let go.
    const std::weak_ptr old = box(), young = box(), character = box();
    character.lock()->key = {StashKey::Kind::Character};
    fakeShell.state().isCharCreate = true;
    pool.add(*old.lock());
    // The first box is now 3601 ms old and the next ones are new, so markDisused drops only the
    // first.
    Clock::advance(3601);
    pool.add(*young.lock());
    pool.add(*character.lock());
    EXPECT_EQ(pool.grab<Box>({StashKey::Kind::Character}, 1), nullptr);

    pool.markDisused();
    EXPECT_TRUE(old.expired());
    EXPECT_FALSE(young.expired());
    pool.purge();
    EXPECT_TRUE(young.expired() && character.expired());
}

TEST_F(Assets, NewTaskHasStashedAssetsDrawnAnew)
{
    const auto asset = box();
    asset->updateHash(true);
    pool.add(*asset);
    pool.reset();
    host.scene->addChild(pool.grab<Box>(asset->key, 1));
    // Nothing about the look has changed; it is the reset that calls for the new drawing.
    EXPECT_TRUE(asset->updateHash());
}

} // namespace
} // namespace korvel
