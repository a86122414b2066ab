#pragma once

#include "io/LocalFile.h"
#include "runtime/base/Lifetime.h"
#include "runtime/vector/VectorMovie.h"

namespace korvel {

/// One character skin and its meta file, from the cache while the server still names the same skin file, else from
/// the server. The local names carry no version; a version file tells which remote file they hold.
class SkinCache : public Lifetime {
public:
    struct Names {
        QString remoteSkin;
        QString remoteMeta;
        QString localSkin;
        QString localMeta;
        QString version;
    };

    explicit SkinCache(const Names& names);

    /// Calls back with the art's root, or with null.
    void loadArt(std::function<void(const ClipPtr&)> onArt);
    /// After `loadArt`. Calls back with the meta tree, or with null.
    void loadMeta(std::function<void(const Value&)> onMeta);

private:
    void downloadArt(std::function<void(const ClipPtr&)> onArt);

    Names _names;
    LocalFile _skinFile;
    LocalFile _metaFile;
    LocalFile _versionFile;
    /// The skin file holds what the server names.
    bool _isSkinStored = false;
};

} // namespace korvel
