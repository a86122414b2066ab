#pragma once

#include "assets/Asset.h"

namespace korvel {

class Char;
class PanelLayers;
struct PanelRecord;

/// The assets that a record's entries became. An entry that could not be placed leaves a null, so that the indexes
/// which the record speaks in still find the right asset.
struct PlacedAssets {
    /// Fills the empty layers, without drawing. Bubbles are kept within `bounds`, a rectangle of the stage.
    static PlacedAssets place(const PanelRecord& record, PanelLayers& layers, const QRectF& bounds);

    /// What a bubble's `tgt` stands for; null for a free bubble and for an index that names nothing.
    AssetPtr getTarget(int index) const;

    /// In the order of the record's list.
    std::vector<std::shared_ptr<Char>> chars;
    /// Characters and props, in the record's stacking order.
    std::vector<AssetPtr> scene;
};

} // namespace korvel
