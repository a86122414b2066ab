#include "editor/SnapShot.h"

#include "assets/dialogs/Dialog.h"
#include "assets/props/PropSet.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/panel/OpenPanel.h"
#include "editor/selection/Selection.h"
#include "editor/surface/PanelBackground.h"
#include "editor/surface/PanelLayers.h"
#include "editor/surface/PanelView.h"
#include "utils/Utils.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvel::SnapShot {
namespace {

constexpr QSizeF THUMBNAIL_SIZE(124, 83);
constexpr double THUMBNAIL_MARGIN = 0.02;
/// Keeps a width that comes out a hair short of a whole pixel from losing it.
constexpr double ROUNDING_ALLOWANCE = 1.001;
/// The height drops its fraction too, but not a whole row to the last digit of a division.
constexpr double DIVISION_NOISE = 1e-9;

using Objects = std::vector<DisplayObject*>;

/// The panel in the panel view's own space.
QRectF panelArea()
{
    const QSizeF size = PanelView::panelSize();
    return {QPointF(-size.width() / 2, -size.height() / 2), size};
}

QRectF centeredOn(QPointF center, QSizeF size)
{
    QRectF rect({}, size);
    rect.moveCenter(center);
    return rect;
}

QImage blank(QSize size, const QColor& ground)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    return image;
}

/// An area of the panel view. It is drawn at least as large as on the screen and then averaged down, because the
/// painter skips pixels when it shrinks a texture by much.
QImage capture(const Container& view, const QRectF& area, QSize size, Objects leftOut, const QColor& ground)
{
    leftOut.push_back(&Selection::getInstance());
    std::erase_if(leftOut, [](const DisplayObject* object) { return !object->isVisible(); });
    for (DisplayObject* object : leftOut)
        object->setVisible(false);

    const int oversampling = std::max(1, toInt32(std::ceil(area.width() * view.scaleX() / size.width())));
    QImage large = blank(size * oversampling, ground);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(large.width() / area.width(), large.height() / area.height());
    painter.translate(-area.topLeft());
    view.paint(painter);
    painter.end();

    for (DisplayObject* object : leftOut)
        object->setVisible(true);
    return large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ofCharacter(const Editor& editor, Asset& character)
{
    // The renderer of its skin has been drawing head pictures for the save.
    character.invalidate(true);
    const QImage figure = character.getBMDData();
    const QRectF place = character.boundsIn(editor.getContainer()).translated(-panelArea().topLeft());

    QImage picture = blank(PanelView::panelSize(), Qt::transparent);
    if (!figure.isNull()) {
        QPainter(&picture).drawImage(
            place.topLeft(), figure.scaled(place.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return picture;
}

} // namespace

QImage ofPanel(const Editor& editor)
{
    if (const AssetPtr character = editor.panel().getCharacter(); character && shell().isCharCreate())
        return ofCharacter(editor, *character);

    // A template's empty bubbles are faded; they only invite the user to write.
    Objects leftOut;
    for (const auto& bubble : editor.layers().dialogs()) {
        if (bubble->alpha() < 1)
            leftOut.push_back(bubble.get());
    }
    return capture(editor.getContainer(), panelArea(), PanelView::panelSize(), leftOut, Qt::transparent);
}

QImage ofPropSet(const Editor& editor, const PropSet& set, const QColor& ground)
{
    // A background covers the whole picture with its own colour.
    const QColor setGround = set.isBkgd() ? QColor(Qt::transparent) : ground;
    Objects leftOut{&editor.layers().bubbles()};
    if (!set.isBkgd())
        leftOut.push_back(&editor.background());
    for (const DisplayObjectPtr& child : editor.containerC().children()) {
        if (child.get() != &set)
            leftOut.push_back(child.get());
    }

    const QRectF area = thumbnailArea(set.boundsIn(editor.getContainer()), panelArea(), set.isBkgd());
    return capture(editor.getContainer(), area, thumbnailSize(area.size()), leftOut, setGround);
}

QRectF thumbnailArea(const QRectF& set, const QRectF& panel, bool isBkgd)
{
    if (isBkgd || set.isEmpty())
        return centeredOn(panel.center(), THUMBNAIL_SIZE.scaled(panel.size(), Qt::KeepAspectRatio));

    const double margin = set.width() * THUMBNAIL_MARGIN;
    const QSizeF padded = set.size() + QSizeF(2 * margin, 2 * margin);
    const QRectF area = centeredOn(set.center(), THUMBNAIL_SIZE.scaled(padded, Qt::KeepAspectRatioByExpanding));
    return {QPointF(std::max(area.left(), panel.left()), std::max(area.top(), panel.top())),
            area.size().boundedTo(panel.size())};
}

QSize thumbnailSize(const QSizeF& area)
{
    const double scale = std::max(area.width() / THUMBNAIL_SIZE.width(), area.height() / THUMBNAIL_SIZE.height());
    const double width = area.width() * ROUNDING_ALLOWANCE / scale;
    const double height = area.height() / scale + DIVISION_NOISE;
    return QSize(toInt32(width), toInt32(height)).expandedTo({1, 1});
}

Value upload(const Value& identity, const QImage& picture)
{
    Value parameters = Value::object();
    return Utils::mergeObjects(parameters, identity,
                               Value{{"s", 1}, {"t", Utils::IMAGE_PNG}, {"data", Utils::bmd2String(picture)}});
}

} // namespace korvel::SnapShot
