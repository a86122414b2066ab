/*
 * Registers the one living host on construction and clears it on destruction; assetHost() works
 * only in between.
 */
#include "assets/AssetHost.h"

namespace korvel {

namespace {

AssetHost* current = nullptr;

} // namespace

AssetHost::AssetHost()
{
    Q_ASSERT(!current);
    current = this;
}

AssetHost::~AssetHost()
{
    current = nullptr;
}

AssetHost& assetHost()
{
    Q_ASSERT(current);
    return *current;
}

} // namespace korvel
