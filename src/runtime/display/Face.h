#pragma once

#include "runtime/display/Texture.h"

#include <QColor>
#include <QRectF>

#include <vector>

namespace korvel {

/// How a texture is sampled. Trilinear costs memory and keeps a much reduced picture from shimmering.
enum class Smoothing { Bilinear, Trilinear };

/// What one display object draws by itself: pieces of a texture or, without one, rectangles of a flat colour.
/// The scene graph and the offscreen painter both draw from this description, so they cannot disagree.
struct Face {
    struct Patch {
        QRectF target; ///< In the object's own units.
        QRectF source; ///< In texture pixels.
    };

    TexturePtr texture;
    QColor color;
    std::vector<Patch> patches;
    Smoothing smoothing = Smoothing::Bilinear;
};

} // namespace korvel
