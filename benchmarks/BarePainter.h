#pragma once

#include "runtime/vector/VectorNode.h"

#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QSize>
#include <QTransform>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QPainter;
class QQmlEngine;
class QQuickWindow;
class QQuickItem;

namespace korvel {

/// A vector tree reduced to the least that QPainter must do to give its pixels: its fills, lines and texts in order,
/// each in its place with its colours worked out and its pen set as the app sets it, and nothing of the tree's own
/// bookkeeping. It is taken from the tree as it stands, and paints the same after the tree has changed.
class BareArt {
public:
    /// `transform` takes the node's own coordinates to the pixels of the image that it is painted on; lines that keep
    /// their width whatever the scale of their clips are `fixedLineScale` pixels wide for each unit of width.
    BareArt(const VectorNode& node, const QTransform& transform, double fixedLineScale);

    void paint(QImage& image) const;
    /// Nodes whose pixel filters are left out, so that a figure can tell that it compares the same output.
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
    struct Masked;
    using Item = std::variant<Fill, Line, Text, std::shared_ptr<const Masked>>;
    using Items = std::vector<Item>;
    /// The fills of a mask, whose shape is all that counts.
    struct Shape {
        QTransform transform;
        QPainterPath path;
    };
    /// Neighbours under one mask, painted on a layer of their own that each mask of the chain then cuts.
    struct Masked {
        QRectF area;
        Items items;
        std::vector<std::vector<Shape>> masks;
    };

    void take(Items& items, const VectorNode& node, const QTransform& transform, const class ColorChain& outer,
              double fixedScale);
    static void takeShape(std::vector<Shape>& shapes, const VectorNode& node, const QTransform& transform);
    static void paint(QPainter& painter, const Items& items, const QTransform& offset);

    Items _items;
    int _unmatched = 0;
};

/// Where an asset's drawing put its art: the art clip keeps the scale of its last drawing, and the drawing places the
/// clip's bounds in its parent one pixel in from the top left of the texture, and draws the parent without its scale.
struct DrawnPlace {
    explicit DrawnPlace(const VectorNode& clip);

    QTransform transform;
    double fixedLineScale = 1;
};

/// Paints a tree as it stands, walk included, as a redraw of changed art must, where the app's drawing put it.
void paintBare(const VectorNode& clip, QImage& image);

/// How far two images of the same size are apart: the pixels that differ, and the largest difference of a channel.
struct PixelDifference {
    int differing = 0;
    int largest = 0;
    qsizetype total = 0;

    /// Both images show the same picture, but for rounding in a few pixels of the edges.
    bool same() const { return largest <= 2 && differing * 1000 <= total; }
    void add(const PixelDifference& other);
};
PixelDifference differenceOf(const QImage& one, const QImage& other);

/// One picture of a window's scene as it stands, flattened: pieces of a texture, or rectangles of a colour, with the
/// transform to the window, the opacity and the clip that the items above it give it.
struct ShownFace {
    /// A rounded rectangle that Qt Quick draws by itself.
    struct Rounded {
        QSizeF size;
        QColor color;
        double radius = 0;
        QColor border;
        double borderWidth = 0;
    };

    std::optional<Rounded> rounded;
    QImage image;
    QColor color;
    std::vector<std::pair<QRectF, QRectF>> patches; ///< Target in the face's units, source in pixels.
    QTransform transform;
    std::optional<QRectF> clip; ///< In the window's pixels.
    double opacity = 1;
    bool mipmapped = false;
};

/// What the window's items show, in the order that they are drawn; nothing when a face cannot be flattened.
std::optional<std::vector<ShownFace>> facesOf(QQuickWindow& window);

/// A plain Qt Quick window that shows the same faces without any app around them, each with a transform of its own.
class BareScene {
public:
    /// Shows an empty window at once: a window that comes up later takes the touches of the app's window away.
    BareScene(QSize size, const QColor& background);
    ~BareScene();

    void show(std::vector<ShownFace> faces);

    /// Gives some faces other transforms and waits until the frame that shows them is drawn.
    void moveAndDraw(const std::vector<std::pair<std::size_t, QTransform>>& moves);
    /// The window's picture as it stands.
    QImage grab() const;

private:
    class Faces;

    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickWindow> _window;
    /// Runs of faces, and rounded rectangles between them, each face at its place in one run.
    std::vector<Faces*> _runs;
    std::vector<std::pair<Faces*, std::size_t>> _places;
};

/// Waits until the window has drawn a frame.
void waitForFrame(QQuickWindow& window);

} // namespace korvel
