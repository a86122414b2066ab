#pragma once

#include "core/Singleton.h"
#include "graphics/AtlasManager.h"

#include <QSizeF>

#include <map>
#include <set>

namespace korvel {

class VectorClip;
class FlashProp;

/// What the meta list says of a prop's art.
struct PropMeta {
    /// In panel units.
    QSizeF size;
    /// The roles of the art's child clips.
    Value layerCodes;
};

/// The vector art and the thumbnails of the library props. Art is loaded when it is first drawn, from the cache or
/// else from the server, and is dropped again when it has not been used for a while.
class PropLibrary : public Singleton<PropLibrary>, public Lifetime {
public:
    using Outcome = AtlasManager::Outcome;

    /// The progress of `makeAtlas`.
    Signal<AtlasManager::Progress> changed;
    /// The load of this prop's art has ended, well or not.
    Signal<int> artLoaded;

    /// Loads the meta list that `PropSimple::metaFileName` names. Like `makeAtlas`, it calls `onDone` once and leaves
    /// it to the caller to report a failure.
    void init(Outcome onDone);
    void makeAtlas(Outcome onDone);
    /// Whether `init` has taken a meta list, from the server or from the copy on the device.
    bool hasMetaList() const { return _hasMetaList; }
    /// The number of items of the atlas; 0 until it is known.
    int filesTotal() const { return _filesTotal; }

    /// Null for an unknown id.
    const PropMeta* getMeta(int propID) const;
    /// The prop's thumbnail, or null.
    TexturePtr getTexture(int propID) const;

    /// The prop's art, which now counts as used; null when it is not loaded.
    FlashProp* getAsset(int propID);
    /// The art as it was last loaded. It may have dropped its clip since, but still tells what a placed prop can do.
    const FlashProp* getKnownAsset(int propID) const;
    /// Does nothing while a load of this prop is under way.
    void loadVector(int propID);
    bool isLoading(int propID) const { return _loading.contains(propID); }
    /// Drops the art that has not been used lately or, with `force`, all.
    void purgeUnused(bool force = false);

private:
    friend class Singleton<PropLibrary>;

    PropLibrary() = default;
    bool takeMeta(const Value& list);
    void download(int propID, const QString& path);
    void endLoad(int propID, const std::shared_ptr<VectorClip>& movie);

    std::map<int, PropMeta> _meta;
    std::map<int, std::shared_ptr<FlashProp>> _art;
    std::set<int> _loading;
    std::unique_ptr<AtlasManager> _atlas;
    int _filesTotal = 0;
    bool _hasMetaList = false;
};

} // namespace korvel
