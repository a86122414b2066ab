/*
 * Places the open panel on the stage and redraws what depends on that place: the panel's
 * container, the mask around it, the coloured frame and the labels. layOut() computes the panel's
 * rectangle, and mask and frame are then drawn from that shared rectangle. updateBkgd() and
 * updateFrame() reuse the rectangle of the last layOut(), which therefore has to run first, and
 * again when the stage, the theme or the panel's size changes.
 */
#include "editor/surface/PanelView.h"

#include "comics/Comic.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/menu/Menu.h"
#include "editor/selection/Selection.h"
#include "editor/surface/PanelBackground.h"
#include "editor/surface/PanelFrame.h"
#include "editor/surface/PanelLabels.h"
#include "editor/surface/PanelLayers.h"
#include "editor/surface/PanelLayout.h"
#include "editor/template/Template.h"
#include "graphics/Palette.h"
#include "ui/KorvelTheme.h"
#include "ui/UI.h"

namespace korvel {
namespace {

constexpr QRgb MASK_COLOR = 0x000000;
constexpr QRgb MASK_COLOR_ON_BLACK = 0x333333;
constexpr QRgb FRAME_EXPRESSION = 0x7DCE4D;
constexpr QRgb FRAME_LOOKS = 0xEF8E33;
constexpr QRgb FRAME_COLORS = 0xD6B6FE;
constexpr QRgb FRAME_OTHER = 0x6ECDFC;

// No colour means no frame: in template mode, without a selection, or in the main mode.
std::optional<QRgb> frameColor()
{
    const Selection& selection = Selection::getInstance();
    if (Template::isActive() || !selection.getActive() || selection.getMode() == Globals::MODE_MAIN)
        return std::nullopt;
    if (Selection::isExprMode())
        return FRAME_EXPRESSION;
    if (Selection::isLooksMode())
        return FRAME_LOOKS;
    return Selection::isColorsMode() ? FRAME_COLORS : FRAME_OTHER;
}

QSizeF stageSize()
{
    return QSize(shell().getStageWidth(), shell().getStageHeight());
}

} // namespace

PanelLayout PanelView::currentLayout()
{
    return {
        .stage = stageSize(),
        .uiScale = UI::scale(),
        .gap = KorvelTheme::getGap(),
        .buttonSize = KorvelTheme::getButtonSize(),
        .padding = KorvelTheme::getPadding(),
        .isSmallScreen = shell().isSmallScreen(),
        .isCharCreate = shell().isCharCreate(),
        .isLandscape = Menu::getInstance().isLandscape(),
    };
}

QSize PanelView::panelSize()
{
    const Comic& comic = Comic::getInstance();
    return {comic.getPanelWidth(), comic.getPanelHeight()};
}

PanelView::PanelView(Editor& editor)
    : _editor(editor),
      _container(editor.addNew<Container>()),
      _mask(editor.addNew<PanelFrame>()),
      _frame(editor.addNew<PanelFrame>())
{
    _frame->setTouchable(false);
}

void PanelView::layOut()
{
    // The orientation has to be brought up to date first, because currentLayout() reads
    // isLandscape() from the menu.
    Menu::getInstance().checkOrientation();
    const PanelLayout layout = currentLayout();
    const QSizeF panel = panelSize();
    const QPointF center(panel.width() / 2, panel.height() / 2);
    const double scale = layout.viewScale(panel);

    _rect = layout.rect(panel);
    _container->setScale(scale);
    // The container's origin is the panel's centre, so half the scaled panel is added to the
    // corner. A 400 by 300 panel at scale 2 with its corner at (50, 20) is positioned at (450,
    // 320).
    _container->setPosition(_rect.topLeft() + center * scale);
    _editor.layers().bubbles().setPivot(center);
    _editor.labels().placeOver(_rect);
    updateMask();
    updateFrame();
}

void PanelView::updateBkgd()
{
    _editor.background().draw(panelSize(), _editor.getRotation());
    updateMask();
}

void PanelView::updateMask()
{
    // No colour is chosen yet: the mask stays as it was. The panel's rectangle still follows the layout, so that
    // the frames and the labels keep to the panel.
    if (_editor.getBkgdColorID() == 0)
        return;
    // Around a black background a black mask would hide where the panel ends, so it turns dark
    // grey.
    const bool isOnBlack = _editor.getBkgdColorID() == Palette::BLACK_ID;
    _mask->show(isOnBlack ? MASK_COLOR_ON_BLACK : MASK_COLOR, {{}, stageSize()}, _rect);
}

void PanelView::updateFrame()
{
    // The frame grows inwards from the panel's edge. With a gap of 5 and a UI scale of 1.5 it is
    // 15 wide on each side.
    const double thickness = 2 * KorvelTheme::getGap() * UI::scale();
    if (const auto color = frameColor())
        _frame->show(*color, _rect, _rect.adjusted(thickness, thickness, -thickness, -thickness));
    else
        _frame->setVisible(false);
}

} // namespace korvel
