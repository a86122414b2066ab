#pragma once

#include "runtime/vector/Drawing.h"

#include <QPointF>

#include <optional>

namespace korvel {

/// A clip's drawing surface, worked like a pen plotter. Lines lie above the fill that they outline and below later
/// fills; the line style may change in the middle of a fill. Points that are not finite are ignored.
class Graphics {
public:
    /// Empties the surface, forgets the fill and the line style and puts the pen at the origin.
    void clear();

    /// Ends the fill under way and starts one of the colour 0xRRGGBB. Overlapping parts of one fill cancel out.
    void beginFill(QRgb color, double alpha = 1);
    /// The same with any brush, such as a gradient, laid out in the surface's coordinates.
    void beginFill(const QBrush& brush);
    /// Closes the fill with a straight line, in the current line style, when it does not end where it began.
    void endFill();

    /// A line of the colour 0xRRGGBB with round caps and joins.
    void lineStyle(double width, QRgb color = 0, double alpha = 1, LineScaleMode scaleMode = LineScaleMode::NORMAL);
    void lineStyle(const LineStyle& style);
    void noLine();

    void moveTo(QPointF point);
    void lineTo(QPointF point);
    /// A quadratic curve.
    void curveTo(QPointF control, QPointF point);
    void drawRect(const QRectF& rect);
    void drawCircle(QPointF center, double radius);

    const Drawing& drawing() const { return _drawing; }

private:
    /// A path of the drawing that is being extended.
    struct OpenPath {
        std::size_t item = 0;
        /// Where its current subpath began; nothing once the pen has been lifted.
        std::optional<QPointF> start{};
    };

    template <typename Extend>
    void trace(QPointF end, Extend extend);
    OpenPath open(Drawing::Item item);
    void liftPen();

    Drawing _drawing;
    QPointF _pen;
    std::optional<LineStyle> _lineStyle;
    std::optional<OpenPath> _fill;
    std::optional<OpenPath> _stroke;
};

} // namespace korvel
