/*
 * Puts the shared strip of panels into the menu, along the right edge for a landscape menu and
 * along the bottom otherwise, and reports the room it takes. show() connects the strip's taps to
 * the menu's pick actions and gives an empty rectangle where no strip is offered; hide() lets go
 * of it again.
 */
#include "editor/menu/PanelStrip.h"

#include "comics/Comic.h"
#include "comics/ComicScroller.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/menu/Menu.h"
#include "editor/menu/PickActions.h"
#include "ui/KorvelTheme.h"
#include "ui/UI.h"

namespace korvel {
namespace {

bool isOffered()
{
    const Comic& comic = Comic::getInstance();
    // Both must hold: a fixed limit alone does not withhold the strip.
    const bool isComplete = comic.limits().maxPanelsFixed && !comic.showNew(true);
    return !shell().isCharCreate() && !shell().isSmallScreen() && !isComplete;
}

/// The strip stands one gap in from the stage's edges and runs along them for the stage's length less two gaps in
/// the theme's own units, so that it reaches nearly to the far edge.
QRectF areaOf(bool isColumn)
{
    const double gap = UI::pixels(KorvelTheme::getGap());
    const double width = shell().getStageWidth();
    const double height = shell().getStageHeight();
    const double extent = (isColumn ? height : width) - 2 * KorvelTheme::getGap();
    if (isColumn)
        return {width - UI::pixels(KorvelTheme::getGap() + ComicScroller::STRIP_WIDTH), gap,
                UI::pixels(ComicScroller::STRIP_WIDTH), extent};
    return {gap, height - UI::pixels(KorvelTheme::getGap() + ComicScroller::STRIP_HEIGHT), extent,
            UI::pixels(ComicScroller::STRIP_HEIGHT)};
}

} // namespace

QRectF PanelStrip::show()
{
    if (!isOffered()) {
        hide();
        return {};
    }
    const auto& scroller = ComicScroller::getShared();
    const QRectF area = areaOf(isLandscapeScroller());
    // show() may run again while the strip is up, and a tap must not be handled twice.
    dropHandlers();
    scroller->changed.connect(this, [this](const PanelTap& tap) { PickActions::onPanelTap(_menu, tap); });
    _menu.addChild(scroller);
    scroller->load(*this);
    // The extent is the length along which the panels run: the height of a column, the width of a
    // row.
    scroller->setExtent(isLandscapeScroller() ? area.height() : area.width());
    scroller->setPosition(area.topLeft());
    return area;
}

void PanelStrip::hide()
{
    dropHandlers();
    // The strip is shared, so it is deactivated only while it still hangs in this menu. Asking
    // hasInstance() first avoids fetching a strip that does not exist.
    if (ComicScroller::hasInstance() && ComicScroller::getInstance().parent() == &_menu)
        ComicScroller::getInstance().deactivate();
}

bool PanelStrip::isLandscapeScroller() const
{
    return _menu.isLandscape();
}

QRectF PanelStrip::getEditorRect() const
{
    return Editor::getInstance().getEditorRect();
}

void PanelStrip::pastePanel(const Value& record)
{
    Editor::getInstance().setData(record, true);
}

} // namespace korvel
