#pragma once

#include "comics/ScrollerHost.h"
#include "runtime/base/Lifetime.h"

namespace korvel {

class Menu;

/// The menu's hold on the strip of the comic's panels, which it shares with the comic screen.
class PanelStrip final : public StripHost, public Lifetime {
public:
    explicit PanelStrip(Menu& menu) : _menu(menu) {}

    /// Shows it, where the task and the screen have one. Gives the room that it takes, which may be none.
    QRectF show();
    void hide();

    bool isLandscapeScroller() const override;
    QRectF getEditorRect() const override;
    void pastePanel(const Value& record) override;

private:
    Menu& _menu;
};

} // namespace korvel
