/*
 * Takes what is drawn out of the app and draws it again with little else around it, so that its
 * cost and its pixels can be compared with the app's. A vector tree is flattened into a list of
 * items in paint order, with transforms and colours already worked out, and QPainter then plays
 * the list back, with a layer for each group under a mask. A window's items are flattened in the
 * same spirit into faces, which a plain window shows through scene graph nodes and rounded
 * rectangles. Faces that move later are found by their index in that list, so its order must stay
 * as it was taken. Images are compared pixel by pixel and channel by channel.
 */
#include "BarePainter.h"

#include "runtime/display/DisplayItem.h"
#include "runtime/vector/Channel.h"
#include "runtime/vector/Drawing.h"
#include "runtime/vector/VectorClip.h"
#include "runtime/vector/VectorText.h"
#include "runtime/vector/raster/Canvas.h"
#include "runtime/vector/raster/ColorChain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <cmath>
#include <map>

namespace korvel {

namespace {

/// The app leaves out what draws nothing, and so does the least work.
bool isInvisible(const QBrush& brush)
{
    // A brush's colour decides only for a solid pattern: a gradient or a texture paints from its
    // own data, whatever the colour's alpha says.
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 0;
}

/// Walks the items in the order in which they are drawn.
bool collect(std::vector<ShownFace>& faces, QQuickItem& item, double opacity, std::optional<QRectF> clip)
{
    // The result tells whether flattening may go on, not whether something was added. A hidden
    // item is skipped with its children and counts as success, while one false anywhere ends the
    // whole walk.
    if (!item.isVisible())
        return true;
    // Opacity multiplies down the tree: 0.5 inside 0.5 gives 0.25. Both it and the clip are passed
    // by value, so what an item changes reaches its children but not its siblings.
    opacity *= item.opacity();
    if (opacity <= 0)
        return true;
    const QTransform toWindow = item.itemTransform(nullptr, nullptr);
    if (item.clip()) {
        // The app clips only to upright rectangles.
        if (toWindow.type() > QTransform::TxScale)
            return false;
        // Clips are kept in window coordinates, so that nested ones can simply be intersected.
        const QRectF own = toWindow.mapRect(item.clipRect());
        clip = clip ? *clip & own : own;
    }
    // Children below the item's own content come first, as Qt Quick paints them.
    QList<QQuickItem*> children = item.childItems();
    // Children of equal z must keep their order, since the later one is painted on top; hence a
    // stable sort. The split into children below and above the item's content also relies on the
    // sorted order.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    const auto below = std::ranges::find_if(children, [](const QQuickItem* child) { return child->z() >= 0; });
    const auto walk = [&](QQuickItem* child) { return collect(faces, *child, opacity, clip); };
    if (!std::all_of(children.begin(), below, walk))
        return false;
    if (const auto* display = dynamic_cast<const DisplayItem*>(&item)) {
        const Face& face = display->face();
        // A display item without patches, or with neither a texture nor a valid colour, adds no
        // face but does not stop the walk, so its children are still taken.
        if (!face.patches.empty() && (face.texture || face.color.isValid())) {
            ShownFace shown{.color = face.color,
                            .transform = toWindow,
                            .clip = clip,
                            .opacity = opacity,
                            .mipmapped = face.smoothing == Smoothing::Trilinear};
            if (face.texture)
                shown.image = face.texture->image();
            for (const Face::Patch& patch : face.patches)
                shown.patches.emplace_back(patch.target, patch.source);
            faces.push_back(std::move(shown));
        }
    } else if (item.inherits("QQuickRectangle")) {
        const auto* border = item.property("border").value<QObject*>();
        const ShownFace::Rounded rounded{.size = item.size(),
                                         .color = item.property("color").value<QColor>(),
                                         .radius = item.property("radius").toDouble(),
                                         .border = border->property("color").value<QColor>(),
                                         .borderWidth = border->property("width").toDouble()};
        // Placed by position and scale alone, and not cut.
        if (toWindow.type() > QTransform::TxScale ||
            (clip && !clip->contains(toWindow.mapRect(QRectF({}, item.size())))))
            return false;
        // The clip is left out here, because the check above has found that it cuts nothing off
        // the rectangle.
        faces.push_back({.rounded = rounded, .transform = toWindow, .opacity = opacity});
    } else if (item.inherits("QQuickText") && item.property("text").toString().isEmpty()) {
        // An empty label draws nothing.
    } else if (item.flags().testFlag(QQuickItem::ItemHasContents)) {
        // Something that the bare scene cannot show.
        return false;
    }
    return std::all_of(below, children.end(), walk);
}

} // namespace

BareArt::BareArt(const VectorNode& node, const QTransform& transform, double fixedLineScale)
{
    // The node's own visibility plays no part, as in the app's drawing.
    take(_items, node, transform, {}, fixedLineScale);
}

// Appends the node's own drawing, then its text, then its children, which is the order in which
// they are painted. The transform already leads from the node's coordinates to the image's pixels,
// and `fixedScale` goes down unchanged.
void BareArt::take(Items& items, const VectorNode& node, const QTransform& transform, const ColorChain& outer,
                   double fixedScale)
{
    // A mask paints nothing in its own place. Its shape is fetched further down, through the nodes
    // that it cuts.
    if (node.isMask())
        return;
    // The result is a bool added to a number, so a node counts once, however many such filters it
    // has.
    _unmatched += std::ranges::any_of(node.filters(), [](const Filter& filter) {
        return std::holds_alternative<BlurFilter>(filter) || std::holds_alternative<GlowFilter>(filter);
    });
    const ColorChain colors(node.filters(), node.colorTransform(), outer);
    if (const Drawing* drawing = node.drawing()) {
        for (const Drawing::Item& item : drawing->items()) {
            if (const auto* fill = std::get_if<FillStyle>(&item.style)) {
                const QBrush brush = colors.map(fill->brush);
                if (!isInvisible(brush))
                    items.emplace_back(Fill{transform, item.path, brush});
                continue;
            }
            // The pen of the app's own drawing: measured in pixels, never thinner than one.
            const auto& line = std::get<LineStyle>(item.style);
            // The horizontal scale is the length that a unit step along x gets, so it holds under
            // rotation too. For a transform that stretches x by 3 and y by 2, horizontal lines
            // take 3 and vertical ones 2.
            const double scale =
                line.scaleMode == LineScaleMode::NONE         ? fixedScale
                : line.scaleMode == LineScaleMode::HORIZONTAL ? std::hypot(transform.m11(), transform.m12())
                : line.scaleMode == LineScaleMode::VERTICAL   ? std::hypot(transform.m21(), transform.m22())
                                                              : meanScale(transform);
            // A line of width 2 at scale 3 becomes 6 pixels wide, and one of width 0.5 at scale
            // 0.4 would be 0.2 and is raised to 1.
            QPen pen = line.pen(qBound(1.0, line.width * scale, 4096.0));
            // The width already includes the scale. A cosmetic pen keeps it from being scaled
            // again by the painter's transform, which would turn 6 pixels into 18 at scale 3.
            pen.setCosmetic(true);
            pen.setBrush(colors.map(line.brush));
            if (!isInvisible(pen.brush()))
                items.emplace_back(Line{transform, item.path, pen});
        }
    }
    if (const VectorText* text = node.asText())
        items.emplace_back(
            Text{transform, text->copy(), QColor::fromRgba(colors.map(colorWithAlpha(text->format().color).rgba()))});
    const VectorClip* clip = node.asClip();
    if (!clip)
        return;
    // Neighbours under one mask share a layer.
    const auto& children = clip->children();
    // Only adjacent children are grouped, since joining others would change the paint order: masks
    // A, A, B, A give three layers. The first child always matches its own mask, so each round
    // moves on by at least one child.
    for (auto first = children.begin(); first != children.end();) {
        const auto mask = (*first)->mask();
        const auto end = std::find_if(first, children.end(), [&](const auto& child) { return child->mask() != mask; });
        Items* into = &items;
        if (mask) {
            auto masked = std::make_shared<Masked>();
            // A mask may itself be masked. Each link of the chain gets its own list of shapes,
            // because the links cut one after another and must not be merged.
            for (const VectorNode* link = mask.get(); link; link = link->mask().get()) {
                const QTransform place = link->transformTo(clip) * transform;
                // The area is the union of all links, so it is never too small: masks spanning 0
                // to 10 and 5 to 20 give 0 to 20, though only 5 to 10 can survive the cutting.
                masked->area |= link->mappedBounds(place);
                takeShape(masked->masks.emplace_back(), *link, place);
            }
            // The group goes into the list before it is filled, which keeps its place in the
            // order. Filling it afterwards works because the pointer leads into the shared object,
            // which stays put when the outer list grows.
            into = &masked->items;
            items.emplace_back(masked);
        }
        for (auto child = first; child != end; ++child) {
            // Visibility is tested by the parent, so a hidden child takes its whole subtree with
            // it. The child's matrix stands on the left, as it is applied first.
            if ((*child)->visible())
                take(*into, **child, (*child)->matrix() * transform, colors, fixedScale);
        }
        first = end;
    }
}

// Collects fills alone, from the node and everything below it. Lines, texts, colours and the
// visibility of children have no influence on a mask's shape.
void BareArt::takeShape(std::vector<Shape>& shapes, const VectorNode& node, const QTransform& transform)
{
    if (const Drawing* drawing = node.drawing()) {
        for (const Drawing::Item& item : drawing->items()) {
            if (std::holds_alternative<FillStyle>(item.style))
                shapes.push_back({transform, item.path});
        }
    }
    if (const VectorClip* clip = node.asClip()) {
        for (const auto& child : clip->children())
            takeShape(shapes, *child, child->matrix() * transform);
    }
}

// Paints over what the image already holds, so a caller that wants the art alone has to clear it
// first.
void BareArt::paint(QImage& image) const
{
    QPainter painter(&image);
    paint(painter, _items, {});
}

// Item transforms lead to the pixels of the whole image. `offset` then leads to the pixels of the
// device at hand: it is the identity for the image itself and a shift for a layer. Groups inside
// groups are painted by recursion, each on a smaller layer.
void BareArt::paint(QPainter& painter, const Items& items, const QTransform& offset)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const auto& item : items) {
        if (const auto* fill = std::get_if<Fill>(&item)) {
            painter.setTransform(fill->transform * offset);
            painter.fillPath(fill->path, fill->brush);
        } else if (const auto* line = std::get_if<Line>(&item)) {
            painter.setTransform(line->transform * offset);
            painter.strokePath(line->path, line->pen);
        } else if (const auto* text = std::get_if<Text>(&item)) {
            painter.setTransform(text->transform * offset);
            text->text->paint(painter, text->color);
        } else {
            // Only the part that the masks may leave is painted.
            const Masked& masked = *std::get<std::shared_ptr<const Masked>>(item);
            // The area is rounded outwards, so that partly covered edge pixels are kept: 2.3 to
            // 9.1 becomes 2 to 10. It is then cut to the device, which bounds the size of a layer.
            const QRect area = offset.mapRect(masked.area).toAlignedRect() &
                               QRect(0, 0, painter.device()->width(), painter.device()->height());
            if (area.isEmpty())
                continue;
            // Moves the corner of the area to the layer's origin: with an area at (40, 30), pixel
            // (45, 32) lands on (5, 2).
            const QTransform toLayer = offset * QTransform::fromTranslate(-area.left(), -area.top());
            QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined contents, so the layer and each stencil must be cleared
            // before anything is blended onto them.
            layer.fill(Qt::transparent);
            QPainter onLayer(&layer);
            paint(onLayer, masked.items, toLayer);
            for (const auto& shapes : masked.masks) {
                // Shapes of one mask add up on a single stencil, while successive stencils cut
                // further. Where two of them are half covered, a quarter of the layer's opacity is
                // left.
                QImage stencil(area.size(), QImage::Format_ARGB32_Premultiplied);
                stencil.fill(Qt::transparent);
                QPainter onStencil(&stencil);
                onStencil.setRenderHint(QPainter::Antialiasing);
                for (const Shape& shape : shapes) {
                    onStencil.setTransform(shape.transform * toLayer);
                    onStencil.fillPath(shape.path, Qt::black);
                }
                onStencil.end();
                // Painting the items has left the last one's transform set, which would displace
                // the stencil.
                onLayer.resetTransform();
                // Keeps the layer in proportion to the stencil's alpha, so black serves only as an
                // opaque colour. A mask without fills has an empty stencil and erases the whole
                // layer.
                onLayer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                onLayer.drawImage(0, 0, stencil);
                onLayer.setCompositionMode(QPainter::CompositionMode_SourceOver);
            }
            // The painter must be finished before its image is drawn elsewhere. The layer is
            // already in this device's pixels, so the transform is reset as well.
            onLayer.end();
            painter.resetTransform();
            painter.drawImage(area.topLeft(), layer);
        }
    }
}

DrawnPlace::DrawnPlace(const VectorNode& clip)
{
    const QRectF bounds = clip.mappedBounds(clip.matrix());
    // Shifts the bounds' top left corner to (1, 1): bounds that start at (10, 20) are moved by
    // (-9, -19).
    transform = clip.matrix() * QTransform::fromTranslate(1 - bounds.left(), 1 - bounds.top());
}

void paintBare(const VectorNode& clip, QImage& image)
{
    const DrawnPlace place(clip);
    BareArt(clip, place.transform, place.fixedLineScale).paint(image);
}

void PixelDifference::add(const PixelDifference& other)
{
    // Counts are summed and the largest difference is kept, so `same()` can judge several images
    // as one.
    differing += other.differing;
    largest = std::max(largest, other.largest);
    total += other.total;
}

PixelDifference differenceOf(const QImage& one, const QImage& other)
{
    // One common format makes each pixel a single 32-bit value with 8 bits for each channel,
    // whatever format the images came in.
    const QImage mine = one.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage theirs = other.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Images of different sizes cannot be compared by pixel, so the result is one that `same()` is
    // bound to reject.
    if (mine.size() != theirs.size())
        return {.differing = 1, .largest = 255, .total = 1};
    PixelDifference difference{.total = qsizetype(mine.width()) * mine.height()};
    for (int y = 0; y < mine.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(mine.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(theirs.constScanLine(y));
        for (int x = 0; x < mine.width(); ++x) {
            if (a[x] == b[x])
                continue;
            // A pixel counts once, however many of its channels differ. For 0xFF102030 and
            // 0xFF102232, two channels are 2 apart, which gives one differing pixel and a largest
            // difference of 2.
            ++difference.differing;
            for (const int shift : {0, 8, 16, 24}) {
                // The channels are made signed before subtracting, since QRgb is unsigned and a
                // negative difference would wrap round.
                const int delta = std::abs(int((a[x] >> shift) & 0xFF) - int((b[x] >> shift) & 0xFF));
                difference.largest = std::max(difference.largest, delta);
            }
        }
    }
    return difference;
}

/// A bare scene's faces, each under a transform node of its own.
class BareScene::Faces final : public QQuickItem {
public:
    Faces(QQuickItem* parent, std::vector<ShownFace> faces) : QQuickItem(parent), _faces(std::move(faces))
    {
        // Without this flag Qt Quick does not call `updatePaintNode`.
        setFlag(ItemHasContents);
    }

    void move(std::size_t index, const QTransform& transform)
    {
        // Scene graph nodes may be touched only while Qt Quick synchronizes, so a move is queued
        // here and applied in `updatePaintNode`. Of several moves of one face, the last one wins.
        _moves.emplace_back(index, transform);
        update();
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        // The nodes are built once. Later calls change nothing but the matrices of the faces that
        // have moved, and emptying the queue keeps a move from being applied again.
        if (old) {
            for (const auto& [index, transform] : std::exchange(_moves, {}))
                _transforms.at(index)->setMatrix(QMatrix4x4(transform));
            return old;
        }
        auto* root = new QSGNode;
        std::map<const uchar*, QSGTexture*> textures;
        // Faces in a row under the same clip share its node.
        QSGClipNode* clip = nullptr;
        for (const ShownFace& face : _faces) {
            if (!face.clip)
                clip = nullptr;
            else if (!clip || clip->clipRect() != *face.clip) {
                clip = new QSGClipNode;
                clip->setIsRectangular(true);
                clip->setClipRect(*face.clip);
                // The clip node sits above the transform nodes, because its rectangle is in window
                // coordinates and must not move with a face.
                root->appendChildNode(clip);
            }
            QSGNode* parent = clip ? clip : root;
            auto* transform = new QSGTransformNode;
            transform->setMatrix(QMatrix4x4(face.transform));
            // Every face adds one transform node, even without patches, so that a face's index is
            // also the index of its node.
            _transforms.push_back(transform);
            parent->appendChildNode(transform);
            parent = transform;
            if (face.opacity < 1) {
                auto* opacity = new QSGOpacityNode;
                opacity->setOpacity(face.opacity);
                parent->appendChildNode(opacity);
                parent = opacity;
            }
            QSGTexture* texture = nullptr;
            if (!face.image.isNull()) {
                QSGTexture*& shared = textures[face.image.constBits()];
                if (!shared)
                    shared = window()->createTextureFromImage(face.image);
                texture = shared;
                _textures.emplace_back(texture);
            }
            for (const auto& [target, source] : face.patches) {
                if (texture) {
                    QSGImageNode* image = window()->createImageNode();
                    image->setTexture(texture);
                    image->setRect(target);
                    image->setSourceRect(source);
                    image->setFiltering(QSGTexture::Linear);
                    image->setMipmapFiltering(face.mipmapped ? QSGTexture::Linear : QSGTexture::None);
                    parent->appendChildNode(image);
                } else {
                    QSGRectangleNode* rectangle = window()->createRectangleNode();
                    rectangle->setRect(target);
                    rectangle->setColor(face.color);
                    parent->appendChildNode(rectangle);
                }
            }
        }
        return root;
    }

private:
    std::vector<ShownFace> _faces;
    // These pointers do not own anything: the nodes belong to the tree under the root, which the
    // scene graph deletes.
    std::vector<QSGTransformNode*> _transforms;
    std::vector<std::unique_ptr<QSGTexture>> _textures;
    std::vector<std::pair<std::size_t, QTransform>> _moves;
};

std::optional<std::vector<ShownFace>> facesOf(QQuickWindow& window)
{
    std::vector<ShownFace> faces;
    if (!collect(faces, *window.contentItem(), 1, std::nullopt))
        return std::nullopt;
    return faces;
}

// Members are destroyed in reverse order, so the window and the items in it are gone before the
// engine that created the rounded rectangles.
BareScene::BareScene(QSize size, const QColor& background)
    : _engine(std::make_unique<QQmlEngine>()),
      _window(std::make_unique<QQuickWindow>())
{
    _window->resize(size);
    _window->setColor(background);
    _window->show();
    waitForFrame(*_window);
}

// Siblings are drawn in the order in which they are added, so a rounded rectangle ends the current
// run and the faces after it start another. Faces F, F, a rectangle and F give two runs, with
// places 0 and 1 in the first and 0 in the second. Runs are numbered from zero, so this must be
// called only once for a scene.
void BareScene::show(std::vector<ShownFace> faces)
{
    QQmlComponent rounded(_engine.get());
    rounded.setData("import QtQuick\nRectangle {}", {});
    std::vector<ShownFace> run;
    const auto endRun = [&] {
        // An empty run makes no item, as when two rectangles follow each other or one comes first.
        // The numbering of the runs below counts on that.
        if (!run.empty())
            _runs.push_back(new Faces(_window->contentItem(), std::exchange(run, {})));
    };
    for (ShownFace& face : faces) {
        if (!face.rounded) {
            // The item of this run does not exist yet, so an empty pointer holds the place. One
            // entry for each face, rectangles included, keeps the indexes equal to those of the
            // list passed in.
            _places.emplace_back(nullptr, run.size());
            run.push_back(std::move(face));
            continue;
        }
        endRun();
        _places.emplace_back(nullptr, 0);
        auto* item = qobject_cast<QQuickItem*>(rounded.create());
        item->setParentItem(_window->contentItem());
        // The parent item only makes the rectangle show up. The QObject parent owns it, and
        // deletes it with the window.
        item->setParent(_window.get());
        item->setSize(face.rounded->size);
        item->setPosition(face.transform.map(QPointF()));
        item->setScale(face.transform.m11());
        // Items scale about their centre by default: one 100 wide, scaled by 2, would start 50 to
        // the left of its position.
        item->setTransformOrigin(QQuickItem::TopLeft);
        item->setOpacity(face.opacity);
        item->setProperty("color", face.rounded->color);
        item->setProperty("radius", face.rounded->radius);
        auto* border = item->property("border").value<QObject*>();
        border->setProperty("color", face.rounded->border);
        border->setProperty("width", face.rounded->borderWidth);
    }
    endRun();
    // Each face's place in its run, now that the runs are made.
    std::size_t next = 0;
    for (std::size_t index = 0, runIndex = 0; index < faces.size(); ++index) {
        // Faces that were moved into a run can still be asked this, since a moved-from optional
        // keeps whether it holds a value.
        if (faces[index].rounded) {
            // The run number goes up only if faces came since the last rectangle, just as a run
            // was made only then.
            if (next > 0)
                ++runIndex, next = 0;
            continue;
        }
        _places[index] = {_runs.at(runIndex), next++};
    }
    waitForFrame(*_window);
}

// Defined here because the header only declares the engine and window classes, and a unique_ptr
// needs the complete type to delete them.
BareScene::~BareScene() = default;

// The indexes are those of the list given to `show`. They must not name a rounded rectangle, whose
// entry has no run to pass the move to.
void BareScene::moveAndDraw(const std::vector<std::pair<std::size_t, QTransform>>& moves)
{
    for (const auto& [index, transform] : moves) {
        const auto& [run, place] = _places.at(index);
        run->move(place, transform);
    }
    waitForFrame(*_window);
}

QImage BareScene::grab() const
{
    return _window->grabWindow();
}

void waitForFrame(QQuickWindow& window)
{
    bool drawn = false;
    // Connected before the update is asked for, so that the frame cannot be missed.
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
    window.update();
    QElapsedTimer waited;
    waited.start();
    // Frames come out of the event loop, so it has to be run while waiting. After two seconds the
    // wait ends without a frame and without telling the caller, as may happen with a window that
    // is not exposed.
    while (!drawn && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The handler refers to a local variable, so it must not outlive this call.
    QObject::disconnect(connection);
}

} // namespace korvel
