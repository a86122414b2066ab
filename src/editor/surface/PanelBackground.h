#pragma once

#include "editor/panel/PanelRecord.h"
#include "runtime/display/Container.h"

namespace korvel {

class Image;

/// The layer behind the scene: a colour with its gradient. New values show with the next `draw`.
class PanelBackground final : public Container {
public:
    PanelBackground();

    int colorID() const { return _colorID; }
    void setColorID(int colorID) { _colorID = colorID; }
    int gradientID() const { return _gradientID; }
    void setGradientID(int gradientID) { _gradientID = gradientID; }

    /// Covers a panel of this size round the origin. The gradient is turned by `rotation` radians.
    void draw(QSize panel, double rotation);

private:
    std::shared_ptr<Image> _image;
    int _colorID = PanelRecord::DEF_COLOR;
    int _gradientID = PanelRecord::DEF_GRADIENT;
};

} // namespace korvel
