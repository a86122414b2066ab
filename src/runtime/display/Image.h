#pragma once

#include "runtime/display/Quad.h"
#include "runtime/display/Texture.h"

namespace korvel {

/// A texture stretched over a rectangle. Without a texture it shows nothing.
class Image : public Quad {
public:
    /// At the texture's natural size.
    explicit Image(TexturePtr texture = nullptr);
    Image(TexturePtr texture, double width, double height);

    const TexturePtr& texture() const { return _texture; }
    /// Size and pivot stay as they are.
    void setTexture(TexturePtr texture);
    /// Takes the texture's own size.
    void readjustSize();

    void setSmoothing(Smoothing smoothing);
    /// With this on, a touch on a transparent pixel of the texture misses the image. Off at first.
    void setHitsByPixel(bool byPixel) { _hitsByPixel = byPixel; }

protected:
    void updateFace() override;
    DisplayObject* hitContent(QPointF point) override;

private:
    bool isDrawnAt(QPointF point) const;

    TexturePtr _texture;
    Smoothing _smoothing = Smoothing::Bilinear;
    bool _hitsByPixel = false;
};

} // namespace korvel
