#pragma once

#include "assets/Asset.h"
#include "runtime/device/FrameCallback.h"
#include "runtime/display/Container.h"

namespace korvel {

class Image;

/// A picture of the selected asset that holds its place in the stacking order, while the asset itself is lifted to the
/// top, faded, so that it can always be touched. It follows the asset's moves and is drawn anew whenever that is.
class Ghost final : public Container {
public:
    static constexpr double ALPHA_SEL_DEF = 0.25;
    /// While a character is made taller or wider.
    static constexpr double ALPHA_CHAR = 0.6;
    /// The values of the preference "highlight"; any other is a steady glow too.
    enum Highlight { HIGHLIGHT_NONE, HIGHLIGHT_GLOW, HIGHLIGHT_FLASH };

    /// How much of the lifted asset the user wants to see.
    static double getAlpha();

    /// `target` must stand in a layer of the editor.
    explicit Ghost(Asset& target);

    const AssetPtr& getTarget() const { return _target; }

private:
    void onTargetDrawn();
    void onTargetChange();
    double resolution(QSizeF size) const;
    void highlight();
    void setHighlightStrength(double strength);

    AssetPtr _target;
    std::shared_ptr<Image> _image;
    /// The part of the asset's own space that the picture shows, and its pixels for each unit of that.
    QRectF _area;
    double _resolution = 1;
    FrameCallback _pulse;
};

} // namespace korvel
