/*
 * Draws a tree of clips with QPainter and measures the room it takes. Both walks go down the
 * children and pass over those that isShown rejects, so the measured area leaves out what is not
 * drawn. The clip handed in is not tested itself, so an icon can be painted by passing it
 * directly.
 */
#include "Painting.h"

#include "common/Thumbnails.h"

#include <QPainter>

namespace korvel::art {

namespace {

bool isShown(const Drawing& drawing)
{
    return drawing.name() != "icon" && drawing.name() != "masker";
}

QPainterPath silhouette(const Drawing& drawing)
{
    QPainterPath path = drawing.shape ? drawing.shape->path : QPainterPath();
    for (const Drawing& child : drawing.children)
        path.addPath(silhouette(child));
    return drawing.matrix.map(path);
}

void paintShape(QPainter& painter, const Shape& shape)
{
    if (shape.fill.isValid())
        painter.fillPath(shape.path, shape.fill);
    if (shape.stroke.isValid())
        painter.strokePath(shape.path,
                           QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void paintContent(QPainter& painter, const Drawing& drawing)
{
    if (drawing.shape)
        paintShape(painter, *drawing.shape);
    const Drawing* masker = drawing.child("masker");
    for (const Drawing& child : drawing.children) {
        if (!isShown(child))
            continue;
        painter.save();
        // The masker cuts only the first child of slot 1, as the exchange empties the pointer. The
        // clip is set before the child's matrix is combined, because silhouette has already mapped
        // the masker into the coordinates of this parent.
        if (masker && child.slot == 1)
            painter.setClipPath(silhouette(*std::exchange(masker, nullptr)), Qt::IntersectClip);
        painter.setTransform(child.matrix, true);
        painter.setOpacity(painter.opacity() * child.opacity);
        paintContent(painter, child);
        painter.restore();
    }
}

} // namespace

QRectF contentBounds(const Drawing& clip)
{
    if (clip.shape) {
        const double reach = clip.shape->strokeWidth / 2;
        // Half of a stroke lies outside its path: a width of 4 adds 2 on each side.
        return clip.shape->path.boundingRect().adjusted(-reach, -reach, reach, reach);
    }
    QRectF bounds;
    for (const Drawing& child : clip.children) {
        if (isShown(child))
            bounds |= child.matrix.mapRect(contentBounds(child));
    }
    return bounds;
}

QImage paint(const Drawing& clip, const QRectF& area, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(fitInto(area, size));
    paintContent(painter, clip);
    return image;
}

} // namespace korvel::art
