#include "editor/menu/MenuView.h"

#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "comics/Comic.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/menu/EyeMover.h"
#include "editor/menu/LabelledSlider.h"
#include "editor/menu/Menu.h"
#include "editor/menu/MenuLayout.h"
#include "editor/menu/Picker.h"
#include "editor/selection/Selection.h"
#include "editor/template/Template.h"
#include "runtime/controls/Button.h"
#include "runtime/device/Clock.h"
#include "ui/KorvelTheme.h"
#include "ui/UI.h"

namespace korvel {
namespace {

using namespace Globals;

constexpr double ALPHA_ENABLED = 1;
constexpr double ALPHA_DISABLED = 0.6;
/// In theme units.
constexpr double EYE_PAD_MARGIN = 8;

QSizeF stageSize()
{
    return QSize(shell().getStageWidth(), shell().getStageHeight());
}

/// With room to spare the buttons end where the panel does, so that they stay within a thumb's reach of it.
QPointF farEdge(const QRectF& panel, double gap)
{
    const QPointF stageEdge(stageSize().width() - gap, stageSize().height() - gap);
    if (shell().isCharCreate() || shell().isSmallScreen())
        return stageEdge;
    const double least = shell().screen().minStageSize * UI::scale() - gap;
    return {std::min(std::max(panel.right(), least), stageEdge.x()),
            std::min(std::max(panel.bottom(), least), stageEdge.y())};
}

MenuFrame currentFrame(bool isLandscape, const QRectF& strip)
{
    const Comic& comic = Comic::getInstance();
    const QRectF panel = Editor::getInstance().getEditorRect();
    const double gap = KorvelTheme::getGap() * UI::scale();
    return {.stage = stageSize(),
            .panel = panel,
            .farEdge = farEdge(panel, gap),
            .gap = gap,
            .buttonSize = KorvelTheme::getButtonSize() * UI::scale(),
            .minButtonSpace = Editor::getMinButtonSpace(),
            .isLandscape = isLandscape,
            .isSmallScreen = shell().isSmallScreen(),
            .hasBands = comic.hasPanelTitles() || comic.hasPanelDescriptions(),
            .strip = strip};
}

void setEnabled(Button& button, bool isEnabled)
{
    button.setEnabled(isEnabled);
    button.setAlpha(isEnabled ? ALPHA_ENABLED : ALPHA_DISABLED);
}

} // namespace

void MenuView::show(int mode, const ModeParams& params, const MenuPlan& plan)
{
    QRectF strip;
    if (mode == MODE_MAIN)
        strip = _strip.show();
    else
        _strip.hide();

    const MenuLayout layout = MenuLayout::arrange(mode, plan, currentFrame(_menu.isLandscape(), strip));
    _elements.replaceShown([&] {
        for (const auto& [name, rect] : layout.buttons) {
            Button& button = _elements.button(name);
            button.setPosition(rect.topLeft());
            button.setScale(layout.buttonScale);
            setEnabled(button, !plan.disabled.contains(name));
            _elements.show(button);
        }
        showControl(mode, params, plan.control, layout.controlArea);
    });
}

void MenuView::showControl(int mode, const ModeParams& params, MenuControl control, const QRectF& area)
{
    switch (control) {
    case MenuControl::Picker: return showPicker(mode, params, area);
    case MenuControl::Slider: return showSlider(mode, area);
    case MenuControl::EyePad: return showEyePad(area);
    case MenuControl::None: return;
    }
}

void MenuView::showPicker(int mode, const ModeParams& params, const QRectF& area)
{
    const bool listsPacks = mode == MODE_PROP_PACK || mode == MODE_PROP;
    picker().load(listsPacks ? MODE_PROP_PACK : mode, params, area.size(), _menu.isLandscape());
    picker().setPosition(area.topLeft());
    if (Selection::isExprMode(mode) || Selection::isLooksMode(mode))
        picker().autoScroll();
    _elements.show(picker());
    if (listsPacks && (params.propPackID || !params.keywords.isEmpty()))
        showProps(params);
}

// The props lie over the panel, against the side where the packs are.
void MenuView::showProps(ModeParams params)
{
    const QRectF panel = Editor::getInstance().getEditorRect();
    const bool isLandscape = _menu.isLandscape();
    const QSizeF room =
        isLandscape ? QSizeF(panel.width(), stageSize().height()) : QSizeF(stageSize().width(), panel.height());
    Picker& props = _elements.propPicker();
    Picker::recent().apply(MODE_PROP, params, Clock::now());
    props.load(MODE_PROP, params, room, isLandscape);
    props.setPosition(isLandscape ? QPointF(panel.right() - props.width(), 0)
                                  : QPointF(0, panel.bottom() - props.height()));
    _elements.show(props);
}

void MenuView::showSlider(int mode, const QRectF& area)
{
    const auto range = SliderRange::of(mode);
    if (!range)
        return;
    LabelledSlider& slider = _elements.slider(range->isStretch ? "slider-orange" : "slider-blue");
    slider.setUp(*range, area, _menu.isLandscape());
    _elements.show(slider);
}

void MenuView::showEyePad(const QRectF& area)
{
    const auto* character = Selection::getInstance().getActiveAs<Char>();
    if (!character)
        return;
    const QPointF corner = area.topLeft() + QPointF(1, 1) * UI::pixels(EYE_PAD_MARGIN);
    const double spare = UI::pixels(KorvelTheme::getButtonSize() + 2 * KorvelTheme::getGap());
    EyeMover& pad = _elements.eyePad(EyeMover::getSize(stageSize().width() - corner.x() - spare));
    pad.setPosition(corner);
    pad.setPos(character->getEyePos());
    _elements.show(pad);
}

void MenuView::updateZoomButtons()
{
    const Editor& editor = Editor::getInstance();
    const bool zooms =
        !shell().isCharCreate() && !Template::isActive() && !Selection::getInstance().getActiveAs<Dialog>();
    const bool isEnlarged = zooms && editor.canZoomOut(true);
    const bool canEnlarge = zooms && editor.canZoomIn(true);
    offerZoom("zoom-out", isEnlarged, false);
    offerZoom("zoom-out-2", zooms && !isEnlarged && editor.canZoomOut(false), false);
    offerZoom("zoom-in", canEnlarge, true);
    offerZoom("zoom-in-2", zooms && !canEnlarge && editor.canZoomIn(false), true);
}

void MenuView::offerZoom(const QString& name, bool isOffered, bool isAtRight)
{
    if (!isOffered)
        return _elements.hide(name);
    const QRectF panel = Editor::getInstance().getEditorRect();
    const double gap = UI::pixels(KorvelTheme::getGap());
    Button& button = _elements.button(name);
    button.setPosition(isAtRight ? panel.right() - button.width() - gap : panel.left() + gap, panel.top() + gap);
    _elements.show(button);
}

void MenuView::updateUndoButtons()
{
    if (!_elements.isShown("undo"))
        return;
    setEnabled(_elements.button("undo"), Editor::getInstance().canUndo());
    setEnabled(_elements.button("redo"), Editor::getInstance().canRedo());
}

void MenuView::clear()
{
    _strip.hide();
    _elements.hideAll();
}

void MenuView::unload()
{
    _strip.hide();
    _elements.destroyAll();
}

EyeMover* MenuView::eyePad()
{
    for (const int size : {1, 2}) {
        if (_elements.isShown("mover-" + QString::number(size)))
            return &_elements.eyePad(size);
    }
    return nullptr;
}

} // namespace korvel
