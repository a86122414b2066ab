#pragma once

#include "runtime/data/Value.h"

#include <QImage>

namespace korvel {

class Editor;
class PropSet;

/// The pictures that the server keeps of a panel or a prop set, made from what the editor shows.
namespace SnapShot {

/// One pixel for each panel unit. In the character task it is the character alone, on a transparent ground.
QImage ofPanel(const Editor& editor);
/// A thumbnail of at most 124 by 83 pixels. An object set stands on `ground`.
QImage ofPropSet(const Editor& editor, const PropSet& set, const QColor& ground = Qt::transparent);

/// The part of the panel that a set's thumbnail shows.
QRectF thumbnailArea(const QRectF& set, const QRectF& panel, bool isBkgd);
/// The thumbnail's size in whole pixels for that part of the panel.
QSize thumbnailSize(const QSizeF& area);

/// The parameters of `saveSnapshot` for the picture of whatever `identity` names.
Value upload(const Value& identity, const QImage& picture);

} // namespace SnapShot
} // namespace korvel
