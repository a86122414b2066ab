#pragma once

#include "runtime/display/Texture.h"

#include <QSizeF>
#include <QTransform>

namespace korvel {

class DisplayObject;

/// Draws a display object into a new texture, whose sides are rounded up. `transform` leads from the object's own
/// space to the texture's pixels, so its position, pivot, scale and rotation play no part; its alpha does.
/// Gives null when no texture of that size can be made.
TexturePtr renderTexture(const DisplayObject& object, QSizeF size, const QTransform& transform = {});

} // namespace korvel
