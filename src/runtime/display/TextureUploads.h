#pragma once

#include "runtime/display/Face.h"

#include <memory>

class QQuickWindow;
class QSGTexture;

/// The GPU's copies of the textures. All the nodes that show a texture share one upload, and it outlasts them, so that
/// taking an object off the tree and putting it back costs nothing.
namespace korvel::TextureUploads {

/// Null when the upload fails.
std::shared_ptr<QSGTexture> acquire(QQuickWindow& window, const Texture& texture, Smoothing smoothing);
void forget(const Texture& texture);
/// For when the context goes. The textures are uploaded again as they are next drawn.
void forgetAll();

} // namespace korvel::TextureUploads
