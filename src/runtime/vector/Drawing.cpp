#include "runtime/vector/Drawing.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <atomic>
#include <deque>

namespace korvel {

namespace {

/// How many mitred outlines are remembered: a redrawn bubble keeps its outline when only its colours change.
constexpr std::size_t MEASURED_OUTLINES = 16;

/// Mitres reach out from corners by as much as the limit lets them, so the outline is stroked to be measured; since
/// that costs as much as drawing it, the last few measures are kept.
QRectF mitredBounds(const QPainterPath& path, const LineStyle& line)
{
    struct Measured {
        QPainterPath path;
        double width;
        double miterLimit;
        Qt::PenCapStyle caps;
        QRectF bounds;
    };
    thread_local std::deque<Measured> measured;
    const auto found = std::ranges::find_if(measured, [&](const Measured& known) {
        return known.width == line.width && known.miterLimit == line.miterLimit && known.caps == line.caps &&
               samePath(known.path, path);
    });
    if (found != measured.end())
        return found->bounds;
    const QRectF bounds = QPainterPathStroker(line.pen(line.width)).createStroke(path).boundingRect();
    if (measured.size() == MEASURED_OUTLINES)
        measured.pop_back();
    measured.push_front({path, line.width, line.miterLimit, line.caps, bounds});
    return bounds;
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

bool samePath(const QPainterPath& one, const QPainterPath& other)
{
    if (one.elementCount() != other.elementCount() || one.fillRule() != other.fillRule())
        return false;
    for (int index = 0; index < one.elementCount(); ++index) {
        const QPainterPath::Element& mine = one.elementAt(index);
        const QPainterPath::Element& theirs = other.elementAt(index);
        if (mine.type != theirs.type || mine.x != theirs.x || mine.y != theirs.y)
            return false;
    }
    return true;
}

QPen LineStyle::pen(double penWidth) const
{
    QPen pen(brush, penWidth, Qt::SolidLine, caps, joins);
    // Qt counts the limit in whole line widths.
    pen.setMiterLimit(miterLimit / 2);
    return pen;
}

Revision& Revision::operator=(const Revision&)
{
    renew();
    return *this;
}

Revision& Revision::operator=(Revision&& other) noexcept
{
    renew();
    other.renew();
    return *this;
}

quint64 Revision::next()
{
    // Unique on every thread, since nothing ties art to the main thread.
    static std::atomic<quint64> last = 0;
    return ++last;
}

void Drawing::add(Item item)
{
    if (const auto* line = std::get_if<LineStyle>(&item.style))
        _lineReach = std::max(_lineReach, line->width / 2 * (line->isMitred() ? std::max(1.0, line->miterLimit) : 1));
    _items.push_back(std::move(item));
    _bounds.reset();
    _revision.renew();
}

void Drawing::clear()
{
    _items.clear();
    _lineReach = 0;
    _bounds.reset();
    _revision.renew();
}

QPainterPath& Drawing::pathAt(std::size_t index)
{
    _bounds.reset();
    _revision.renew();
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
