#include "runtime/vector/Rasteriser.h"

#include "runtime/vector/ImageFilters.h"
#include "runtime/vector/VectorClip.h"
#include "runtime/vector/VectorText.h"
#include "runtime/vector/raster/Canvas.h"

#include <QThread>
#include <QThreadPool>

#include <latch>
#include <span>
#include <type_traits>

namespace korvel::Rasteriser {

namespace {

/// How far layers may reach beyond the image, however many filters are nested.
constexpr int MAX_OVERHANG = 512;

using Nodes = std::span<const std::shared_ptr<VectorNode>>;

Nodes childrenOf(const VectorNode& node)
{
    return node.asClip() ? Nodes(node.asClip()->children()) : Nodes();
}

bool isShown(const VectorNode& node)
{
    return node.visible() && !node.isMask();
}

/// How far the node's own filters spread its art; nothing when none of them works on pixels.
std::optional<int> filterReach(const VectorNode& node)
{
    std::optional<int> reach;
    for (const Filter& filter : node.filters()) {
        if (const auto* blur = std::get_if<BlurFilter>(&filter))
            reach = reach.value_or(0) + ImageFilters::reach(*blur);
        else if (const auto* glow = std::get_if<GlowFilter>(&filter))
            reach = reach.value_or(0) + ImageFilters::reach(*glow);
    }
    return reach;
}

template <typename Rect>
Rect grown(const Rect& rect, int margin)
{
    return rect.isEmpty() ? rect : rect.adjusted(-margin, -margin, margin, margin);
}

/// One walk down a tree that paints on one canvas. Filters and masks start walks of their own, on layers. Whatever it
/// comes to read of the tree, `Likeness` must compare as well.
class Walk {
public:
    Walk(Canvas& canvas, const QRect& limit) : _canvas(canvas), _limit(limit) {}

    void draw(const VectorNode& node, const QTransform& transform, const ColorChain& outer)
    {
        if (const auto reach = filterReach(node))
            drawFiltered(node, transform, outer, *reach);
        else
            drawContent(node, transform, outer);
    }

private:
    void drawContent(const VectorNode& node, const QTransform& transform, const ColorChain& outer)
    {
        const ColorChain colors(node.filters(), node.colorTransform(), outer);
        if (const Drawing* drawing = node.drawing())
            _canvas.paint(*drawing, transform, colors);
        else if (const VectorText* text = node.asText())
            _canvas.paint(*text, transform, colors);

        // Neighbours under one mask share a layer.
        for (Nodes rest = childrenOf(node); !rest.empty();) {
            const auto mask = rest.front()->mask();
            const auto end = std::ranges::find_if(rest, [&](const auto& child) { return child->mask() != mask; });
            if (mask)
                drawMasked({rest.begin(), end}, *mask, transform, colors);
            else
                drawSiblings({rest.begin(), end}, transform, colors);
            rest = {end, rest.end()};
        }
    }

    void drawSiblings(Nodes nodes, const QTransform& parentTransform, const ColorChain& colors)
    {
        for (const auto& node : nodes) {
            if (isShown(*node))
                draw(*node, node->matrix() * parentTransform, colors);
        }
    }

    void drawFiltered(const VectorNode& node, const QTransform& transform, const ColorChain& outer, int reach)
    {
        const QRect area = coverage(node, transform).intersected(grown(_canvas.area(), reach) & _limit).toAlignedRect();
        QImage layer = paintLayer(area, [&](Walk& walk) { walk.drawContent(node, transform, outer); });
        const std::span filters(node.filters());
        for (std::size_t index = 0; index < filters.size(); ++index) {
            if (const auto* blur = std::get_if<BlurFilter>(&filters[index]))
                ImageFilters::apply(layer, *blur);
            else if (const auto* glow = std::get_if<GlowFilter>(&filters[index]))
                ImageFilters::apply(layer, recolored(*glow, {filters.subspan(index), node.colorTransform(), outer}));
        }
        _canvas.paint(layer, area.topLeft());
    }

    static GlowFilter recolored(GlowFilter glow, const ColorChain& colors)
    {
        const QRgb color = colors.map(glow.color | qRgba(0, 0, 0, 255));
        glow.color = color & RGB_MASK;
        glow.alpha *= qAlpha(color) / 255.0;
        return glow;
    }

    void drawMasked(Nodes nodes, const VectorNode& mask, const QTransform& parentTransform, const ColorChain& colors)
    {
        const auto transformOf = [&](const VectorNode& node) {
            return node.transformTo(nodes.front()->parent()) * parentTransform;
        };
        const QRectF shown = coverage(nodes, parentTransform) & mask.mappedBounds(transformOf(mask)) & _canvas.area();
        if (!(shown.width() > 0 && shown.height() > 0))
            return;
        const QRect area = shown.toAlignedRect();
        const QImage layer = paintLayer(area, [&](Walk& walk) {
            walk.drawSiblings(nodes, parentTransform, colors);
            for (const VectorNode* link = &mask; link; link = link->mask().get())
                walk.keepOnly(*link, transformOf(*link));
        });
        _canvas.paint(layer, area.topLeft());
    }

    void keepOnly(const VectorNode& mask, const QTransform& transform)
    {
        const QImage stencil = paintLayer(_canvas.area(), [&](Walk& walk) { walk.drawSilhouette(mask, transform); });
        _canvas.paint(stencil, _canvas.area().topLeft(), QPainter::CompositionMode_DestinationIn);
    }

    void drawSilhouette(const VectorNode& node, const QTransform& transform)
    {
        if (const Drawing* drawing = node.drawing())
            _canvas.paintSilhouette(*drawing, transform);
        for (const auto& child : childrenOf(node))
            drawSilhouette(*child, child->matrix() * transform);
    }

    /// A new image of that part of the plane; null when the part is empty.
    template <typename Paint>
    QImage paintLayer(const QRect& area, Paint paint) const
    {
        QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
        if (!layer.isNull()) {
            layer.fill(Qt::transparent);
            Canvas canvas(layer, area.topLeft(), area, _canvas.fixedLineScale(), _canvas.sharedArt());
            Walk walk(canvas, _limit);
            paint(walk);
        }
        return layer;
    }

    /// The part of the plane that drawing the node may touch.
    QRectF coverage(const VectorNode& node, const QTransform& transform) const
    {
        QRectF covered = coverage(childrenOf(node), transform);
        if (const Drawing* drawing = node.drawing())
            covered |= _canvas.coverage(*drawing, transform);
        else if (const VectorText* text = node.asText())
            covered |= _canvas.coverage(*text, transform);
        return grown(covered, filterReach(node).value_or(0));
    }

    QRectF coverage(Nodes nodes, const QTransform& parentTransform) const
    {
        QRectF covered;
        for (const auto& node : nodes) {
            if (isShown(*node))
                covered |= coverage(*node, node->matrix() * parentTransform);
        }
        return covered;
    }

    Canvas& _canvas;
    QRect _limit;
};

/// Goes over the nodes that drawing `node` paints, in the order of `Walk`, with their depths below it. False as soon as
/// `visit` is, or where the drawing reads more than the tree.
template <typename Visit>
bool eachDrawn(const VectorNode& node, int depth, Visit& visit)
{
    if (node.asText() || !visit(node, depth))
        return false;
    for (const auto& child : childrenOf(node)) {
        if (child->mask() || (isShown(*child) && !eachDrawn(*child, depth + 1, visit)))
            return false;
    }
    return true;
}

bool sameBrush(const QBrush& one, const QBrush& other)
{
    // Only plain colours are told apart here; a gradient or a picture is left to the revision.
    const auto isPlain = [](const QBrush& brush) {
        return brush.style() == Qt::SolidPattern && brush.color().spec() != QColor::ExtendedRgb;
    };
    return isPlain(one) && isPlain(other) && one.color() == other.color();
}

bool sameStyle(const FillStyle& one, const FillStyle& other)
{
    return sameBrush(one.brush, other.brush) && one.clipped == other.clipped && one.smooth == other.smooth;
}

bool sameStyle(const LineStyle& one, const LineStyle& other)
{
    return one.width == other.width && sameBrush(one.brush, other.brush) && one.scaleMode == other.scaleMode &&
           one.caps == other.caps && one.joins == other.joins && one.miterLimit == other.miterLimit;
}

bool sameItems(std::span<const Drawing::Item> these, std::span<const Drawing::Item> those)
{
    return std::ranges::equal(these, those, [](const Drawing::Item& one, const Drawing::Item& other) {
        const auto sameKind = [](const auto& first, const auto& second) {
            if constexpr (std::is_same_v<decltype(first), decltype(second)>)
                return sameStyle(first, second);
            else
                return false;
        };
        return std::visit(sameKind, one.style, other.style) && samePath(one.path, other.path);
    });
}

/// Makes the matrices of the node and of every node above it work out what kind of transform they are. A QTransform
/// writes that into itself the first time that it is asked after a change, and every product asks.
void settleUpwards(const VectorNode* node)
{
    for (; node; node = node->parent())
        node->matrix().type();
}

/// Measures every drawing of the tree and settles every matrix, shown or not, as a mask is measured; false where it
/// holds a text.
bool measureWhole(const VectorNode& node)
{
    if (node.asText())
        return false;
    node.matrix().type();
    if (const Drawing* drawing = node.drawing())
        drawing->bounds();
    return std::ranges::all_of(childrenOf(node), [](const auto& child) { return measureWhole(*child); });
}

/// Measures every drawing and settles every matrix that drawing the tree reads, so that the threads that draw it then
/// only read. False where it reads a text: a text is laid out when it is first measured, and its fonts keep caches of
/// their own, so it is drawn on one thread.
bool measureForBands(const VectorNode& node)
{
    if (node.asText())
        return false;
    if (const Drawing* drawing = node.drawing())
        drawing->bounds();
    for (const auto& child : childrenOf(node)) {
        child->matrix().type();
        for (auto link = child->mask(); link; link = link->mask()) {
            if (!measureWhole(*link))
                return false;
            // A mask is placed through its parents, wherever in the tree it lies.
            settleUpwards(link->parent());
        }
        if (isShown(*child) && !measureForBands(*child))
            return false;
    }
    return true;
}

/// Readies the tree and the transform to be drawn by several threads at once; false where they can't be.
bool readyForBands(const VectorNode& node, const QTransform& transform)
{
    transform.type();
    // A mask is placed through the parents of the nodes that it masks, which may lie above the tree.
    settleUpwards(&node);
    return measureForBands(node);
}

/// A drawing is cut into as many bands as it has of these pixels and of these rows, and into no more than the most.
/// Below that, starting the other threads costs more than they save.
constexpr int BAND_PIXELS = 16384;
constexpr int BAND_ROWS = 16;
constexpr int MOST_BANDS = 4;

/// The threads that paint bands beside the calling one.
QThreadPool& painters()
{
    static QThreadPool* const pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(MOST_BANDS - 1);
        // A thread keeps the outlines that it has stroked for as long as it lives.
        threads->setExpiryTimeout(-1);
        return threads;
    }();
    return *pool;
}

int bandsFor(const QImage& image)
{
    const int cores = std::min(MOST_BANDS, QThread::idealThreadCount());
    const qsizetype pixels = qsizetype(image.width()) * image.height();
    const int bands = static_cast<int>(std::min<qsizetype>({cores, image.height() / BAND_ROWS, pixels / BAND_PIXELS}));
    return image.depth() == 32 ? std::max(1, bands) : 1;
}

} // namespace

std::optional<Likeness> Likeness::of(const VectorNode& node)
{
    Likeness likeness;
    const auto take = [&](const VectorNode& each, int depth) {
        likeness._drawn.push_back(Likeness::take(each, depth));
        return true;
    };
    return eachDrawn(node, 0, take) ? std::optional(std::move(likeness)) : std::nullopt;
}

bool Likeness::matches(const VectorNode& node) const
{
    std::size_t next = 0;
    const auto compare = [&](const VectorNode& each, int depth) {
        return next < _drawn.size() && same(_drawn[next++], each, depth);
    };
    return eachDrawn(node, 0, compare) && next == _drawn.size();
}

Likeness::Drawn Likeness::take(const VectorNode& node, int depth)
{
    const Drawing* drawing = node.drawing();
    return {.depth = depth,
            .matrix = depth == 0 ? QTransform() : node.matrix(),
            .colors = node.colorTransform(),
            .filters = node.filters(),
            .revision = drawing ? drawing->revision() : 0,
            .items = drawing && node.asClip() ? drawing->items() : std::vector<Drawing::Item>()};
}

bool Likeness::same(const Drawn& drawn, const VectorNode& node, int depth)
{
    if (drawn.depth != depth || (depth > 0 && !sameTransform(drawn.matrix, node.matrix())) ||
        drawn.colors != node.colorTransform() || drawn.filters != node.filters())
        return false;
    const Drawing* drawing = node.drawing();
    if (!drawing || drawn.revision == 0)
        return !drawing && drawn.revision == 0;
    return drawing->revision() == drawn.revision || (node.asClip() && sameItems(drawn.items, drawing->items()));
}

void draw(const VectorNode& node, QImage& image, const QTransform& transform, const QRect& area)
{
    const QRect pixels = area.isNull() ? image.rect() : area & image.rect();
    if (pixels.isEmpty())
        return;
    Canvas canvas(image, {}, pixels, meanScale(transform));
    Walk(canvas, grown(pixels, MAX_OVERHANG)).draw(node, transform, {});
}

void drawAfresh(const VectorNode& node, QImage& image, const QTransform& transform)
{
    const int bands = bandsFor(image);
    if (bands <= 1 || !readyForBands(node, transform)) {
        image.fill(Qt::transparent);
        draw(node, image, transform);
        return;
    }
    // Each band paints through images of its own, one over its rows and one over the whole, so that no two threads
    // share a painter or an image, and Qt's scan conversion of most of what the band paints stops at its edges.
    uchar* const bits = image.bits();
    const auto drawBand = [&, bits](int band) {
        const int top = image.height() * band / bands;
        const QRect rows(0, top, image.width(), image.height() * (band + 1) / bands - top);
        QImage own(bits + qsizetype(top) * image.bytesPerLine(), rows.width(), rows.height(), image.bytesPerLine(),
                   image.format());
        own.fill(Qt::transparent);
        QImage whole(bits, image.width(), image.height(), image.bytesPerLine(), image.format());
        Canvas canvas(own, rows.topLeft(), rows, meanScale(transform), whole);
        Walk(canvas, grown(rows, MAX_OVERHANG)).draw(node, transform, {});
    };
    std::latch done(bands - 1);
    for (int band = 1; band < bands; ++band) {
        painters().start([&, band] {
            drawBand(band);
            done.count_down();
        });
    }
    drawBand(0);
    done.wait();
}

} // namespace korvel::Rasteriser
