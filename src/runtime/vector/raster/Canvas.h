#pragma once

#include "runtime/vector/Drawing.h"
#include "runtime/vector/raster/ColorChain.h"

#include <QImage>
#include <QPainter>

#include <optional>

namespace korvel {

class VectorText;

/// The mean of a transform's scales along its two axes.
double meanScale(const QTransform& transform);
/// Exactly, where QTransform's own comparison allows for rounding.
bool sameTransform(const QTransform& one, const QTransform& other);

/// Paints the leaves of a tree on an image that covers a part of the pixel plane. All transforms and rectangles are
/// those of the plane, so that a layer and the image beneath it agree on where things are.
class Canvas {
public:
    /// `origin` is where the image's top left corner lies in the plane; only `area` of the plane is painted.
    /// `fixedLineScale` scales the lines that do not follow their clips. With `sharedArt`, other threads may paint
    /// the same art at the same time.
    Canvas(QImage& image, QPoint origin, const QRect& area, double fixedLineScale, bool sharedArt = false);
    /// A canvas for one band of a drawing that other threads paint the other bands of, at the same time and from the
    /// same art. `band` covers the band's rows, and plain fills and wide lines are painted on it. `whole` covers the
    /// pixels of the whole drawing, at the origin of the plane, and thin lines, gradients and pictures are painted on
    /// it: Qt steps along those from the edge of the image, so only there do they come out as in one drawing.
    Canvas(QImage& band, QPoint origin, const QRect& area, double fixedLineScale, QImage& whole);

    const QRect& area() const { return _area; }
    double fixedLineScale() const { return _fixedLineScale; }
    /// Whether other threads may paint the same art at the same time.
    bool sharedArt() const { return _sharedArt; }

    /// The part of the plane that painting the leaf may touch.
    QRectF coverage(const Drawing& drawing, const QTransform& transform) const;
    QRectF coverage(const VectorText& text, const QTransform& transform) const;

    void paint(const Drawing& drawing, const QTransform& transform, const ColorChain& colors);
    void paint(const VectorText& text, const QTransform& transform, const ColorChain& colors);
    /// Paints the drawing's fills opaque, and nothing else.
    void paintSilhouette(const Drawing& drawing, const QTransform& transform);
    void paint(const QImage& layer, QPoint position,
               QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);

private:
    bool prepare(const QRectF& coverage, const QTransform& transform);
    void paintPath(const QPainterPath& path, const FillStyle& fill, const ColorChain& colors);
    void paintPath(const QPainterPath& path, const LineStyle& line, const ColorChain& colors);
    void paintPicture(const QPainterPath& path, const FillStyle& fill, const QBrush& brush);
    /// The painter for that brush, set up for the leaf being painted; a line that QPainter strokes itself goes on the
    /// whole image whatever its brush.
    QPainter& painterFor(const QBrush& brush, bool strokedByQt = false);
    double lineScale(LineScaleMode mode) const;
    double penWidth(const LineStyle& line) const;
    /// How far beyond its points painting a path in that style may touch pixels.
    double reachOf(const FillStyle& fill) const;
    double reachOf(const LineStyle& line) const;

    QPainter _painter;
    /// Paints a band's thin lines, gradients and pictures on the image of the whole drawing.
    std::optional<QPainter> _wholePainter;
    QTransform _planeToImage;
    /// That of the leaf being painted, to the plane.
    QTransform _transform;
    QRect _area;
    double _fixedLineScale;
    bool _sharedArt;
};

} // namespace korvel
