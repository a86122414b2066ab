/*
 * Keeps detached assets in one queue per stash key, with the newest at the back. `add` detaches an
 * asset, queues it with the time and trims the queue to the user's limit for its kind. `take`
 * removes one entry and passes its ownership to the caller, while `markDisused` drops entries by
 * age. `reset` drops nothing, but clears the hash of each stashed asset.
 */
#include "assets/AssetPool.h"

#include "core/Shell.h"
#include "runtime/device/Clock.h"
#include "user/User.h"

namespace korvel {

namespace {

/// The list of the characters of a character task. Nobody asks for it, so they are not reused.
constexpr StashKey SINGLE_CHARACTER{StashKey::Kind::Character, -1};

int limitOf(StashKey::Kind kind)
{
    switch (kind) {
    case StashKey::Kind::Character: return User::getInstance().getPref(User::PREF_POOL_CHARS);
    case StashKey::Kind::Prop: return User::getInstance().getPref(User::PREF_POOL_PROPS);
    case StashKey::Kind::Dialog: return User::getInstance().getPref(User::PREF_POOL_DIALOGS);
    }
    return 0;
}

} // namespace

int AssetPool::getOldAge()
{
    return User::getInstance().getPref(User::PREF_POOL_EXPIRY);
}

void AssetPool::add(Asset& asset)
{
    // Holds the asset before it leaves its parent, whose reference may be the last one.
    const auto held = std::static_pointer_cast<Asset>(asset.shared_from_this());
    asset.onStashed();
    asset.removeFromParent();

    const StashKey key = asset.stashKey();
    auto& stash = _stashes[key.kind == StashKey::Kind::Character && shell().isCharCreate() ? SINGLE_CHARACTER : key];
    // Listed twice, it would be handed out for two places.
    std::erase_if(stash, [&](const Stashed& stashed) { return stashed.asset == held; });
    stash.push_back({held, Clock::now()});
    // With a limit of 2, a third entry pushes out the oldest; a limit of 0 drops even the asset
    // just added.
    while (std::ssize(stash) > limitOf(key.kind))
        stash.pop_front();
}

AssetPtr AssetPool::take(StashKey key, int id)
{
    auto& stash = _stashes[key];
    if (stash.empty())
        return nullptr;
    auto found = std::ranges::find(stash, id, [](const Stashed& stashed) { return stashed.asset->id(); });
    if (found == stash.end())
        found = stash.begin();
    // Moved out first, since the erase destroys the entry.
    AssetPtr asset = std::move(found->asset);
    stash.erase(found);
    return asset;
}

void AssetPool::markDisused(bool force)
{
    for (auto& [key, stash] : _stashes)
        std::erase_if(stash,
                      [&](const Stashed& stashed) { return force || Clock::now() - stashed.since > getOldAge(); });
}

void AssetPool::reset()
{
    for (const auto& [key, stash] : _stashes) {
        for (const Stashed& stashed : stash) {
            stashed.asset->resetHash();
            stashed.asset->resetRecent();
        }
    }
}

} // namespace korvel
