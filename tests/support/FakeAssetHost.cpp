/*
 * Answers an asset's questions about scale, view and scene from the bare layers, by walking the
 * display tree. Values that have no tree behind them come from fields that the test sets.
 */
#include "support/FakeAssetHost.h"

#include "assets/AssetPool.h"
#include "assets/props/PropSet.h"
#include "core/Shell.h"

namespace korvel {

double FakeAssetHost::getTotalScale(const Asset& asset) const
{
    double scale = 1;
    // Mirroring does not count: an asset at scale -0.5 in a scene at 2 gives 1.
    for (const DisplayObject* object = &asset; object; object = object->parent())
        scale *= std::abs(object->scaleX());
    return scale;
}

bool FakeAssetHost::inView(const Asset& asset) const
{
    if (!view->contains(asset))
        return false;
    const QRectF bounds = asset.boundsIn(*view);
    // `intersects` is false for an empty rectangle, so an asset without an extent is let through
    // beforehand.
    return visibleRect.isNull() || bounds.isEmpty() || visibleRect.intersects(bounds);
}

int FakeAssetHost::getMaxImageSize() const
{
    return shell().getMaxSize();
}

int FakeAssetHost::getNumChars() const
{
    return static_cast<int>(std::ranges::count_if(scene->children(), [](const DisplayObjectPtr& child) {
        const auto* asset = dynamic_cast<const Asset*>(child.get());
        return asset && asset->getTypeName() == Asset::TYPE_CHAR;
    }));
}

void FakeAssetHost::purgeBackground()
{
    // Loops over a copy, so that a set may leave the scene on its way to the pool.
    for (const DisplayObjectPtr& child : std::vector(scene->children())) {
        if (auto* set = dynamic_cast<PropSet*>(child.get()); set && set->isBkgd())
            AssetPool::getInstance().add(*set);
    }
}

QString FakeAssetHost::getSettingName(const QString& setting) const
{
    // Only the first three characters choose the name: "012abc" is looked up as "012".
    const auto name = settingNames.find(setting.left(3));
    return name == settingNames.end() ? QString() : name->second;
}

} // namespace korvel
