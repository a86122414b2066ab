#pragma once

#include "runtime/display/Texture.h"

#include <QPointF>
#include <QRectF>

#include <functional>

namespace korvel {

class Asset;
class VectorClip;
class Image;

/// The vector art of an asset, set up for one drawing.
struct Artwork {
    /// It is scaled, shown for the drawing and hidden again. Its parent, if it has one, is drawn with it.
    std::shared_ptr<VectorClip> clip;
    /// Gradients band in the packed format.
    bool fullColor = false;
    /// Transparent pixels take touches too.
    bool solid = false;
    /// Empty space above and to the left of the drawn pixels is cut off.
    bool cropped = false;
    /// Hears the area about to be drawn, in pixels.
    std::function<void(const QRectF&)> beforeDrawing;
};

/// The picture of one asset: its vector art as a texture, shown by a child of the asset.
class AssetImage {
public:
    /// The transparent rim round every drawing, in pixels.
    static constexpr int PIXEL_MARGIN = 1;

    explicit AssetImage(Asset& asset) : _asset(asset) {}
    AssetImage(const AssetImage&) = delete;
    AssetImage& operator=(const AssetImage&) = delete;
    ~AssetImage();

    void invalidate() { _dirty = true; }
    bool isDirty() const { return _dirty; }
    /// Drops the picture, which leaves the image out of date.
    void reset();

    /// Draws at `scale` pixels for each unit, or as close to that as the largest texture allows, and shows the result.
    void redraw(const Artwork& artwork, double scale);

    void setVisible(bool visible);
    QPointF getPivot() const;
    TexturePtr getTexture() const;

private:
    void show(TexturePtr texture, const QRectF& area, bool solid);
    void disuseTexture() const;

    Asset& _asset;
    std::shared_ptr<Image> _picture;
    bool _dirty = false;
};

} // namespace korvel
