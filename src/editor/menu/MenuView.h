#pragma once

#include "editor/menu/MenuElements.h"
#include "editor/menu/MenuPlan.h"
#include "editor/menu/ModeParams.h"
#include "editor/menu/PanelStrip.h"

namespace korvel {

/// Puts what a mode shows onto the stage, round the editor's panel.
class MenuView {
public:
    explicit MenuView(Menu& menu) : _menu(menu), _elements(menu), _strip(menu) {}

    void show(int mode, const ModeParams& params, const MenuPlan& plan);
    /// The buttons in the panel's top corners that bring the selection closer, and take that back.
    void updateZoomButtons();
    void updateUndoButtons();
    void clear();
    /// Also lets go of the elements.
    void unload();

    MenuElements& elements() { return _elements; }
    Picker& picker() { return _elements.picker(); }
    /// Null unless one is shown.
    EyeMover* eyePad();

private:
    void showControl(int mode, const ModeParams& params, MenuControl control, const QRectF& area);
    void showPicker(int mode, const ModeParams& params, const QRectF& area);
    void showProps(ModeParams params);
    void showSlider(int mode, const QRectF& area);
    void showEyePad(const QRectF& area);
    void offerZoom(const QString& name, bool isOffered, bool isAtRight);

    Menu& _menu;
    MenuElements _elements;
    PanelStrip _strip;
};

} // namespace korvel
