#pragma once

#include "editor/menu/MenuElements.h"
#include "editor/menu/MenuLayout.h"
#include "editor/menu/MenuPlan.h"
#include "editor/menu/ModeParams.h"
#include "editor/menu/PanelStrip.h"

namespace korvel {

/// Puts what a mode shows onto the stage, round the editor's panel.
class MenuView {
public:
    explicit MenuView(Menu& menu) : _menu(menu), _elements(menu), _strip(menu) {}

    /// `renewsPicker`: the picker builds its list anew even where its items look the same, as their thumbnails may
    /// have changed since it last showed them.
    void show(int mode, const ModeParams& params, const MenuPlan& plan, bool renewsPicker = false);
    /// The buttons in the panel's top corners that bring the selection closer, and take that back.
    void updateZoomButtons();
    void updateUndoButtons();
    void clear();
    /// Also puts the elements away, each as it was made, for the next panel.
    void unload();

    MenuElements& elements() { return _elements; }
    Picker& picker() { return _elements.picker(); }
    /// Null unless one is shown.
    EyeMover* eyePad();

private:
    void showControl(int mode, const ModeParams& params, const MenuPlan& plan, const MenuLayout& layout,
                     bool renewsPicker);
    void showPicker(int mode, const ModeParams& params, const MenuPlan& plan, const QRectF& area, bool renews);
    void showProps(ModeParams params);
    void showSlider(int mode, const MenuLayout& layout);
    void showEyePad(const MenuLayout& layout);
    void offerZoom(const QString& name, bool isOffered, bool isAtRight);
    void applyEnabled(Button& button);

    Menu& _menu;
    MenuElements _elements;
    PanelStrip _strip;
    /// The last state that a mode gave each button, kept from one mode to the next.
    std::map<QString, bool> _enabledMap;
};

} // namespace korvel
