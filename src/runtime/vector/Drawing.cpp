#include "runtime/vector/Drawing.h"

#include <QPainterPathStroker>

namespace korvel {

namespace {

QRectF mitredBounds(const QPainterPath& path, const LineStyle& line)
{
    return QPainterPathStroker(line.pen(line.width)).createStroke(path).boundingRect();
}

QRectF boundsOf(const Drawing::Item& item)
{
    if (item.path.isEmpty())
        return {};
    const auto* line = std::get_if<LineStyle>(&item.style);
    if (!line)
        return item.path.boundingRect();
    if (line->isMitred() && line->width > 0)
        return mitredBounds(item.path, *line);
    const double half = line->width / 2;
    return item.path.boundingRect().adjusted(-half, -half, half, half);
}

} // namespace

LineScaleMode lineScaleModeNamed(const QString& name)
{
    if (name == "none")
        return LineScaleMode::NONE;
    if (name == "horizontal")
        return LineScaleMode::HORIZONTAL;
    return name == "vertical" ? LineScaleMode::VERTICAL : LineScaleMode::NORMAL;
}

QPen LineStyle::pen(double penWidth) const
{
    QPen pen(brush, penWidth, Qt::SolidLine, caps, joins);
    // Qt counts the limit in whole line widths.
    pen.setMiterLimit(miterLimit / 2);
    return pen;
}

void Drawing::add(Item item)
{
    if (const auto* line = std::get_if<LineStyle>(&item.style))
        _lineReach = std::max(_lineReach, line->width / 2 * (line->isMitred() ? std::max(1.0, line->miterLimit) : 1));
    _items.push_back(std::move(item));
    _bounds.reset();
}

void Drawing::clear()
{
    _items.clear();
    _lineReach = 0;
    _bounds.reset();
}

QPainterPath& Drawing::pathAt(std::size_t index)
{
    _bounds.reset();
    return _items[index].path;
}

QRectF Drawing::bounds() const
{
    if (!_bounds) {
        _bounds.emplace();
        for (const Item& item : _items)
            *_bounds |= boundsOf(item);
    }
    return *_bounds;
}

} // namespace korvel
