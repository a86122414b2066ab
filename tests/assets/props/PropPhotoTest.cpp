/*
 * Checks photo props from the catalogue to the drawn pixel: which photos are listed and found, how
 * an entry is placed, saved and fitted, and how a prop goes through the pool. The fixture
 * registers three photos and serves a plain red picture for one of them, so a red pixel means that
 * it has arrived and been drawn. A prop is dirty for as long as its picture is missing.
 */
#include "assets/props/PropPhoto.h"

#include "assets/AssetFixture.h"
#include "assets/AssetPool.h"
#include "assets/props/PhotoSet.h"
#include "core/Globals.h"
#include "runtime/data/ImageCodec.h"
#include "runtime/data/Json.h"
#include "utils/Utils.h"

namespace korvel {
namespace {

using testing::ElementsAre;

class Photos : public AssetFixture {
protected:
    Photos()
    {
        // The "f" of an entry is joined to its id to make the file name, here 942-a1.png. The
        // second photo is hidden by "hd".
        PropPhoto::setData(*Json::decode(R"({"userPropPhotos": [
            {"id": 942, "n": "Sunny Beach", "w": 590, "h": 300, "f": "-a1.png"},
            {"id": 943, "n": "Beach ball", "w": 20, "h": 20, "hd": 1}, {"id": 944, "n": "Dog", "w": 20, "h": 20}]})"));
        QImage picture(590, 300, QImage::Format_RGB32);
        picture.fill(Qt::red);
        serve("photo/942-a1.png", ImageCodec::encodePng(picture));
    }

    static Value photo(int id) { return entry(id, {{"s", PropBase::TYPE_PHOTO}}); }
};

TEST_F(Photos, HiddenAndMergedPhotosAreKnownButNotListed)
{
    PhotoSet::init(*Json::decode(R"({"phs": {"3": {"icon": "17", "photos": [{"id": 17}, {"id": 944, "n": "Cat"}]}}})"));
    // With false the photos are added to those of the fixture: 944 is renamed from Dog to Cat, and
    // 17 is new.
    PropPhoto::setData(PhotoSet::getPropPhotoData(), false);

    EXPECT_THAT(PropPhoto::getList(Globals::POOL_MINE), ElementsAre(942, 944));
    // Case does not matter in a search. "Beach ball" would match too, but it is hidden.
    EXPECT_THAT(PropPhoto::search(Globals::POOL_MINE, "BEACH"), ElementsAre(942));
    EXPECT_THAT(PropPhoto::search(Globals::POOL_MINE, "cat"), ElementsAre(944));
    EXPECT_FALSE(PropPhoto::has(Globals::POOL_LOCKED));
    // A saved scene may hold photos that are no longer offered, so their data can still be looked
    // up.
    EXPECT_TRUE(PropPhoto::getData(17) && PropPhoto::getData(943));

    EXPECT_THAT(PhotoSet::getList(), ElementsAre(3));
    EXPECT_THAT(PhotoSet::getPhotos(3), ElementsAre(17, 944));
    // The set's icon is the id of a photo, and the address is made from it.
    EXPECT_TRUE(PhotoSet::getURL(3).endsWith("/files/photo/_17.png"));
    EXPECT_TRUE(PhotoSet::exists());
    PhotoSet::init({{"phs", Value::list()}});
    EXPECT_FALSE(PhotoSet::exists());
}

TEST_F(Photos, EntryIsWrittenBackAsItWasRead)
{
    const Value saved{{"id", 942},
                      {"x", 200},
                      {"y", 150},
                      {"z", 0},
                      {"r", -30},
                      {"sz", 0.5},
                      {"sx", -1},
                      {"sy", 1},
                      {"c", 0},
                      {"c2", 0},
                      {"c3", 0},
                      {"c4", 0},
                      {"c5", 0},
                      {"sh", 0},
                      {"a", 100},
                      {"s", PropBase::TYPE_PHOTO},
                      {"ex", Utils::encode({{"bv", 0}, {"ba", 0}, {"gv", 0}})}};
    const auto prop = draw(saved);
    // Compared as text, so the order of the keys counts as well as their values. Standard strings
    // keep a failure message readable.
    EXPECT_EQ(Json::encode(prop->getSaveData()).toStdString(), Json::encode(saved).toStdString());
    EXPECT_FALSE(prop->isDirty());
    // The centre of the photo, which stays put whatever the rotation, size and mirroring.
    EXPECT_EQ(pixel({200, 150}), Qt::red);
}

TEST_F(Photos, NewPhotoIsFittedAboutItsCentreAndDirtyUntilItArrives)
{
    host.visibleCenter = {200, 200};
    // The picture is 590 by 300. The width allows a scale of 0.5 and the height 1, and the smaller
    // one is taken, which gives 295 by 150.
    const auto prop = place({{"id", 942}, {"s", PropBase::TYPE_PHOTO}, {"fit", {{"width", 295}, {"height", 300}}}});
    int reports = 0;
    // Connected before the network is waited for, or the one report could be missed.
    prop->completed.connect(this, [&] { ++reports; });
    EXPECT_TRUE(prop->isDirty());
    waitForNetwork();

    EXPECT_FALSE(prop->isDirty());
    EXPECT_EQ(reports, 1);
    // Half the size off the centre at (200, 200): 200 - 147.5 = 52.5 and 200 - 75 = 125.
    EXPECT_EQ(prop->bounds(), QRectF(52.5, 125, 295, 150));
    EXPECT_EQ(pixel({60, 130}), Qt::red);
    EXPECT_EQ(prop->getSaveData()["s"], PropBase::TYPE_PHOTO);
}

TEST_F(Photos, PooledPhotoKeepsItsPictureOnlyForTheSameId)
{
    const auto prop = draw(photo(942));
    AssetPool::getInstance().add(*prop);
    EXPECT_EQ(place(photo(942)), prop);
    // Clean straight after placing, with no wait for the network, so the picture was still there.
    EXPECT_FALSE(prop->isDirty());

    AssetPool::getInstance().add(*prop);
    EXPECT_EQ(place(photo(999)), prop);
    // The same object now stands for an unknown photo. A transparent pixel shows that the old
    // picture is gone and not drawn under the new id.
    EXPECT_EQ(pixel({5, 5}).alpha(), 0);
}

TEST_F(Photos, FailedDownloadIsTriedAgainAtTheNextPlacing)
{
    server.failNext("photo/942");
    const auto prop = draw(photo(942));
    // A failed download leaves the prop dirty and shows the user no error.
    EXPECT_TRUE(prop->isDirty());
    EXPECT_EQ(fakeShell.errorsShown, 0);

    AssetPool::getInstance().add(*prop);
    // Going through the pool does not preserve the failure: the same id is requested again, and
    // this time the server answers.
    EXPECT_FALSE(draw(photo(942))->isDirty());
}

} // namespace
} // namespace korvel
