#include "runtime/display/DisplayItem.h"

#include "runtime/display/TextureUploads.h"

#include <QMatrix4x4>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

namespace korvel {
namespace {

/// The nodes of one face. It holds on to the upload, which the nodes only point at.
class FaceNode final : public QSGNode {
public:
    FaceNode(QQuickWindow& window, const Face& face)
    {
        if (face.texture)
            _upload = TextureUploads::acquire(window, *face.texture, face.smoothing);
        for (const Face::Patch& patch : face.patches) {
            if (_upload)
                appendChildNode(makeImage(window, patch, face.smoothing));
            else if (!face.texture)
                appendChildNode(makeRectangle(window, patch.target, face.color));
        }
    }

private:
    QSGNode* makeImage(QQuickWindow& window, const Face::Patch& patch, Smoothing smoothing) const
    {
        QSGImageNode* node = window.createImageNode();
        node->setTexture(_upload.get());
        node->setRect(patch.target);
        node->setSourceRect(patch.source);
        node->setFiltering(QSGTexture::Linear);
        node->setMipmapFiltering(smoothing == Smoothing::Trilinear ? QSGTexture::Linear : QSGTexture::None);
        return node;
    }

    static QSGNode* makeRectangle(QQuickWindow& window, const QRectF& rect, const QColor& color)
    {
        QSGRectangleNode* node = window.createRectangleNode();
        node->setRect(rect);
        node->setColor(color);
        return node;
    }

    std::shared_ptr<QSGTexture> _upload;
};

} // namespace

class DisplayItem::Matrix final : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void set(const QTransform& matrix)
    {
        if (std::exchange(_matrix, matrix) != matrix)
            update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        QMatrix4x4 own(_matrix);
        own.optimize();
        *matrix *= own;
    }

private:
    QTransform _matrix;
};

DisplayItem::DisplayItem() : _matrix(new Matrix(this))
{
    _matrix->appendToItem(this);
}

void DisplayItem::setFace(Face face)
{
    std::erase_if(face.patches, [](const Face::Patch& patch) { return patch.target.isEmpty(); });
    _face = std::move(face);
    setFlag(ItemHasContents);
    update();
}

void DisplayItem::setMatrix(const QTransform& matrix)
{
    _matrix->set(matrix);
}

void DisplayItem::setClipRect(const std::optional<QRectF>& rect)
{
    _clipRect = rect.value_or(QRectF());
    setClip(rect.has_value());
    // Qt reads clipRect() again only when the size changes, which means nothing else to this item.
    setWidth(width() == 0 ? 1 : 0);
}

QSGNode* DisplayItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    delete oldNode;
    return _face.patches.empty() ? nullptr : new FaceNode(*window(), _face);
}

} // namespace korvel
