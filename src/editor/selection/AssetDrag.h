#pragma once

#include "editor/selection/DragThreshold.h"
#include "runtime/display/Touch.h"

#include <optional>

namespace korvel {

class Asset;
class Selection;

/// One finger on an asset: it selects as it lands, drags, and resets the asset with a double tap. While something is
/// selected, the finger drags that from anywhere.
class AssetDrag {
public:
    explicit AssetDrag(Selection& selection) : _selection(selection) {}

    void onTouch(const Touch& touch);
    bool hasMoved() const { return _grip && _grip->hasMoved; }

    /// Ends the drag where it is and records it.
    void finish();
    /// Ends the drag for a two-finger gesture to take over. True when it has moved the asset, which the other gesture
    /// must then record.
    bool handOver();
    /// Forgets the drag, for another selection.
    void drop();

private:
    /// From the finger's landing to its lifting. Positions are in the asset's layer.
    struct Grip {
        QPointF touchStart;
        QPointF assetStart;
        bool wasSelected = false;
        bool hasMoved = false;
        DragThreshold threshold{};
    };

    void land(const Touch& touch);
    void move(const Touch& touch, Asset& asset);
    void lift(const Touch& touch, const Asset& asset);
    void resetAsset(Asset& asset);

    Selection& _selection;
    std::optional<Grip> _grip;
    /// The selection has been dragged or tapped, so the user knows what the next touch will move.
    bool _isFamiliar = false;
};

} // namespace korvel
