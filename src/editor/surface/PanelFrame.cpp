/*
 * Fills the gap between two rectangles with four quads, which are just moved and resized as long
 * as the colour stays the same. The top and bottom bars run the full width and the side bars the
 * full height, so they overlap in the corners.
 */
#include "editor/surface/PanelFrame.h"

#include "runtime/display/Quad.h"

#include <algorithm>

namespace korvel {

void PanelFrame::show(const QColor& color, const QRectF& outer, const QRectF& inner)
{
    if (!_bars[0] || _bars[0]->color() != color) {
        removeChildren();
        std::ranges::generate(_bars, [&] { return addNew<Quad>(1, 1, color); });
    }
    const std::array<QRectF, 4> places{
        QRectF(outer.topLeft(), QPointF(outer.right(), inner.top())),
        QRectF(outer.topLeft(), QPointF(inner.left(), outer.bottom())),
        QRectF(QPointF(outer.left(), inner.bottom()), outer.bottomRight()),
        QRectF(QPointF(inner.right(), outer.top()), outer.bottomRight()),
    };
    for (size_t i = 0; i < _bars.size(); ++i) {
        _bars[i]->setPosition(places[i].topLeft());
        // An inner edge that lies beyond the outer one would give a negative size; with zero that
        // bar vanishes instead.
        _bars[i]->setSize(std::max(0.0, places[i].width()), std::max(0.0, places[i].height()));
    }
    setVisible(true);
}

} // namespace korvel
