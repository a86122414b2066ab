#pragma once

#include "assets/Asset.h"
#include "core/Singleton.h"

#include <cstdint>
#include <deque>
#include <map>

namespace korvel {

/// Keeps the assets that leave a panel, so that the next panel can be built from them: one that comes back with the
/// same id and look needs no drawing. The user's preferences limit how many are kept and for how long.
class AssetPool : public Singleton<AssetPool> {
public:
    /// Milliseconds after which a stashed asset counts as old.
    static int getOldAge();

    /// Takes the asset off the display tree and cuts its links to bubbles. A set's children are stashed one by one.
    void add(Asset& asset);

    /// The oldest stashed asset with this id, else the oldest of the list, else null. T is the class that goes by
    /// `key`.
    template <class T>
    std::shared_ptr<T> grab(StashKey key, int id = 0)
    {
        return std::dynamic_pointer_cast<T>(take(key, id));
    }

    /// Lets go of the old assets or, with `force`, of all.
    void markDisused(bool force = false);
    void purge() { markDisused(true); }
    /// Has every stashed asset drawn anew when it comes back, since a new task may mean other things by the same ids.
    void reset();

private:
    friend class Singleton<AssetPool>;

    struct Stashed {
        AssetPtr asset;
        std::int64_t since;
    };

    AssetPool() = default;
    AssetPtr take(StashKey key, int id);

    /// The oldest first.
    std::map<StashKey, std::deque<Stashed>> _stashes;
};

} // namespace korvel
