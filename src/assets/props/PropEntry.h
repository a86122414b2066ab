#pragma once

#include "assets/Asset.h"

namespace korvel {

/// A prop as a panel record or a prop set holds it.
struct PropEntry {
    static PropEntry read(const Value& entry);
    /// The five colours, which catalogue records keep under the same keys.
    static Asset::Colors readColors(const Value& record);
    Value toValue() const;
    /// Exactly the same in every field.
    bool operator==(const PropEntry& other) const;

    int id = 0;
    int propType = 0;
    QPointF position;
    int z = 0;
    /// In radians.
    double rotation = 0;
    double scale = 1;
    int flipX = 1;
    int flipY = 1;
    Asset::Colors colors{};
    bool silhouette = false;
    double opacity = 1;
    Value extraData;
};

} // namespace korvel
