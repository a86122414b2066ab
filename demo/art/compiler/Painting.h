#pragma once

#include "Drawing.h"

#include <QImage>

namespace korvel::art {

/// What shows of a clip's children, in the clip's own coordinates. Icons, markers and masks do not count.
QRectF contentBounds(const Drawing& clip);
/// The part `area` of a clip, centred and as large as it fits into a transparent image.
QImage paint(const Drawing& clip, const QRectF& area, QSize size);

} // namespace korvel::art
