#include "editor/menu/MenuView.h"

#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "comics/Comic.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/menu/ButtonCatalogue.h"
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
constexpr double SLIDER_LENGTH = 300;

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

/// A name that the catalogue lacks makes no button, and leaves no hole among the others.
MenuPlan withKnownButtons(MenuPlan plan)
{
    for (QStringList* region : {&plan.nw, &plan.sw, &plan.n, &plan.s, &plan.ne, &plan.se})
        region->removeIf([](const QString& name) { return !ButtonKind::find(name); });
    return plan;
}

/// The corner that a control has by the rules, unless there it would cover a button; then the room that the layout
/// left it, beside the buttons.
QPointF cornerClearOfButtons(QPointF corner, QSizeF size, const MenuLayout& layout)
{
    const QRectF rect(corner, size);
    const bool covers =
        std::ranges::any_of(layout.buttons, [&](const auto& button) { return button.rect.intersects(rect); });
    return covers ? layout.controlArea.topLeft() : corner;
}

} // namespace

void MenuView::show(int mode, const ModeParams& params, const MenuPlan& wanted, bool renewsPicker)
{
    QRectF strip;
    if (mode == MODE_MAIN)
        strip = _strip.show();
    else
        _strip.hide();

    const MenuPlan plan = withKnownButtons(wanted);
    for (const auto& [name, isEnabled] : plan.enabled)
        _enabledMap[name] = isEnabled;
    const MenuLayout layout = MenuLayout::arrange(mode, plan, currentFrame(_menu.isLandscape(), strip));
    _elements.replaceShown([&] {
        for (const auto& [name, rect] : layout.buttons) {
            Button& button = *_elements.button(name);
            button.setPosition(rect.topLeft());
            button.setScale(layout.buttonScale);
            _elements.show(button);
            applyEnabled(button);
        }
        showControl(mode, params, plan, layout, renewsPicker);
    });
}

void MenuView::applyEnabled(Button& button)
{
    if (const auto found = _enabledMap.find(button.name()); found != _enabledMap.end())
        setEnabled(button, found->second);
}

void MenuView::showControl(int mode, const ModeParams& params, const MenuPlan& plan, const MenuLayout& layout,
                           bool renewsPicker)
{
    switch (plan.control) {
    case MenuControl::Picker: return showPicker(mode, params, plan, layout.controlArea, renewsPicker);
    case MenuControl::Slider: return showSlider(mode, layout);
    case MenuControl::EyePad: return showEyePad(layout);
    case MenuControl::None: return;
    }
}

void MenuView::showPicker(int mode, const ModeParams& params, const MenuPlan& plan, const QRectF& area, bool renews)
{
    const bool isLandscape = _menu.isLandscape();
    PickerRoom room{.stage = stageSize(),
                    .position = area.topLeft(),
                    .editor = Editor::getInstance().getEditorRect().size(),
                    .isLandscape = isLandscape};
    // Beside the panel the picker may reach to the far column; below it, only the row at the bottom limits it.
    if (isLandscape)
        room.maxSize.setWidth(area.width());
    else if (!plan.ne.isEmpty())
        room.maxSize.setHeight(area.height());

    const bool listsPacks = mode == MODE_PROP_PACK || mode == MODE_PROP;
    Picker& picker = this->picker();
    picker.load(listsPacks ? MODE_PROP_PACK : mode, params, room, renews);
    if (Selection::isExprMode(mode) || Selection::isLooksMode(mode))
        picker.autoScroll();

    // Drawn a little up and in, so that the tiles' own gaps line up with the buttons.
    QPointF nudge;
    const double gap = UI::pixels(KorvelTheme::getGap());
    if (isLandscape || !picker.isPaging()) {
        const bool listsColors = mode == MODE_COLORS || mode == MODE_PARTS_COLORS;
        nudge = listsColors ? QPointF(isLandscape ? 1 : gap, 1) : QPointF(std::round(gap / 2), 0);
    }
    picker.setPosition(area.topLeft() - nudge);
    _elements.show(picker);
    if (listsPacks && (params.propPackID || !params.keywords.isEmpty()))
        showProps(params);
}

// The props lie over the panel, against the side where the packs are.
void MenuView::showProps(ModeParams params)
{
    const QRectF panel = Editor::getInstance().getEditorRect();
    const bool isLandscape = _menu.isLandscape();
    Picker& props = _elements.propPicker();
    Picker::recent().apply(MODE_PROP, params, Clock::now());
    props.load(MODE_PROP, params, {.stage = stageSize(), .editor = panel.size(), .isLandscape = isLandscape});
    // Hung from the stage's top edge and ending at the panel's right edge, or standing on the row of packs below the
    // panel, from the stage's left edge. Beside the panel it ends at the panel's edge rather than a gap beyond it: on a
    // tablet or a phone held sideways the packs stand under their row of buttons, half a gap from the panel, and a gap
    // beyond would lay the props over them. Below the panel it stays at the stage's left edge even when it scrolls:
    // it then runs the stage's width, as on a small phone held upright, and half a gap in would run it off the stage.
    const double gap = UI::pixels(KorvelTheme::getGap());
    props.setPosition(isLandscape ? QPointF(panel.right() - props.width(), 0)
                                  : QPointF(0, panel.bottom() - props.height() + gap));
    _elements.show(props);
}

void MenuView::showSlider(int mode, const MenuLayout& layout)
{
    const auto range = SliderRange::of(mode);
    if (!range)
        return;
    const bool isLandscape = _menu.isLandscape();
    const QRectF panel = Editor::getInstance().getEditorRect();
    const double gap = UI::pixels(KorvelTheme::getGap());
    const double button = UI::pixels(KorvelTheme::getButtonSize());
    QPointF corner = !isLandscape             ? QPointF(button + 2 * gap, panel.bottom() + gap)
                     : shell().isCharCreate() ? QPointF(panel.right() + button + 2 * gap, gap)
                                              : QPointF(panel.right() + gap, button + 2 * gap);
    const double length = UI::pixels(SLIDER_LENGTH);
    corner = cornerClearOfButtons(corner, isLandscape ? QSizeF(button, length) : QSizeF(length, button), layout);
    const QSizeF stage = stageSize();
    const double room = isLandscape ? stage.height() - corner.y() : stage.width() - corner.x();

    LabelledSlider& slider = _elements.slider(range->isStretch ? "slider-orange" : "slider-blue");
    slider.setUp(*range, corner, room, isLandscape);
    _elements.show(slider);
}

void MenuView::showEyePad(const MenuLayout& layout)
{
    const auto* character = Selection::getInstance().getActiveAs<Char>();
    if (!character)
        return;
    const QRectF panel = Editor::getInstance().getEditorRect();
    const double gap = UI::pixels(KorvelTheme::getGap());
    const double button = UI::pixels(KorvelTheme::getButtonSize());
    const double margin = UI::pixels(EYE_PAD_MARGIN);
    // Under the back button, which stands first beside the panel.
    QPointF corner = _menu.isLandscape() ? QPointF(panel.right() + gap + margin, 2 * gap + button + margin)
                                         : QPointF(2 * gap + button + margin, panel.bottom() + gap + margin);
    const int size = EyeMover::getSize(stageSize().width() - corner.x() - button - 2 * gap);
    EyeMover& pad = _elements.eyePad(size);
    const QPointF clear = cornerClearOfButtons(corner, pad.bounds().size(), layout);
    if (clear != corner)
        corner = clear + QPointF(margin, margin);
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
    Button& button = *_elements.button(name);
    button.setPosition(isAtRight ? panel.right() - button.width() - gap : panel.left() + gap, panel.top() + gap);
    _elements.show(button);
}

void MenuView::updateUndoButtons()
{
    if (!_elements.isShown("undo"))
        return;
    _enabledMap["undo"] = Editor::getInstance().canUndo();
    _enabledMap["redo"] = Editor::getInstance().canRedo();
    applyEnabled(*_elements.button("undo"));
    applyEnabled(*_elements.button("redo"));
}

void MenuView::clear()
{
    _strip.hide();
    _elements.hideAll();
}

void MenuView::unload()
{
    _strip.hide();
    _elements.putAway();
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
