#pragma once

#include "runtime/controls/ImageLoader.h"
#include "runtime/controls/Styles.h"

namespace korvel {

/// One item of a tile list, while it is in view.
class Tile final : public Control {
public:
    Tile(const QString& styleName, double iconScale);

    ImageLoader& picture() const { return *_picture; }
    void setSelected(bool selected);

protected:
    QSizeF measure() override { return {0, 0}; }
    void arrange() override;
    void onChildResized() override { layOut(); }

private:
    TileStyle _style;
    double _iconScale;
    std::shared_ptr<ImageLoader> _picture;
    bool _isSelected = false;
};

} // namespace korvel
