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
    // Hidden or fully transparent, the item gives the renderer nothing to sort, clip and pass over on every frame.
    return _face.patches.empty() || !showsAnything() ? nullptr : new FaceNode(*window(), _face);
}

bool DisplayItem::showsAnything() const
{
    if (!isVisible())
        return false;
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (item->opacity() <= 0)
            return false;
    }
    return true;
}

void DisplayItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) {
        // Qt tells every descendant of its own visibility.
        if (flags().testFlag(ItemHasContents))
            update();
    } else if (change == ItemParentHasChanged) {
        // The new ancestors may be transparent, or the old ones may have been.
        refreshContents(*this);
    } else if (change == ItemOpacityHasChanged) {
        // Only this item hears of its opacity, which also hides or shows everything inside it.
        const bool wasTransparent = std::exchange(_isTransparent, opacity() <= 0);
        if (wasTransparent != _isTransparent)
            refreshContents(*this);
    }
}

void DisplayItem::refreshContents(QQuickItem& item)
{
    if (item.flags().testFlag(ItemHasContents))
        item.update();
    for (QQuickItem* child : item.childItems())
        refreshContents(*child);
}

} // namespace korvel
