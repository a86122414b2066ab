#pragma once

#include "runtime/display/Face.h"

#include <QQuickItem>
#include <QTransform>

namespace korvel {

/// The scene graph's mirror of one display object. It only draws: geometry and touches are worked out in the display
/// tree, in double precision. For use inside the runtime.
class DisplayItem final : public QQuickItem {
public:
    DisplayItem();

    const Face& face() const { return _face; }
    void setFace(Face face);
    void setMatrix(const QTransform& matrix);
    void setClipRect(const std::optional<QRectF>& rect);

    QRectF clipRect() const override { return _clipRect; }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    class Matrix;

    bool showsAnything() const;
    static void refreshContents(QQuickItem& item);

    Matrix* _matrix;
    Face _face;
    QRectF _clipRect;
    bool _isTransparent = false;
};

} // namespace korvel
