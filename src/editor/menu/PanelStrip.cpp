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
    const bool isComplete = comic.limits().maxPanelsFixed && !comic.showNew(true);
    return !shell().isCharCreate() && !shell().isSmallScreen() && !isComplete;
}

QRectF areaOf(bool isColumn)
{
    const double gap = UI::pixels(KorvelTheme::getGap());
    QRectF area = QRectF(0, 0, shell().getStageWidth(), shell().getStageHeight()).adjusted(gap, gap, -gap, -gap);
    if (isColumn)
        area.setLeft(area.right() - UI::pixels(ComicScroller::STRIP_WIDTH));
    else
        area.setTop(area.bottom() - UI::pixels(ComicScroller::STRIP_HEIGHT));
    return area;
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
    dropHandlers();
    scroller->changed.connect(this, [this](const PanelTap& tap) { PickActions::onPanelTap(_menu, tap); });
    _menu.addChild(scroller);
    scroller->load(*this);
    scroller->setExtent(isLandscapeScroller() ? area.height() : area.width());
    scroller->setPosition(area.topLeft());
    return area;
}

void PanelStrip::hide()
{
    dropHandlers();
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
