#pragma once

#include "runtime/display/Quad.h"
#include "runtime/display/Texture.h"

namespace korvel {

/// A frame picture for any size: the corners keep their shape, while edges and centre stretch.
class NineSliceImage final : public Quad {
public:
    /// `center` is the stretchable rectangle, in units of the texture's natural size.
    NineSliceImage(TexturePtr texture, const QRectF& center);

    /// How much the corners are enlarged; 1 at first.
    void setTextureScale(double scale);

protected:
    void updateFace() override;

private:
    TexturePtr _texture;
    QRectF _center;
    double _textureScale = 1;
};

} // namespace korvel
