#include "assets/props/PropBase.h"

#include "assets/AssetHost.h"
#include "assets/AssetPool.h"
#include "assets/props/PropEntry.h"
#include "assets/props/PropPhoto.h"
#include "assets/props/PropSet.h"
#include "assets/props/PropSimple.h"
#include "core/Shell.h"
#include "io/Net.h"

namespace korvel {

namespace {

template <class T>
std::shared_ptr<PropBase> pooledOrNew(int propType, int id)
{
    std::shared_ptr<T> prop = AssetPool::getInstance().grab<T>({StashKey::Kind::Prop, propType}, id);
    if (!prop)
        return std::make_shared<T>();
    prop->hideImage();
    return prop;
}

std::shared_ptr<PropBase> obtain(int propType, int id)
{
    switch (propType) {
    case PropBase::TYPE_PROP: return PropSimple::getData(id) ? pooledOrNew<PropSimple>(propType, id) : nullptr;
    case PropBase::TYPE_PROPSET: return pooledOrNew<PropSet>(propType, id);
    case PropBase::TYPE_PHOTO: return pooledOrNew<PropPhoto>(propType, id);
    default: return nullptr;
    }
}

/// Makes way for a new set that is a background, and answers whether it is one. A set that is not built yet is known
/// by its record: one of the user's own backgrounds, picked from their list, would otherwise be laid over the whole
/// scene and leave the old background where it was.
bool replaceBackground(PropSet& set, bool pickedAsBackground)
{
    const PropSetRecord* record = PropSet::getData(set.id());
    if (pickedAsBackground)
        set.matchBkgdColor();
    else if (!set.isBkgd() && !(record && record->bkgdColor > 0))
        return false;
    assetHost().purgeBackground();
    return true;
}

} // namespace

std::shared_ptr<PropBase> PropBase::add(const Value& data, Container* target, int propType,
                                        const PropPlacement& placement)
{
    const std::shared_ptr<PropBase> prop = obtain(propType, data["id"].toInt());
    if (!prop)
        return nullptr;
    prop->init(data);

    const bool isNew = data["c"].isNull();
    const int top = target ? target->numChildren() : 0;
    prop->apply(isNew ? prop->newEntry(data["fit"], top) : PropEntry::read(data), placement.overrideColorID);

    auto* set = dynamic_cast<PropSet*>(prop.get());
    if (isNew && set && target == &assetHost().containerC() &&
        replaceBackground(*set, data["propSetType"].toInt() == PropSet::BACKGROUND))
        target->addChildAt(prop, 0);
    else if (target)
        target->addChildAt(prop, placement.layer < 0 ? top : placement.layer);

    prop->onLoaded(placement.doUpdateHash, placement.resampleNow);
    prop->setLocked(shell().isTemplateActive());
    return prop;
}

void PropBase::loadFromServer(const QString& method, const Value& data, std::function<void(const Value&)> onComplete)
{
    Net::remote(method, data, [onComplete = std::move(onComplete)](const Value& reply) {
        shell().hideSpinner();
        onComplete(Net::detectFailure(reply, false) ? Value() : reply);
    });
}

PropEntry PropBase::newEntry(const Value& fit, int z) const
{
    const QSizeF area(fit["width"].toNumber(), fit["height"].toNumber());
    return {.position = assetHost().getVisibleCenter(),
            .z = z,
            .scale = area.isEmpty() ? 1 : fitScale(area, fit["force"].toBool())};
}

void PropBase::apply(const PropEntry& entry, int overrideColorID)
{
    setPosition(entry.position);
    setRotation(entry.rotation);
    _flipX = entry.flipX;
    _flipY = entry.flipY;
    setScale(entry.scale);
    _zIndex = entry.z;

    Colors colors = entry.colors;
    if (overrideColorID != 0)
        colors.fill(overrideColorID);
    setColors(colors);
    setOpacity(entry.opacity);
    setSilhouette(entry.silhouette, false);
    // Before `onLoaded`, which keys the prop and may draw it at once: taken after it, a pasted or duplicated blurred
    // prop would be drawn, and keep its picture, without its blur.
    setExtraData(entry.extraData);
}

Value PropBase::getSaveData() const
{
    PropEntry entry{.id = id(),
                    .propType = getPropType(),
                    .position = position(),
                    .z = assetHost().getZIndex(*this),
                    .rotation = rotation(),
                    .scale = scale(),
                    .flipX = _flipX,
                    .flipY = _flipY,
                    .colors = _colorID,
                    .silhouette = getSilhouette(),
                    .opacity = getOpacity(),
                    .extraData = getExtraData()};
    if (!_lastRecord || _lastRecord->first != entry)
        _lastRecord.emplace(entry, entry.toValue());
    return _lastRecord->second;
}

} // namespace korvel
