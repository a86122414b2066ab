#pragma once

#include "runtime/vector/ColorTransform.h"
#include "runtime/vector/Drawing.h"
#include "runtime/vector/Filter.h"

#include <QImage>
#include <QTransform>

#include <optional>
#include <vector>

namespace korvel {
class VectorNode;
}

/// Draws vector art into images.
namespace korvel::Rasteriser {

/// Draws the node over what the image holds, which should be `Format_ARGB32_Premultiplied`.
///
/// `transform` takes the node's own coordinates to pixels: the node's own position, scale, rotation and visibility
/// play no part, its colour transform and filters do. Lines that ignore the scale of clips still follow `transform`.
/// With an `area`, no pixel outside it is touched.
void draw(const VectorNode& node, QImage& image, const QTransform& transform = {}, const QRect& area = {});

/// Clears the image to transparent and draws the node on it as `draw` does. A large image is cut into bands of rows
/// that are painted at the same time on several threads, and the calling thread paints one of them; the tree must
/// not change until the call returns. Art with text is drawn on the calling thread alone.
void drawAfresh(const VectorNode& node, QImage& image, const QTransform& transform = {});

/// What `draw` reads of a node and its descendants, taken at one moment. While the likeness matches the node, drawing
/// it gives the same pixels as at that moment, through any transform and area, so what was learnt by drawing it then
/// still holds. Hidden children, names and the node's own place play no part.
class Likeness {
public:
    /// Nothing for a node whose drawing reads more than its tree: one that holds a text, or a child with a mask,
    /// which may lie anywhere.
    static std::optional<Likeness> of(const VectorNode& node);
    bool matches(const VectorNode& node) const;

private:
    /// One node that is drawn, in the order of drawing.
    struct Drawn {
        /// Below the node that the likeness was taken of.
        int depth;
        QTransform matrix;
        ColorTransform colors;
        std::vector<Filter> filters;
        /// 0 without a drawing.
        quint64 revision;
        /// A clip's own surface may be drawn again just as it was, and is then told by its items.
        std::vector<Drawing::Item> items;
    };

    static Drawn take(const VectorNode& node, int depth);
    static bool same(const Drawn& drawn, const VectorNode& node, int depth);

    std::vector<Drawn> _drawn;
};

} // namespace korvel::Rasteriser
