#include "BarePainter.h"

#include "runtime/vector/Drawing.h"
#include "runtime/vector/VectorClip.h"
#include "runtime/vector/VectorText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>

namespace korvel {

namespace {

void paintNode(const VectorNode& node, QPainter& painter, const QTransform& transform)
{
    if (node.isMask())
        return;
    painter.setTransform(transform);
    if (const Drawing* drawing = node.drawing()) {
        for (const Drawing::Item& item : drawing->items()) {
            if (const auto* fill = std::get_if<FillStyle>(&item.style)) {
                painter.fillPath(item.path, fill->brush);
            } else {
                const auto& line = std::get<LineStyle>(item.style);
                painter.strokePath(item.path, line.pen(line.width));
            }
        }
    }
    if (const VectorText* text = node.asText())
        text->paint(painter, QColor::fromRgb(text->format().color));
    if (const VectorClip* clip = node.asClip()) {
        for (const auto& child : clip->children()) {
            if (child->visible())
                paintNode(*child, painter, child->matrix() * transform);
        }
    }
}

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

void paintBare(const VectorNode& node, QImage& image, const QTransform& transform)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintNode(node, painter, transform);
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
