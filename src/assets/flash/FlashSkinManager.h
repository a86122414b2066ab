#pragma once

#include "assets/flash/SkinInfo.h"

namespace korvel {

/// Keeps the skin descriptions for the life of the process.
class FlashSkinManager {
public:
    /// Reads `skins` of the platform data. Only the first call counts, because the art is loaded only once as well.
    static void init(const Value& platformData);
    /// Null for a skin type without a description.
    static const SkinInfo* getInfo(int skinType);
};

} // namespace korvel
