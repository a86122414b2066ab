#pragma once

#include "editor/menu/MenuPlan.h"

#include <QRectF>

#include <vector>

namespace korvel {

/// The room that the menu has. Every measure is in stage pixels.
struct MenuFrame {
    QSizeF stage;
    QRectF panel;
    /// Where the buttons that are counted from the bottom, or from the right, end.
    QPointF farEdge;
    double gap = 0;
    double buttonSize = 0;
    /// How many buttons fit side by side next to the panel.
    int minButtonSpace = 2;
    bool isLandscape = true;
    bool isSmallScreen = false;
    /// The comic has panel titles or descriptions.
    bool hasBands = false;
    /// The panel strip, while it shows.
    QRectF strip = {};
};

/// Where the buttons of a plan go.
struct MenuLayout {
    struct Place {
        QString name;
        QRectF rect;
    };

    /// When the buttons would overlap, leave the stage or crowd the mode's control out, they are all made smaller.
    static MenuLayout arrange(int mode, const MenuPlan& plan, const MenuFrame& frame);

    std::vector<Place> buttons;
    /// What is left for the picker, the slider or the eye pad.
    QRectF controlArea;
    /// 1 unless the buttons had to be made smaller.
    double buttonScale = 1;
};

} // namespace korvel
