/*
 * Turns pen commands into items of a Drawing. Each segment goes through trace, which appends it to
 * the open fill and the open stroke and then moves the pen. A fill's item is added at once by
 * beginFill but a stroke's only with its next segment, so an outline comes after its fill. An open
 * path is held as an item index, so clearing the drawing must drop both.
 */
#include "runtime/vector/Graphics.h"

#include "runtime/vector/Channel.h"

#include <cmath>

namespace korvel {

namespace {

constexpr double MAX_LINE_WIDTH = 255;

bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

} // namespace

void Graphics::clear()
{
    _drawing.clear();
    _pen = {};
    _lineStyle.reset();
    _fill.reset();
    _stroke.reset();
}

void Graphics::beginFill(QRgb color, double alpha)
{
    beginFill(QBrush(colorWithAlpha(color, alpha)));
}

void Graphics::beginFill(const QBrush& brush)
{
    endFill();
    _fill = open({{}, FillStyle{brush}});
}

void Graphics::endFill()
{
    // A lifted pen leaves no start and nothing to close. A fill through (0,0), (10,0) and (10,10)
    // gets a line back to (0,0), which must come before the resets because it goes through both
    // open paths.
    if (_fill && _fill->start && *_fill->start != _pen)
        lineTo(*_fill->start);
    _fill.reset();
    _stroke.reset();
}

void Graphics::lineStyle(double width, QRgb color, double alpha, LineScaleMode scaleMode)
{
    lineStyle({.width = width, .brush = colorWithAlpha(color, alpha), .scaleMode = scaleMode});
}

void Graphics::lineStyle(const LineStyle& style)
{
    _stroke.reset();
    _lineStyle = style;
    // NaN fails the comparison and gives 0, as negative widths do; 300 becomes 255.
    _lineStyle->width = style.width > 0 ? std::min(style.width, MAX_LINE_WIDTH) : 0;
}

void Graphics::noLine()
{
    _stroke.reset();
    _lineStyle.reset();
}

void Graphics::moveTo(QPointF point)
{
    if (!isFinite(point))
        return;
    liftPen();
    _pen = point;
}

// Subpaths begin only with their first segment, so that a mere move never counts towards the bounds.
template <typename Extend>
void Graphics::trace(QPointF end, Extend extend)
{
    if (_lineStyle && !_stroke)
        _stroke = open({{}, *_lineStyle});
    for (std::optional<OpenPath>* openPath : {&_fill, &_stroke}) {
        if (!*openPath)
            continue;
        QPainterPath& path = _drawing.pathAt((*openPath)->item);
        // After a change of line style in mid-fill only the new stroke starts a subpath here; the
        // fill carries on with its own.
        if (!(*openPath)->start) {
            (*openPath)->start = _pen;
            path.moveTo(_pen);
        }
        extend(path);
    }
    _pen = end;
}

void Graphics::lineTo(QPointF point)
{
    if (isFinite(point))
        trace(point, [&](QPainterPath& path) { path.lineTo(point); });
}

void Graphics::curveTo(QPointF control, QPointF point)
{
    if (isFinite(control) && isFinite(point))
        trace(point, [&](QPainterPath& path) { path.quadTo(control, point); });
}

void Graphics::drawRect(const QRectF& rect)
{
    moveTo(rect.topLeft());
    for (const QPointF corner : {rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()})
        lineTo(corner);
}

void Graphics::drawCircle(QPointF center, double radius)
{
    const QPointF start = center + QPointF(radius, 0);
    if (!isFinite(start))
        return;
    moveTo(start);
    trace(start, [&](QPainterPath& path) { path.addEllipse(center, radius, radius); });
    // The ellipse is closed in itself, so the next segment has to start a new subpath.
    liftPen();
}

Graphics::OpenPath Graphics::open(Drawing::Item item)
{
    _drawing.add(std::move(item));
    return {_drawing.items().size() - 1};
}

void Graphics::liftPen()
{
    if (_fill)
        _fill->start.reset();
    if (_stroke)
        _stroke->start.reset();
}

} // namespace korvel
