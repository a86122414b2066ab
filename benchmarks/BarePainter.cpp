#include "BarePainter.h"

#include "runtime/vector/Channel.h"
#include "runtime/vector/Drawing.h"
#include "runtime/vector/VectorClip.h"
#include "runtime/vector/VectorText.h"
#include "runtime/vector/raster/Canvas.h"
#include "runtime/vector/raster/ColorChain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace korvel {

namespace {

/// A picture of the bare scene.
class Picture final : public QQuickItem {
public:
    Picture(QQuickItem* parent, QImage image, const QRectF& place) : QQuickItem(parent), _image(std::move(image))
    {
        setFlag(ItemHasContents);
        setPosition(place.topLeft());
        setSize(place.size());
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        auto* node = static_cast<QSGImageNode*>(old);
        if (!node) {
            node = window()->createImageNode();
            node->setTexture(window()->createTextureFromImage(_image));
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
        }
        node->setRect(boundingRect());
        return node;
    }

private:
    QImage _image;
};

} // namespace

BareArt::BareArt(const VectorNode& node, const QTransform& transform)
{
    // The node's own visibility plays no part, as in the app's drawing.
    take(node, transform, {}, meanScale(transform));
}

void BareArt::take(const VectorNode& node, const QTransform& transform, const ColorChain& outer, double fixedScale)
{
    if (node.isMask())
        return;
    _unmatched += node.mask() != nullptr || std::ranges::any_of(node.filters(), [](const Filter& filter) {
                      return std::holds_alternative<BlurFilter>(filter) || std::holds_alternative<GlowFilter>(filter);
                  });
    const ColorChain colors(node.filters(), node.colorTransform(), outer);
    if (const Drawing* drawing = node.drawing()) {
        for (const Drawing::Item& item : drawing->items()) {
            if (const auto* fill = std::get_if<FillStyle>(&item.style)) {
                _items.emplace_back(Fill{transform, item.path, colors.map(fill->brush)});
                continue;
            }
            // The pen of the app's own drawing: measured in pixels, never thinner than one.
            const auto& line = std::get<LineStyle>(item.style);
            const double scale =
                line.scaleMode == LineScaleMode::NONE         ? fixedScale
                : line.scaleMode == LineScaleMode::HORIZONTAL ? std::hypot(transform.m11(), transform.m12())
                : line.scaleMode == LineScaleMode::VERTICAL   ? std::hypot(transform.m21(), transform.m22())
                                                              : meanScale(transform);
            QPen pen = line.pen(qBound(1.0, line.width * scale, 4096.0));
            pen.setCosmetic(true);
            pen.setBrush(colors.map(line.brush));
            _items.emplace_back(Line{transform, item.path, pen});
        }
    }
    if (const VectorText* text = node.asText())
        _items.emplace_back(
            Text{transform, text->copy(), QColor::fromRgba(colors.map(colorWithAlpha(text->format().color).rgba()))});
    if (const VectorClip* clip = node.asClip()) {
        for (const auto& child : clip->children()) {
            if (child->visible())
                take(*child, child->matrix() * transform, colors, fixedScale);
        }
    }
}

void BareArt::paint(QImage& image) const
{
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const auto& item : _items) {
        if (const auto* fill = std::get_if<Fill>(&item)) {
            painter.setTransform(fill->transform);
            painter.fillPath(fill->path, fill->brush);
        } else if (const auto* line = std::get_if<Line>(&item)) {
            painter.setTransform(line->transform);
            painter.strokePath(line->path, line->pen);
        } else {
            const auto& text = std::get<Text>(item);
            painter.setTransform(text.transform);
            text.text->paint(painter, text.color);
        }
    }
}

void paintBare(const VectorNode& node, QImage& image, const QTransform& transform)
{
    BareArt(node, transform).paint(image);
}

QTransform fitInto(const VectorNode& node, QSize size)
{
    const QRectF bounds = node.mappedBounds({});
    const double scale =
        std::min(size.width() / std::max(bounds.width(), 1.0), size.height() / std::max(bounds.height(), 1.0));
    return QTransform::fromTranslate(-bounds.left(), -bounds.top()) * QTransform::fromScale(scale, scale);
}

BareScene::BareScene(QSize size, const std::vector<std::pair<QImage, QRectF>>& pictures)
    : _window(std::make_unique<QQuickWindow>())
{
    _window->resize(size);
    for (const auto& [image, place] : pictures)
        _items.push_back(new Picture(_window->contentItem(), image, place));
    _window->show();
    waitForFrame(*_window);
}

BareScene::~BareScene() = default;

void BareScene::moveAndDraw(std::size_t index, QPointF position)
{
    _items.at(index)->setPosition(position);
    waitForFrame(*_window);
}

void waitForFrame(QQuickWindow& window)
{
    bool drawn = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
    window.update();
    QElapsedTimer waited;
    waited.start();
    while (!drawn && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(connection);
}

} // namespace korvel
