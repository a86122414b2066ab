/*
 * Builds the help popup anew at each show() and drops it at hide(), so the picture fits what the
 * comic allows at that moment. Whether `_popup` is set is the only record of its being open, and
 * `_picture` is set and cleared along with it.
 */
#include "comics/Help.h"

#include "comics/Comic.h"
#include "comics/Sheet.h"
#include "core/Shell.h"
#include "runtime/controls/PopupLayer.h"
#include "ui/KorvelTheme.h"
#include "ui/ScreenBase.h"
#include "ui/UI.h"

namespace korvel {
namespace {

QString pictureName()
{
    const Comic& comic = Comic::getInstance();
    if (comic.canResizePanels())
        return "image-gestures-comic";
    return comic.canReorderPanels() ? "image-gestures-nodbl" : "image-gestures-comic-limited";
}

} // namespace

void Help::show()
{
    // A second call replaces the open popup instead of stacking another on it.
    hide();
    _popup = Sheet::makePanel(ScreenBase::GAP_INNER_PADDING, Align::Center);
    _popup->addNew<Label>('v' + shell().getVersion());
    _picture = _popup->addNew<Image>(UI::getHelpTexture(pictureName()));
    Sheet::addOkay(*_popup).triggered.connect(this, [this] { hide(); });
    PopupLayer::add(_popup);
    onResize();
}

void Help::hide()
{
    _picture.reset();
    // `_popup` is emptied before the removal, so a call to hide() or onResize() during it finds
    // the popup closed.
    if (const auto popup = std::exchange(_popup, nullptr))
        PopupLayer::remove(*popup);
}

void Help::onResize()
{
    if (!_popup)
        return;
    const int gap = ScreenBase::getGap(ScreenBase::GAP_INNER_PADDING);
    const double roomWidth = _popup->size().width() - 2 * gap;
    const double roomHeight = shell().getStageHeight() - 3 * gap - UI::pixels(KorvelTheme::getButtonSize());
    // The tighter direction decides: at 1.5 times the width and 1.2 times the height, the scale
    // becomes 1 / 1.5. The lower bound of 1 keeps a tiny stage from causing a division by zero or
    // a negative ratio.
    const double ratio = std::max(_picture->size().width() / std::max(1.0, roomWidth),
                                  _picture->size().height() / std::max(1.0, roomHeight));
    if (ratio > 1)
        _picture->setScale(1 / ratio);
    _popup->layOut();
}

} // namespace korvel
