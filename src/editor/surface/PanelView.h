#pragma once

#include "runtime/display/Container.h"

namespace korvel {

class Editor;
class PanelFrame;
struct PanelLayout;

/// Keeps the panel in its place on the stage, with the mask that hides whatever sticks out of it and the frame that
/// shows the selection's mode.
class PanelView {
public:
    /// The layout for the stage, the theme and the menu as they are now.
    static PanelLayout currentLayout();
    /// The open panel's size in panel units.
    static QSize panelSize();

    /// Adds the panel view, the mask and the frame to the editor.
    explicit PanelView(Editor& editor);

    /// Its origin is the panel's centre, and it measures panel units.
    Container& container() const { return *_container; }
    /// The panel on the stage; null before the first layout.
    const QRectF& rect() const { return _rect; }

    /// Fits the panel's present size into the stage.
    void layOut();
    /// Draws the background, and gives the mask a colour that stands out from it.
    void updateBkgd();
    void updateFrame();

private:
    void updateMask();

    Editor& _editor;
    std::shared_ptr<Container> _container;
    std::shared_ptr<PanelFrame> _mask;
    std::shared_ptr<PanelFrame> _frame;
    QRectF _rect;
};

} // namespace korvel
