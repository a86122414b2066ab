/*
 * Holds the size and colour of the root object, signals when they are set, and paints the tree
 * into an image on request.
 */
#include "runtime/display/Stage.h"

#include "runtime/display/DisplayItem.h"

#include <QPainter>
#include <QQuickWindow>

namespace korvel {

void Stage::setSize(QSizeF size)
{
    // The new size is stored before the signal goes out, so listeners can read it; an equal size
    // sends nothing.
    if (std::exchange(_size, size) != size)
        resized.dispatch();
}

void Stage::setColor(const QColor& color)
{
    _color = color;
    colorChanged.dispatch();
}

QImage Stage::readBack() const
{
    QImage image(_size.toSize(), QImage::Format_ARGB32_Premultiplied);
    // A stage that has no size yet gives a null image, which cannot be painted on.
    if (image.isNull())
        return image;
    image.fill(_color);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image;
}

void Stage::clearFocus()
{
    const QQuickWindow* window = item().window();
    if (QQuickItem* focused = window ? window->contentItem()->scopedFocusItem() : nullptr)
        focused->setFocus(false);
}

DisplayObject* Stage::hitContent(QPointF point)
{
    DisplayObject* hit = hitChildren(point);
    return hit ? hit : this;
}

// Shared ownership lets touch paths, which run up to the stage, hold a shared pointer to it.
Stage& stage()
{
    // Never destroyed: by the time that statics are, Qt has shut down under whatever is on the stage.
    static const auto* const instance = new std::shared_ptr(std::make_shared<Stage>());
    return **instance;
}

} // namespace korvel
