/*
 * Follows single library props from their saved entry to the stage and back: what an entry
 * restores, which colours and opacity a prop accepts, and what it shows while its art is missing.
 * place() puts a prop on the stage without waiting for its art, and draw() leaves it drawn; many
 * tests depend on the difference. The asset pool and the library are shared through getInstance(),
 * so reuse and purging are tested through them. The last test covers the catalogue's search,
 * filter and packs.
 */
#include "assets/props/PropSimple.h"

#include "assets/AssetFixture.h"
#include "assets/AssetPool.h"
#include "assets/props/PropLibrary.h"
#include "assets/props/PropPack.h"
#include "graphics/Palette.h"
#include "runtime/data/Json.h"
#include "utils/Utils.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class LibraryProps : public AssetFixture {
protected:
    LibraryProps() { loadLibrary(); }

    // Extra fields for an entry that set only the blur amount, so that two entries differ in
    // nothing else.
    static Value blurred(int amount) { return {{"ex", Utils::encode({{"bv", amount}, {"ba", 0}, {"gv", 0}})}}; }
    /// Just outside the head.
    static constexpr QPoint BESIDE_HEAD{7, 20};
};

TEST_F(LibraryProps, EntryIsWrittenBackAsItWasRead)
{
    // The unary plus makes a plain value of FIGURE. That prop has two fills, yet the colours in c4
    // and c5 must be written back too.
    const Value saved{{"id", +FIGURE},
                      {"x", 12.5},
                      {"y", -40},
                      {"z", 0},
                      {"r", -119.3},
                      {"sz", 0.75},
                      {"sx", -1},
                      {"sy", 1},
                      {"c", RED},
                      {"c2", BLUE},
                      {"c3", 0},
                      {"c4", 193},
                      {"c5", 77},
                      {"sh", 1},
                      {"a", 57},
                      {"s", 0},
                      {"ex", Utils::encode({{"bv", 3}, {"ba", 45}, {"gv", 2}})}};
    EXPECT_EQ(Json::encode(draw(saved)->getSaveData()).toStdString(), Json::encode(saved).toStdString());
}

TEST_F(LibraryProps, EveryChangeShowsInTheNextRecord)
{
    const AssetPtr prop = draw(entry(FIGURE));
    auto& library = static_cast<PropBase&>(*prop);
    // The changes are made one after another to the same prop, so each is compared with the record
    // just before it and not with the first one.
    const struct {
        const char* change;
        // Even a move of 1e-9 has to show, so positions may be neither rounded nor compared with a
        // tolerance.
        std::function<void()> make;
    } changes[] = {
        {"a hair to the right", [&] { prop->setPosition(prop->position() + QPointF(1e-9, 0)); }},
        {"a turn", [&] { prop->setRotation(0.5); }},
        {"a size", [&] { prop->setScale(0.5); }},
        {"a flip", [&] { prop->flipH(); }},
        {"a colour", [&] { library.setColor(1, RED); }},
        {"a silhouette", [&] { prop->setSilhouette(true); }},
        {"an opacity", [&] { prop->setOpacity(0.5); }},
        {"a blur", [&] { prop->setBlurAmount(4); }},
    };
    for (const auto& [change, make] : changes) {
        const QByteArray before = Json::encode(prop->getSaveData());
        // Reading the record twice without a change must give the same text, or every panel would
        // look edited.
        EXPECT_EQ(Json::encode(prop->getSaveData()), before) << "no change";
        make();
        EXPECT_NE(Json::encode(prop->getSaveData()), before) << change;
    }
}

TEST_F(LibraryProps, UnknownPropsAndWebImagesAreRefused)
{
    EXPECT_EQ(place(entry(99)), nullptr);
    EXPECT_EQ(place(entry(FIGURE, {{"s", PropBase::TYPE_WEB}})), nullptr);
    EXPECT_EQ(host.scene->numChildren(), 0);
}

TEST_F(LibraryProps, NewPropIsCentredFittedAndGivenItsDefaultColours)
{
    host.visibleCenter = {30, 40};
    const struct {
        int id;
        bool force;
        double scale;
        int color;
    } cases[] = {{FIGURE, false, 1, GREEN}, {FIGURE, true, 1.3275, GREEN}, {GLASS, false, 0.4425, BLUE}};
    // Without force a prop that fits keeps its scale of 1 and only a larger one shrinks, here the
    // glass to 0.4425. With force the figure grows to 1.3275.
    for (const auto& [id, force, scale, color] : cases) {
        const Value saved =
            place({{"id", id}, {"fit", {{"width", 295}, {"height", 300}, {"force", force}}}})->getSaveData();
        EXPECT_DOUBLE_EQ(saved["sz"].toNumber(), scale);
        EXPECT_EQ(QPointF(saved["x"].toNumber(), saved["y"].toNumber()), host.visibleCenter);
        EXPECT_EQ(saved["c"], color);
        // z is the place in the stack, so the three props placed in turn get 0, 1 and 2.
        EXPECT_EQ(saved["z"], host.scene->numChildren() - 1);
    }
}

TEST_F(LibraryProps, GoesToItsLayerAndIsLockedUnderATemplate)
{
    EXPECT_FALSE(place(entry(FIGURE))->isLocked());
    fakeShell.templateActive = true;
    // Layer 0 puts the new prop below the figure that is already there. The lock comes from the
    // template being active at this moment.
    const auto prop = PropBase::add(entry(FIGURE), host.scene.get(), PropBase::TYPE_PROP, {.layer = 0});
    EXPECT_EQ(host.scene->childIndex(*prop), 0);
    EXPECT_TRUE(prop->isLocked());
}

TEST_F(LibraryProps, PropsOfOneIdShareADownloadButNotTheirColours)
{
    // Placed without waiting, so the second figure asks for the same art while the first request
    // is still open.
    const auto first = place(entry(FIGURE, {{"c", RED}, {"c2", YELLOW}}));
    draw(entry(FIGURE, {{"x", 200}}));

    EXPECT_EQ(server.downloads().size(), 1);
    EXPECT_EQ(pixel(HEAD), Qt::red);
    EXPECT_EQ(pixel(ARM).rgb(), qRgb(255, 255, 0));
    EXPECT_EQ(pixel(HEAD + QPoint(200, 0)), Qt::green);
    EXPECT_EQ(pixel(ARM + QPoint(200, 0)).rgb(), qRgb(0, 0, 255)) << "a fill without a colour stays as it was drawn";
    EXPECT_NE(first->hitTest(HEAD), nullptr);
    // The hit test follows the drawn shape: a hole in the figure does not count as the prop,
    // although it lies within its bounds.
    EXPECT_EQ(first->hitTest(HOLE), nullptr);
}

TEST_F(LibraryProps, ColourRules)
{
    const auto prop = draw(entry(TOOL, {{"c", RED}, {"c3", RED}, {"c4", RED}}));
    // Setting 0 does not simply clear a slot. As the check below shows, slot 2 stays red and slot
    // 3 turns blue.
    prop->setColor(2, 0);
    prop->setColor(3, 0);
    prop->setColor(0, Palette::TRANSPARENT_ID);
    EXPECT_THAT(prop->colorID(), ElementsAre(Palette::TRANSPARENT_ID, 0, RED, BLUE, 0));
    prop->updateHash(true);
    EXPECT_EQ(pixel(HEAD).alpha(), 0);

    prop->setSilhouette(true);
    prop->setColor(0, GREEN);
    // A silhouette has a single colour, so slot 0 takes the green and slot 1 ignores it.
    prop->setColor(1, GREEN);
    EXPECT_THAT(prop->colorID(), ElementsAre(GREEN, 0, RED, BLUE, 0));

    const auto figure = draw(entry(FIGURE));
    // Whether a fill may be transparent depends on the slot, here yes for 2 and no for 1.
    EXPECT_TRUE(figure->allowTransparent(2));
    EXPECT_FALSE(figure->allowTransparent(1));
}

TEST_F(LibraryProps, SilhouetteIsOneOpaqueColourWithoutHandles)
{
    const auto figure = draw(entry(FIGURE, {{"c", RED}, {"c2", BLUE}, {"sh", 1}}));
    const auto tool = draw(entry(TOOL, {{"x", 200}, {"sh", 1}}));
    // The arm belongs to the second fill, which is blue, but a silhouette paints it in the first
    // colour.
    EXPECT_EQ(pixel(ARM), Qt::red);
    EXPECT_EQ(pixel(ARM + QPoint(200, 0)).alpha(), 0);

    figure->setSilhouette(false);
    tool->setSilhouette(false);
    EXPECT_EQ(pixel(ARM).rgb(), qRgb(0, 0, 255));
    EXPECT_GT(pixel(ARM + QPoint(200, 0)).alpha(), 0);
}

TEST_F(LibraryProps, OpacityShowsOnlyOnAlphableArt)
{
    const auto glass = draw(entry(GLASS, {{"a", 40}}));
    const auto figure = draw(entry(FIGURE, {{"x", 200}, {"a", 40}}));
    // An opacity of 40 percent gives 0.4 * 255 = 102. The figure keeps 255, since its art does not
    // take opacity.
    EXPECT_NEAR(pixel(HEAD).alpha(), 102, 1);
    EXPECT_EQ(pixel(HEAD + QPoint(200, 0)).alpha(), 255);
    // The see-through prop has a full colour texture, while the opaque one makes do with the
    // packed format.
    EXPECT_EQ(glass->getTexture()->format(), Texture::Format::FullColor);
    EXPECT_EQ(figure->getTexture()->format(), Texture::Format::Packed16);

    // A silhouette is opaque, so the saved 40 no longer shows.
    glass->setSilhouette(true);
    EXPECT_FALSE(glass->isAlphable());
    EXPECT_EQ(pixel(HEAD).alpha(), 255);
}

TEST_F(LibraryProps, CopyShowsItsBlurAtOnceAndAnUndoneBlurGoes)
{
    AssetPool::getInstance().add(*draw(entry(FIGURE)));
    // The pool now holds figures to reuse, with and without a blur.
    AssetPool::getInstance().add(*place(entry(FIGURE, blurred(8))));
    const auto prop = place(entry(FIGURE, blurred(8)));
    // Only a blur spreads beyond the head. There is no wait before this check, so the blurred
    // picture has to be there at once.
    EXPECT_GT(pixel(BESIDE_HEAD).alpha(), 0);

    AssetPool::getInstance().add(*prop);
    EXPECT_EQ(place(entry(FIGURE, blurred(0))), prop);
    // The same object comes back without a blur, and its old blurred picture must not stay on the
    // stage.
    EXPECT_EQ(pixel(BESIDE_HEAD).alpha(), 0);
}

TEST_F(LibraryProps, PooledPropKeepsItsPictureOnlyForTheSameId)
{
    const auto prop = draw(entry(FIGURE));
    const TexturePtr texture = prop->getTexture();
    AssetPool::getInstance().add(*prop);
    // Drops the art from the library, so the picture below can only be the one that the prop kept.
    PropLibrary::getInstance().purgeUnused(true);

    EXPECT_EQ(place(entry(FIGURE)), prop);
    EXPECT_EQ(prop->getTexture(), texture);
    EXPECT_EQ(pixel(HEAD), Qt::green);
    EXPECT_EQ(prop->getNumFills(), 2) << "although the art has been dropped";

    AssetPool::getInstance().add(*prop);
    // The object now stands for a prop whose art cannot be loaded. Showing nothing is right, and
    // the old figure would be wrong.
    EXPECT_EQ(draw(entry(LOST, {{"c", GREEN}})), prop);
    EXPECT_EQ(pixel(HEAD).alpha(), 0);
}

TEST_F(LibraryProps, PropStashedWhileItWaitsIsDrawnAtTheScaleOfItsNextPlace)
{
    host.view->setScale(3);
    // Stashed while its art is still loading. The download then ends with the prop on no stage,
    // where it has no scale to be drawn at.
    AssetPool::getInstance().add(*place(entry(GLASS)));
    waitForNetwork();
    // The glass is 60 wide, so at a scale of 3 it takes 60 * 3 + 2 = 182 pixels. Drawn at a scale
    // of 1 it would have 62.
    EXPECT_EQ(draw(entry(GLASS))->getTexture()->width(), 60 * 3 + 2);
}

TEST_F(LibraryProps, WhilePurgedArtComesBackTheLastPictureStandsInOnlyForTheSameLook)
{
    const auto prop = draw(entry(FIGURE));
    PropLibrary::getInstance().purgeUnused(true);
    prop->setColor(0, RED);
    // The art is gone, so the new colour cannot be drawn yet. Nothing is shown until it is back.
    prop->updateHash(true);
    EXPECT_EQ(prop->getTexture(), nullptr) << "a picture of the old colour";
    EXPECT_EQ(pixel(HEAD).alpha(), 0);
    waitForNetwork();
    EXPECT_EQ(pixel(HEAD), Qt::red);

    const TexturePtr texture = prop->getTexture();
    PropLibrary::getInstance().purgeUnused(true);
    host.view->setScale(2);
    prop->updateHash(true);
    // A picture in another size still has the right look, so it stays until the sharper one is
    // ready.
    EXPECT_EQ(prop->getTexture(), texture) << "only the scale changed";
    waitForNetwork();
    EXPECT_GT(prop->getTexture()->width(), texture->width()) << "drawn again at the new scale";
}

TEST_F(LibraryProps, MissingArtIsReportedAndAskedForAgain)
{
    const auto prop = draw(entry(LOST));
    // Asking for the fills of missing art sends the second report. The first came from the failed
    // load.
    EXPECT_EQ(prop->getNumFills(), 0);
    ASSERT_EQ(fakeShell.reports.size(), 2u) << "the failed load is reported by the library alone";
    EXPECT_EQ(fakeShell.reports[0].text, "MC is null (prop ID 13)");
    EXPECT_EQ(fakeShell.reports[1].id, AppError::PropMissingForFills);
    EXPECT_EQ(fakeShell.reports[1].text, "Prop vector not found: 13");

    // The art can be had from now on, and resample() must ask the server again instead of
    // remembering the failure.
    serve("props/prop/13.swf", testData("figure.swf"));
    prop->resample();
    waitForNetwork();
    EXPECT_EQ(pixel(HEAD), Qt::white);
}

TEST_F(LibraryProps, CatalogueSearchesFiltersAndPacks)
{
    Value data = *Json::decode(R"({"fp": ["a", "b"], "p": [
        {"id": 12, "n": "Oak", "w": "green tree", "hd": 0, "r": 0}, {"id": 10, "n": "Tree house", "hd": "0", "r": 1},
        {"id": 11, "n": "Tree stump", "r": 0}, {"id": 50, "n": "Tree without art", "hd": 0}],
        "pc": [{"id": 5, "p": [10, 11, 50]}, {"id": 6, "p": "free"}, {"id": 7, "p": "all"}, {"id": 8, "p": "random"}]})");
    PropSimple::initCatalog(data);
    PropSimple::setData();

    // Prop 12 is found by its words in w and not by its name. Prop 11 is the one record without
    // hd, and the search leaves it out.
    EXPECT_THAT(PropSimple::search("TREE"), ElementsAre(12, 10, 50));
    // Only 12 and 11 have an r of 0, and the unknown 99 is dropped.
    EXPECT_THAT(PropSimple::filter({12, 10, 11, 50, 99}), ElementsAre(12, 11));
    // Prop 50 is named in the pack but has no art, so it is not offered.
    EXPECT_THAT(PropPack::getPackByID(5)->props, UnorderedElementsAre(10, 11));
    EXPECT_THAT(PropPack::getPackByID(6)->props, IsEmpty());
    // Packs count from 0, so index 2 is the pack with id 7.
    EXPECT_THAT(PropPack::getPackByIndex(2)->props, ElementsAre(12, 10));
    EXPECT_THAT(PropPack::getPackByID(8)->props, UnorderedElementsAre(12, 10));

    PropSimple::initCatalog(data.set("props_all", true));
    // With props_all set the filter lets everything through, even the unknown 99.
    EXPECT_THAT(PropSimple::filter({10, 99}), ElementsAre(10, 99));
    PropSimple::restart();
    // A restart ends that permission but keeps the catalogue, since 12 is still known.
    EXPECT_THAT(PropSimple::filter({10, 12}), ElementsAre(12));
}

} // namespace
} // namespace korvel
