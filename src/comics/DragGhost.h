#pragma once

#include "comics/ComicPanel.h"

namespace korvel {

/// The copy of a panel that follows the finger.
class DragGhost final : public Container {
public:
    /// `grabPoint` is where on the stage the finger holds the panel.
    DragGhost(const ComicPanel& panel, QPointF grabPoint, double alpha);

    /// Brings the point by which it is held to a stage point.
    void follow(QPointF point);

    void takeNormalForm();
    /// Faint, and as high as the trash area is wide.
    void takeDeletingForm(double trashWidth);
    /// At the editor's scale, centred on its panel and cut to it. It stays there until it takes another form.
    void cover(const QRectF& editorRect, double viewScale);

private:
    void setForm(double scale, double alpha);

    QRectF _rect;
    double _normalScale;
    double _normalAlpha;
};

} // namespace korvel
