/*
 * Creates the assets of a record in two passes. Characters and props come first, are sorted
 * together by their `z` and given their places in the scene layer; the bubbles follow, because
 * each looks up its target by index in that sorted order.
 */
#include "editor/panel/PlacedAssets.h"

#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropSet.h"
#include "core/Debug.h"
#include "editor/panel/PanelRecord.h"
#include "editor/surface/PanelLayers.h"

#include <algorithm>

namespace korvel {
namespace {

struct Stacked {
    double z;
    AssetPtr asset;
};

// A set without known data or without a positive background colour is treated like the other
// props.
bool isBackgroundEntry(const Value& entry)
{
    const PropSetRecord* set =
        entry["s"].toInt() == PropBase::TYPE_PROPSET ? PropSet::getData(entry["id"].toInt()) : nullptr;
    return set && set->bkgdColor > 0;
}

std::shared_ptr<Char> placeChar(const Value& entry, Container& scene)
{
    auto character = Char::add(entry, &scene);
    if (!character)
        Debug::echo("Failed to add char: " + entry["id"].toString());
    return character;
}

// The entries are taken by value, since they are reordered here and the record must keep its own
// order.
void placeProps(Value::Items entries, Container& scene, std::vector<Stacked>& stack)
{
    // A background empties the pool as it loads. Before it, the others still find their drawn images there.
    std::stable_partition(entries.begin(), entries.end(), std::not_fn(isBackgroundEntry));
    for (const Value& entry : entries)
        stack.push_back(
            {entry["z"].toNumber(), PropBase::add(entry, &scene, entry["s"].toInt(), {.doUpdateHash = false})});
}

} // namespace

PlacedAssets PlacedAssets::place(const PanelRecord& record, PanelLayers& layers, const QRectF& bounds)
{
    PlacedAssets placed;
    std::vector<Stacked> stack;
    for (const Value& entry : record.chars) {
        placed.chars.push_back(placeChar(entry, layers.scene()));
        stack.push_back({entry["z"].toNumber(), placed.chars.back()});
    }
    placeProps(record.props, layers.scene(), stack);

    // Entries with equal `z` stay in the order of placing, so characters lie below props.
    std::ranges::stable_sort(stack, {}, &Stacked::z);
    // A null keeps its index in `scene` but takes no place in the layer: if the second of three
    // failed, the third has index 2 in `scene` and 1 in the layer.
    for (int index = 0; const auto& [z, asset] : stack) {
        placed.scene.push_back(asset);
        if (asset)
            layers.scene().setChildIndex(*asset, index++);
    }

    for (const Value& entry : record.dialogs) {
        // An entry without `tgt` reads as -1, which gives no target.
        const AssetPtr target = placed.getTarget(entry["tgt"].toInt(-1));
        keepInBounds(*Dialog::add(entry, layers.bubbles(), false, -1, target), bounds);
    }
    return placed;
}

AssetPtr PlacedAssets::getTarget(int index) const
{
    return index >= 0 && index < std::ssize(scene) ? scene[static_cast<size_t>(index)] : nullptr;
}

} // namespace korvel
