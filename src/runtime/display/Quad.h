#pragma once

#include "runtime/display/DisplayObject.h"

#include <QSizeF>

namespace korvel {

/// A rectangle of one colour, from its origin to its size.
class Quad : public DisplayObject {
public:
    /// The colour is opaque: `QColor(0xFFCC00)`. Use the alpha of the object to let things show through.
    Quad(double width, double height, const QColor& color);

    /// In the quad's own units: setting it leaves scale and pivot alone.
    QSizeF size() const { return _size; }
    void setSize(double width, double height);

    const QColor& color() const { return _color; }

protected:
    /// For the rectangles that show something else than a colour. They call updateFace() once they are set up.
    explicit Quad(QSizeF size);

    QRectF rect() const { return {{0, 0}, _size}; }
    virtual void updateFace();
    QRectF contentBounds(const QTransform& transform) const override;
    DisplayObject* hitContent(QPointF point) override;

private:
    QSizeF _size;
    QColor _color;
};

} // namespace korvel
