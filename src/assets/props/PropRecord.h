#pragma once

#include "assets/Asset.h"

namespace korvel {

/// What the catalogue knows of a library prop.
struct PropRecord {
    static PropRecord read(const Value& record);

    int id = 0;
    QString name;
    /// The name and the keywords.
    QString searchIndex;
    bool hidden = true;
    bool restricted = true;
    Asset::Colors colors{};
    /// The colour slots that may be transparent.
    std::vector<int> transparentSlots;
    bool hasGradients = false;
    /// The version of the art file.
    int version = 0;
};

} // namespace korvel
