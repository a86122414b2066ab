#pragma once

#include "assets/flash/FlashMoveable.h"
#include "runtime/data/Value.h"

namespace korvel {

/// The vector side of an asset: art with a main colour, which may be blurred and may glow in that colour.
class FlashAsset : public FlashMoveable {
public:
    /// A factor in the opacity of every line that is drawn onto the art.
    static constexpr double LINE_ALPHA = 1;

    /// The id of the main colour.
    int getColor() const { return _mainColor; }
    bool getSilhouette() const { return _silhouette; }

    /// Sets the filters from the amounts {bv, gv} that are present. Set the main colour first.
    void setExtraData(const Value& data);

protected:
    using FlashMoveable::FlashMoveable;

    int _mainColor = 0;
    bool _silhouette = false;
};

} // namespace korvel
