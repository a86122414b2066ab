#pragma once

#include "runtime/data/Value.h"

namespace korvel {

/// The one thing that was copied last: an asset's panel entry or a whole panel record. It outlives the panel that it
/// came from, but not the process.
class Clipboard {
public:
    Clipboard() = delete;

    static bool empty();
    static void copy(Value record);
    /// Stores an asset's panel entry, marked with the asset's type name.
    static void copyAsset(Value entry, const QString& typeName);
    static Value paste();

    static bool hasAsset();
    static bool hasAssetOfType(const QString& typeName);
};

} // namespace korvel
