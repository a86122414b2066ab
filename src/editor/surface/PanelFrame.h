#pragma once

#include "runtime/display/Container.h"

#include <array>

namespace korvel {

class Quad;

/// Four bars of one colour that fill the space between two rectangles.
class PanelFrame final : public Container {
public:
    /// Makes the bars anew when the colour is another one.
    void show(const QColor& color, const QRectF& outer, const QRectF& inner);

private:
    std::array<std::shared_ptr<Quad>, 4> _bars;
};

} // namespace korvel
