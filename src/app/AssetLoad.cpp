/*
 * Loads the art in a fixed chain: palette, props, prop atlas, the picture of each skin, then the
 * meta of each skin. A step starts one loader and gives it a callback from `then`, which runs the
 * next step or ends the load with a failure. The callbacks are tied to the object's life, so
 * destroying it breaks the chain. Progress is counted in steps over all the stages, against a
 * total that is corrected as the prop atlas reports its size.
 */
#include "app/AssetLoad.h"

#include "assets/characters/Char.h"
#include "assets/props/PropLibrary.h"
#include "assets/props/PropSimple.h"
#include "graphics/Palette.h"
#include "runtime/device/EventLoop.h"
#include "screens/ScreenLoading.h"

namespace korvel {

namespace {

/// What the prop atlas counts for until it tells its size.
constexpr int MIN_ATLAS_STEPS = 3;

/// One for the colours, one for each prop file, and one for their list.
int stepsBeforeAtlas()
{
    return 1 + PropSimple::getNumFiles() + 1;
}

} // namespace

AssetLoad::AssetLoad(Outcome onDone) : _onDone(std::move(onDone))
{
    // The position in `_skins` is the skin's index in `Char`, which the later steps rely on.
    for (int index = 0; index < Char::getNumSkins(); ++index) {
        _skins.push_back(std::make_unique<SkinCache>(SkinCache::Names{.remoteSkin = Char::getRemoteFileName(index),
                                                                      .remoteMeta = Char::getMetaFileName(index, true),
                                                                      .localSkin = Char::getLocalFileName(index),
                                                                      .localMeta = Char::getMetaFileName(index),
                                                                      .version = Char::getVersionFileName(index)}));
    }
    _skinsLeft = _metasLeft = Char::getNumSkins();
}

void AssetLoad::start()
{
    updateTotal();
    ScreenLoading::setProgress(1);
    Palette::makeAtlas(then(&AssetLoad::loadProps));
}

AssetLoad::Outcome AssetLoad::then(void (AssetLoad::*step)())
{
    // A loader may answer after this load is gone; the guard then keeps the step from running on a
    // dead object.
    return whileAlive(this, [this, step](bool isLoaded) {
        if (isLoaded)
            (this->*step)();
        else
            finish(false);
    });
}

void AssetLoad::finish(bool isLoaded)
{
    // Ends the link to the library's progress signal. It has to come before the new guard below,
    // or it would cancel the final call too.
    dropHandlers();
    // The listener may destroy this load, and the loader that has called it is still on the stack.
    callSoon(whileAlive(this, [onDone = _onDone, isLoaded] { onDone(isLoaded); }));
}

void AssetLoad::loadProps()
{
    ScreenLoading::setProgress(stepsBeforeAtlas());
    PropLibrary::getInstance().init(then(&AssetLoad::loadPropAtlas));
}

void AssetLoad::loadPropAtlas()
{
    PropSimple::setData();
    PropLibrary& library = PropLibrary::getInstance();
    library.changed.connect(this, [this, &library](const AtlasManager::Progress& progress) {
        updateTotal();
        // With 10 prop files, 4 atlas files and a progress value of 0.5 the bar stands at 12 + 0.5
        // * 4 = 14.
        ScreenLoading::setProgress(stepsBeforeAtlas() + progress.value * library.filesTotal());
    });
    library.makeAtlas(then(&AssetLoad::loadSkins));
}

void AssetLoad::loadSkins()
{
    if (_skinsLeft == 0) {
        loadSkinsMeta();
        return;
    }
    // Skins load one at a time from the last to the first: with three of them the index runs 2, 1,
    // 0. The next round begins only when `then` calls this method again.
    const int index = --_skinsLeft;
    // The index falls while the bar must rise, so it is subtracted: three skins give 1, 2 and 3
    // steps beyond the atlas.
    ScreenLoading::setProgress(stepsBeforeSkins() + std::ssize(_skins) - index);
    _skins[index]->loadArt([index, next = then(&AssetLoad::loadSkins)](const ClipPtr& art) {
        if (art)
            Char::setSkin(index, art);
        // Moves on only after the art has been stored; missing art ends the whole load.
        next(art != nullptr);
    });
}

void AssetLoad::loadSkinsMeta()
{
    if (_metasLeft == 0) {
        // Every skin has its art and its meta by now, since one failure would have ended the chain
        // earlier.
        Char::buildSkins();
        finish(true);
        return;
    }
    const int index = --_metasLeft;
    // The metas continue where the art stopped: with three skins they give 4, 5 and 6 steps beyond
    // the atlas.
    ScreenLoading::setProgress(stepsBeforeSkins() + 2 * std::ssize(_skins) - index);
    _skins[index]->loadMeta([index, next = then(&AssetLoad::loadSkinsMeta)](const Value& meta) {
        if (!meta.isNull())
            Char::setSkinMeta(index, meta);
        next(!meta.isNull());
    });
}

void AssetLoad::updateTotal() const
{
    // With 10 prop files, 3 skins and no atlas size yet, the total is 12 + 3 + 6 = 21. Each skin
    // counts twice, for its art and its meta.
    const int atlasSteps = std::max(MIN_ATLAS_STEPS, PropLibrary::getInstance().filesTotal());
    ScreenLoading::setProgressTotal(stepsBeforeAtlas() + atlasSteps + 2 * std::ssize(_skins));
}

int AssetLoad::stepsBeforeSkins() const
{
    return stepsBeforeAtlas() + PropLibrary::getInstance().filesTotal();
}

} // namespace korvel
