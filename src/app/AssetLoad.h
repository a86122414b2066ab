#pragma once

#include "app/SkinCache.h"
#include "runtime/base/Signal.h"

namespace korvel {

/// One attempt at what is loaded behind the loading screen: the colour atlas, the prop library with its atlas, the
/// skins and their metas. It moves the screen's progress bar, and goes quiet when it is destroyed.
class AssetLoad : public Lifetime {
public:
    /// `onDone` is called once, from the event loop.
    explicit AssetLoad(std::function<void(bool isLoaded)> onDone);

    void start();

private:
    using Outcome = std::function<void(bool isLoaded)>;

    /// Goes on with `step` after a success, and ends the load after a failure.
    Outcome then(void (AssetLoad::*step)());
    void finish(bool isLoaded);

    void loadProps();
    void loadPropAtlas();
    void loadSkins();
    void loadSkinsMeta();

    void updateTotal() const;
    int stepsBeforeSkins() const;

    Outcome _onDone;
    std::vector<std::unique_ptr<SkinCache>> _skins;
    int _skinsLeft = 0;
    int _metasLeft = 0;
};

} // namespace korvel
