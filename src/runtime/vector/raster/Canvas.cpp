#include "runtime/vector/raster/Canvas.h"

#include "runtime/vector/Channel.h"
#include "runtime/vector/VectorText.h"

#include <QPainterPathStroker>

#include <cmath>
#include <list>
#include <unordered_map>

namespace korvel {

namespace {

/// Art that reaches farther is damaged, and beyond what QPainter can calculate with.
constexpr double MAX_COORDINATE = 1e7;
constexpr double MAX_PEN_WIDTH = 4096;
/// Smoothed edges and hairlines touch the pixels next to the exact outline.
constexpr double FRINGE = 1.5;

double scaleAlongX(const QTransform& transform)
{
    return std::hypot(transform.m11(), transform.m12());
}

double scaleAlongY(const QTransform& transform)
{
    return std::hypot(transform.m21(), transform.m22());
}

bool isInvisible(const QBrush& brush)
{
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 0;
}

bool isSane(const QRectF& rect)
{
    const auto inRange = [](double coordinate) { return std::abs(coordinate) < MAX_COORDINATE; };
    return inRange(rect.left()) && inRange(rect.top()) && inRange(rect.right()) && inRange(rect.bottom());
}

/// A copy of the path that shares nothing with it. A painter leaves what it makes of a path in the data that the
/// path's copies share, unguarded, so a path that other threads may be painting is painted from a copy of its own.
QPainterPath unshared(const QPainterPath& path)
{
    QPainterPath copy = path;
    if (copy.elementCount() > 0) {
        const QPainterPath::Element first = copy.elementAt(0);
        copy.setElementPositionAt(0, first.x, first.y);
    }
    return copy;
}

/// The subpaths of `path` that may touch `area` when drawn with `transform` and reaching `margin` pixels beyond their
/// points. A subpath lies within the hull of its points, so one that is left out neither fills nor strokes a pixel of
/// the area, and those that are kept are drawn unchanged. Null when every subpath is kept.
std::optional<QPainterPath> subpathsNear(const QPainterPath& path, const QTransform& transform, const QRect& area,
                                         double margin)
{
    const int count = path.elementCount();
    const QRectF reach = QRectF(area).adjusted(-margin, -margin, margin, margin);
    std::vector<std::pair<int, int>> kept;
    int subpaths = 0;
    for (int start = 0; start < count; ++subpaths) {
        int end = start + 1;
        while (end < count && !path.elementAt(end).isMoveTo())
            ++end;
        QPointF low = path.elementAt(start), high = low;
        for (int index = start + 1; index < end; ++index) {
            const QPointF point = path.elementAt(index);
            low = {std::min(low.x(), point.x()), std::min(low.y(), point.y())};
            high = {std::max(high.x(), point.x()), std::max(high.y(), point.y())};
        }
        const QRectF hull = transform.mapRect(QRectF(low, high));
        if (hull.right() >= reach.left() && hull.left() <= reach.right() && hull.bottom() >= reach.top() &&
            hull.top() <= reach.bottom())
            kept.emplace_back(start, end);
        start = end;
    }
    if (std::ssize(kept) == subpaths)
        return std::nullopt;
    QPainterPath near;
    near.setFillRule(path.fillRule());
    for (const auto& [start, end] : kept) {
        for (int index = start; index < end; ++index) {
            const QPainterPath::Element& element = path.elementAt(index);
            if (element.isMoveTo())
                near.moveTo(element);
            else if (element.isLineTo())
                near.lineTo(element);
            else {
                near.cubicTo(element, path.elementAt(index + 1), path.elementAt(index + 2));
                index += 2;
            }
        }
    }
    return near;
}

/// The outlines of wide lines on the device, for art that is drawn again unchanged at the same place and scale:
/// stroking costs more than filling what it gives. A line that ignores the scale is stroked on the device, as QPainter
/// does it: its points taken to pixels and stroked there, so that the outline filled without a transform gives the
/// same pixels as the stroke.
class Outlines {
public:
    static constexpr std::size_t COUNT = 4096;

    const QPainterPath& of(const QPainterPath& path, const QTransform& transform, const QPen& pen)
    {
        const std::size_t key = keyOf(path, transform, pen);
        for (auto [at, end] = _index.equal_range(key); at != end; ++at) {
            Entry& entry = *at->second;
            if (entry.width == pen.widthF() && entry.caps == pen.capStyle() && entry.joins == pen.joinStyle() &&
                entry.miterLimit == pen.miterLimit() && sameTransform(entry.transform, transform) &&
                samePath(entry.path, path)) {
                _entries.splice(_entries.begin(), _entries, at->second);
                return entry.outline;
            }
        }
        if (_entries.size() == COUNT) {
            const auto oldest = std::prev(_entries.end());
            for (auto [at, end] = _index.equal_range(oldest->key); at != end; ++at) {
                if (at->second == oldest) {
                    _index.erase(at);
                    break;
                }
            }
            _entries.pop_back();
        }
        QPainterPathStroker stroker(pen);
        _entries.push_front({key, path, transform, pen.widthF(), pen.capStyle(), pen.joinStyle(), pen.miterLimit(),
                             stroker.createStroke(transform.map(path))});
        _index.emplace(key, _entries.begin());
        return _entries.front().outline;
    }

private:
    struct Entry {
        std::size_t key;
        QPainterPath path;
        QTransform transform;
        double width;
        Qt::PenCapStyle caps;
        Qt::PenJoinStyle joins;
        double miterLimit;
        QPainterPath outline;
    };

    static std::size_t keyOf(const QPainterPath& path, const QTransform& transform, const QPen& pen)
    {
        std::size_t key = qHash(path.elementCount());
        const auto mix = [&](double value) { key = qHashMulti(key, value); };
        if (path.elementCount() > 0) {
            const QPainterPath::Element& first = path.elementAt(0);
            const QPainterPath::Element& last = path.elementAt(path.elementCount() - 1);
            for (const double value : {first.x, first.y, last.x, last.y})
                mix(value);
        }
        for (const double value : {transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(),
                                   transform.dy(), pen.widthF()})
            mix(value);
        return key;
    }

    std::list<Entry> _entries;
    std::unordered_multimap<std::size_t, std::list<Entry>::iterator> _index;
};

} // namespace

double meanScale(const QTransform& transform)
{
    return (scaleAlongX(transform) + scaleAlongY(transform)) / 2;
}

bool sameTransform(const QTransform& one, const QTransform& other)
{
    return one.m11() == other.m11() && one.m12() == other.m12() && one.m13() == other.m13() &&
           one.m21() == other.m21() && one.m22() == other.m22() && one.m23() == other.m23() &&
           one.m31() == other.m31() && one.m32() == other.m32() && one.m33() == other.m33();
}

Canvas::Canvas(QImage& image, QPoint origin, const QRect& area, double fixedLineScale, bool sharedArt)
    : _painter(&image),
      _planeToImage(QTransform::fromTranslate(-origin.x(), -origin.y())),
      _area(area),
      _fixedLineScale(fixedLineScale),
      _sharedArt(sharedArt)
{
    _painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (const QRect pixels = area.translated(-origin); pixels != image.rect())
        _painter.setClipRect(pixels);
}

Canvas::Canvas(QImage& band, QPoint origin, const QRect& area, double fixedLineScale, QImage& whole)
    : Canvas(band, origin, area, fixedLineScale, true)
{
    _wholePainter.emplace(&whole);
    _wholePainter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    _wholePainter->setClipRect(area);
}

QRectF Canvas::coverage(const Drawing& drawing, const QTransform& transform) const
{
    if (drawing.bounds().isNull())
        return {};
    double margin = FRINGE;
    if (drawing.lineReach() > 0)
        margin += drawing.lineReach() * std::max({scaleAlongX(transform), scaleAlongY(transform), _fixedLineScale});
    const QRectF covered = transform.mapRect(drawing.bounds()).adjusted(-margin, -margin, margin, margin);
    return isSane(covered) ? covered : QRectF();
}

QRectF Canvas::coverage(const VectorText& text, const QTransform& transform) const
{
    const QRectF covered = text.mappedBounds(transform);
    return isSane(covered) ? covered : QRectF();
}

void Canvas::paint(const Drawing& drawing, const QTransform& transform, const ColorChain& colors)
{
    const QRectF covered = coverage(drawing, transform);
    if (!prepare(covered, transform))
        return;
    // Where only a few pixels of a large drawing are wanted, the subpaths far from them are not drawn at all; nor are
    // they where other threads paint the other parts of the same pixels.
    const bool small = _sharedArt || _area.width() * _area.height() * 4 < covered.width() * covered.height();
    for (const Drawing::Item& item : drawing.items()) {
        std::visit(
            [&](const auto& style) {
                if (small) {
                    if (const auto near = subpathsNear(item.path, transform, _area, reachOf(style))) {
                        if (!near->isEmpty())
                            paintPath(*near, style, colors);
                        return;
                    }
                }
                paintPath(_sharedArt ? unshared(item.path) : item.path, style, colors);
            },
            item.style);
    }
}

double Canvas::reachOf(const FillStyle&) const
{
    return FRINGE;
}

double Canvas::reachOf(const LineStyle& line) const
{
    // Caps, joins and mitres stay within this, however the line turns.
    return FRINGE + penWidth(line) * std::max(1.0, line.miterLimit);
}

double Canvas::penWidth(const LineStyle& line) const
{
    return qBound(1.0, line.width * lineScale(line.scaleMode), MAX_PEN_WIDTH);
}

void Canvas::paint(const VectorText& text, const QTransform& transform, const ColorChain& colors)
{
    if (prepare(coverage(text, transform), transform))
        text.paint(_painter, QColor::fromRgba(colors.map(colorWithAlpha(text.format().color).rgba())));
}

void Canvas::paintSilhouette(const Drawing& drawing, const QTransform& transform)
{
    if (!prepare(coverage(drawing, transform), transform))
        return;
    for (const Drawing::Item& item : drawing.items()) {
        if (std::holds_alternative<FillStyle>(item.style))
            _painter.fillPath(_sharedArt ? unshared(item.path) : item.path, Qt::black);
    }
}

void Canvas::paint(const QImage& layer, QPoint position, QPainter::CompositionMode mode)
{
    _painter.setTransform(_planeToImage);
    _painter.setCompositionMode(mode);
    _painter.drawImage(position, layer);
    _painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

bool Canvas::prepare(const QRectF& coverage, const QTransform& transform)
{
    if (!coverage.intersects(_area))
        return false;
    _transform = transform;
    _painter.setTransform(transform * _planeToImage);
    return true;
}

void Canvas::paintPath(const QPainterPath& path, const FillStyle& fill, const ColorChain& colors)
{
    const QBrush brush = colors.map(fill.brush);
    if (brush.style() == Qt::TexturePattern)
        paintPicture(path, fill, brush);
    else if (brush.style() != Qt::SolidPattern)
        painterFor(brush).fillPath(path, brush);
    else if (!isInvisible(brush))
        _painter.fillPath(path, brush);
}

QPainter& Canvas::painterFor(const QBrush& brush, bool strokedByQt)
{
    if (!_wholePainter || (brush.style() == Qt::SolidPattern && !strokedByQt))
        return _painter;
    _wholePainter->setTransform(_transform);
    return *_wholePainter;
}

void Canvas::paintPicture(const QPainterPath& path, const FillStyle& fill, const QBrush& brush)
{
    QPainter& painter = painterFor(brush);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, fill.smooth);
    if (fill.clipped) {
        QPainterPath picture;
        picture.addRect(brush.textureImage().rect());
        painter.setClipPath(brush.transform().map(picture), Qt::IntersectClip);
    }
    painter.fillPath(path, brush);
    painter.restore();
}

// The pen is measured in pixels, so that a line keeps an even width in a clip that is stretched one way.
void Canvas::paintPath(const QPainterPath& path, const LineStyle& line, const ColorChain& colors)
{
    QPen pen = line.pen(penWidth(line));
    pen.setCosmetic(true);
    pen.setBrush(colors.map(line.brush));
    if (isInvisible(pen.brush()))
        return;
    // QPainter strokes a line of one pixel with a stroker of its own; wider ones it strokes into an outline first.
    const QTransform transform = _painter.transform();
    if (pen.widthF() <= 1 || pen.brush().style() != Qt::SolidPattern || transform.type() >= QTransform::TxProject) {
        painterFor(pen.brush(), true).strokePath(path, pen);
        return;
    }
    thread_local Outlines outlines;
    _painter.resetTransform();
    _painter.fillPath(outlines.of(path, transform, pen), pen.brush());
    _painter.setTransform(transform);
}

double Canvas::lineScale(LineScaleMode mode) const
{
    switch (mode) {
    case LineScaleMode::NONE: return _fixedLineScale;
    case LineScaleMode::HORIZONTAL: return scaleAlongX(_painter.transform());
    case LineScaleMode::VERTICAL: return scaleAlongY(_painter.transform());
    case LineScaleMode::NORMAL: break;
    }
    return meanScale(_painter.transform());
}

} // namespace korvel
