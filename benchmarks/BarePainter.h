#pragma once

#include "runtime/vector/VectorNode.h"

#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QSize>

#include <memory>
#include <variant>
#include <vector>

class QQuickWindow;
class QQuickItem;

namespace korvel {

/// A vector tree reduced to the least that QPainter must do to give its pixels: its fills, lines and texts in order,
/// each in its place with its colours worked out and its pen set as the app sets it, and nothing of the tree's own
/// bookkeeping. It is taken from the tree as it stands, and paints the same after the tree has changed.
class BareArt {
public:
    /// `transform` takes the node's own coordinates to the pixels of the image that it is painted on.
    BareArt(const VectorNode& node, const QTransform& transform);

    void paint(QImage& image) const;
    /// Nodes whose masks or pixel filters are left out, so that a figure can tell that it compares the same output.
    int unmatched() const { return _unmatched; }

private:
    struct Fill {
        QTransform transform;
        QPainterPath path;
        QBrush brush;
    };
    struct Line {
        QTransform transform;
        QPainterPath path;
        QPen pen;
    };
    struct Text {
        QTransform transform;
        std::shared_ptr<const VectorText> text;
        QColor color;
    };

    void take(const VectorNode& node, const QTransform& transform, const class ColorChain& outer, double fixedScale);

    std::vector<std::variant<Fill, Line, Text>> _items;
    int _unmatched = 0;
};

/// Paints a tree as it stands, walk included, as a redraw of changed art must.
void paintBare(const VectorNode& node, QImage& image, const QTransform& transform);

/// Takes a node's own coordinates to the pixels of an image of `size` that holds its bounds.
QTransform fitInto(const VectorNode& node, QSize size);

/// A plain Qt Quick window that shows images in rectangles, as a scene graph does without any app around it.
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
