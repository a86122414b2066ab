#pragma once

#include "runtime/vector/VectorNode.h"

#include <QImage>
#include <QSize>

#include <memory>
#include <vector>

class QQuickWindow;
class QQuickItem;

namespace korvel {

/// The least that QPainter must do to give the pixels of a vector tree: its paths and texts, in their places, with
/// nothing of the tree's own bookkeeping.
void paintBare(const VectorNode& node, QImage& image, const QTransform& transform);

/// Takes a node's own coordinates to the pixels of an image of `size` that holds its bounds.
QTransform fitInto(const VectorNode& node, QSize size);

/// A plain Qt Quick window that shows images in rectangles, smoothed, as a scene graph does without any app around it.
class BareScene {
public:
    BareScene(QSize size, const std::vector<std::pair<QImage, QRectF>>& pictures);
    ~BareScene();

    /// Moves one picture and waits until the frame that shows it is drawn.
    void moveAndDraw(std::size_t index, QPointF position);

private:
    std::unique_ptr<QQuickWindow> _window;
    std::vector<QQuickItem*> _items;
};

/// Waits until the window has drawn a frame.
void waitForFrame(QQuickWindow& window);

} // namespace korvel
