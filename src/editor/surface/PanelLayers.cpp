/*
 * Lists, orders and searches the assets of the scene and bubble layers, and hands them to the
 * pool. Lifting an asset changes the real child order, with a ghost left in the old place, so the
 * lists, counts and indices translate between that order and the one without a ghost. At most one
 * asset is lifted at a time, and `_ghost` is the only record of it. The free functions work in
 * stage coordinates and convert the result back to the layer's.
 */
#include "editor/surface/PanelLayers.h"

#include "assets/AssetPool.h"
#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropSet.h"
#include "editor/Ghost.h"
#include "utils/Utils.h"

#include <QPolygonF>

#include <algorithm>
#include <limits>

namespace korvel {
namespace {

/// A mouth nearer than this, in scene units, is what the user means, whatever stands in front of it.
constexpr double MIN_CLOSE_DISTANCE = 22;

// Keeps the order of the input and drops the assets that are not of type T.
template <class T>
std::vector<std::shared_ptr<T>> only(const std::vector<AssetPtr>& assets)
{
    std::vector<std::shared_ptr<T>> matches;
    for (const AssetPtr& asset : assets) {
        if (auto match = std::dynamic_pointer_cast<T>(asset))
            matches.push_back(std::move(match));
    }
    return matches;
}

/// How far a span must move to lie within another one; nothing when it is too long for it.
double shiftInto(double low, double high, double from, double to)
{
    // Into 10 to 100, a span from 5 to 15 moves by 5 and one from 90 to 110 by -10. A span of 95
    // is too long and stays.
    if (high - low > to - from)
        return 0;
    return low < from ? from - low : high > to ? to - high : 0;
}

} // namespace

bool isBackground(const Asset& asset)
{
    const auto* set = dynamic_cast<const PropSet*>(&asset);
    return set && set->isBkgd();
}

void keepInBounds(Asset& asset, const QRectF& bounds)
{
    // The asset must lie in a layer. Its origin is clamped on the stage rather than in the layer,
    // whose own scale and rotation would distort the bounds.
    const Container& layer = *asset.parent();
    const QPointF point = layer.localToGlobal(asset.position());
    if (bounds.contains(point))
        return;
    asset.setPosition(layer.globalToLocal(
        {std::clamp(point.x(), bounds.left(), bounds.right()), std::clamp(point.y(), bounds.top(), bounds.bottom())}));
}

bool keepBubbleInside(Dialog& bubble, const QRectF& bounds)
{
    const QRectF own = bubble.boundsIn(bubble);
    // All four corners are mapped because a rotated bubble's extent on the stage can't be told
    // from two of them.
    const QRectF drawn = QPolygonF({bubble.localToGlobal(own.topLeft()), bubble.localToGlobal(own.topRight()),
                                    bubble.localToGlobal(own.bottomRight()), bubble.localToGlobal(own.bottomLeft())})
                             .boundingRect();
    const QPointF shift(shiftInto(drawn.left(), drawn.right(), bounds.left(), bounds.right()),
                        shiftInto(drawn.top(), drawn.bottom(), bounds.top(), bounds.bottom()));
    // Empty bounds mean there is no drawn area to bring inside.
    if (own.isEmpty() || shift.isNull())
        return false;
    const Container& layer = *bubble.parent();
    bubble.setPosition(layer.globalToLocal(layer.localToGlobal(bubble.position()) + shift));
    return true;
}

PanelLayers::PanelLayers(Container& view) : _scene(view.addNew<Container>()), _bubbles(view.addNew<Container>()) {}

std::vector<AssetPtr> PanelLayers::assetsOf(const Container& layer) const
{
    std::vector<AssetPtr> assets;
    for (const DisplayObjectPtr& child : layer.children()) {
        // With A lifted from A, B, C, the children are ghost, B, C, A. The ghost yields A in its
        // old place and the real A at the end is skipped, so the list reads A, B, C.
        if (child == _ghost)
            assets.push_back(_ghost->getTarget());
        else if (!_ghost || child != _ghost->getTarget())
            assets.push_back(std::static_pointer_cast<Asset>(child));
    }
    return assets;
}

std::vector<AssetPtr> PanelLayers::allAssets() const
{
    std::vector<AssetPtr> assets = assetsOf(*_scene);
    std::ranges::move(assetsOf(*_bubbles), std::back_inserter(assets));
    return assets;
}

std::vector<std::shared_ptr<Char>> PanelLayers::chars() const
{
    return only<Char>(assetsOf(*_scene));
}

std::vector<std::shared_ptr<Dialog>> PanelLayers::dialogs() const
{
    return only<Dialog>(assetsOf(*_bubbles));
}

std::vector<int> PanelLayers::getCharIDs() const
{
    std::vector<int> ids;
    for (const auto& character : chars())
        ids.push_back(character->id());
    return ids;
}

int PanelLayers::getNumAssets(const Container& layer) const
{
    // The ghost is an extra child only in the layer that holds it; the lifted asset itself still
    // counts.
    return layer.numChildren() - (_ghost && _ghost->parent() == &layer ? 1 : 0);
}

const DisplayObject& PanelLayers::placeOf(const Asset& asset) const
{
    if (_ghost && _ghost->getTarget().get() == &asset)
        return *_ghost;
    return asset;
}

int PanelLayers::getZIndex(const Asset& asset) const
{
    return asset.parent() ? asset.parent()->childIndex(placeOf(asset)) : 0;
}

void PanelLayers::setZIndex(Asset& asset, int index)
{
    Container& layer = *asset.parent();
    // A lifted asset moves its ghost and stays on top. The limit leaves out the ghost, so with
    // three assets and a ghost the highest index is 2, not 3.
    layer.setChildIndex(placeOf(asset), std::min(index, getNumAssets(layer) - 1));
}

AssetPtr PanelLayers::getClosest(QPointF point) const
{
    const QPointF inScene = _scene->globalToLocal(point);
    AssetPtr closest;
    double least = std::numeric_limits<double>::infinity();
    for (const AssetPtr& asset : assetsOf(*_scene)) {
        // An asset without an attachment point is measured from its own origin.
        const QPointF anchor = asset->transform().map(asset->getAttachPos().value_or(QPointF()));
        const double distance = Utils::getDistance(anchor, inScene);
        if (distance >= least)
            continue;
        closest = asset;
        least = distance;
        // The search runs from the bottom up and ends at a character that is the nearest so far
        // and within the limit. One at 15 units is taken even if a prop above it lies at 3.
        if (distance < MIN_CLOSE_DISTANCE && asset->getTypeName() == Asset::TYPE_CHAR)
            break;
    }
    return closest;
}

void PanelLayers::lift(Asset& asset)
{
    // Must precede the rest, since a second ghost would overwrite the first and leave it in its
    // layer.
    putBack();
    Container* layer = asset.parent();
    if (!layer)
        return;
    _ghost = std::make_shared<Ghost>(asset);
    // The ghost takes the asset's index before addChild moves the asset to the top; afterwards
    // that index would be lost.
    layer->addChildAt(_ghost, layer->childIndex(asset));
    layer->addChild(_ghost->getTarget());
}

void PanelLayers::putBack()
{
    // The member is cleared first, while the local pointer keeps the ghost alive until it has left
    // its layer.
    const auto ghost = std::exchange(_ghost, nullptr);
    if (!ghost)
        return;
    Container& layer = *ghost->parent();
    Asset& asset = *ghost->getTarget();
    // An asset that has left the layer in the meantime is not reordered; just the ghost goes and
    // the alpha is reset.
    if (asset.parent() == &layer)
        layer.setChildIndex(asset, layer.childIndex(*ghost));
    layer.removeChild(*ghost);
    asset.resetAlpha();
}

void PanelLayers::updateHashAll(bool resampleNow)
{
    for (const AssetPtr& asset : allAssets())
        asset->updateHash(resampleNow);
}

void PanelLayers::resampleAll()
{
    for (const AssetPtr& asset : allAssets()) {
        if (asset->isDirty())
            asset->resample();
    }
}

void PanelLayers::invalidateAll()
{
    for (const AssetPtr& asset : allAssets())
        asset->invalidate();
}

void PanelLayers::invalidateTails()
{
    for (const auto& bubble : dialogs()) {
        if (bubble->target())
            bubble->invalidate();
    }
}

void PanelLayers::stash(Asset& asset)
{
    asset.unlinkTargets(true);
    AssetPool::getInstance().add(asset);
}

void PanelLayers::stashAll()
{
    // The lift ends first, so that no ghost stays in the layer and the asset goes to the pool with
    // its alpha reset. The loop runs over a separate list, which holds even if the layers change
    // meanwhile.
    putBack();
    for (const AssetPtr& asset : allAssets())
        AssetPool::getInstance().add(*asset);
}

} // namespace korvel
