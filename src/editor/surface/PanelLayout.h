#pragma once

#include <QRectF>
#include <QSizeF>

namespace korvel {

/// Where a panel stands on a given screen, and how large it can be while the menu keeps its room.
struct PanelLayout {
    QSizeF stage;
    double uiScale = 1;
    /// The theme's measures, in theme units.
    double gap = 0;
    double buttonSize = 0;
    double padding = 0;
    bool isSmallScreen = false;
    bool isCharCreate = false;
    /// The menu is laid out in columns.
    bool isLandscape = true;

    /// The panel's top left corner.
    QPointF origin() const;
    /// How many buttons fit beside a panel of the default width.
    int minButtonSpace() const;
    /// The pixels kept free for the menu, to the right of the panel or below it.
    double minSideSpace() const;
    /// Pixels for each panel unit.
    double viewScale(QSizeF panel) const;
    /// The panel's rectangle in whole pixels.
    QRectF rect(QSizeF panel) const;

private:
    double pixels(double units) const;
};

} // namespace korvel
