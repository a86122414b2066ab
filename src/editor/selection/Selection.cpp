/*
 * Holds the selected asset, its selected part and the current mode, and keeps the overlay, the
 * touch targets and the bubble handles in step with them. Stage touches go to the router, whose
 * gestures come back as calls such as setActive() and as commands on `changed`. A change of asset
 * runs through letGo(), the SELECT command and a forced setMode(), and ends in update(). Part
 * names are resolved against the lists of the targets, so selectPart() sees to it that those are
 * loaded first.
 */
#include "editor/selection/Selection.h"

#include "assets/AssetPool.h"
#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropSimple.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/menu/Menu.h"
#include "editor/selection/BubbleHandles.h"
#include "editor/selection/PartTargets.h"
#include "editor/selection/TouchRouter.h"
#include "editor/template/Template.h"
#include "runtime/display/Stage.h"

#include <span>

namespace korvel {

using namespace Globals;

namespace {

constexpr int EXPR_MODES[] = {MODE_CHAR_EXPR, MODE_EXPR_BODY, MODE_EXPR_HEAD, MODE_PARTS_EXPR,
                              MODE_EYES,      MODE_TURN,      MODE_PARTS_MOVE};
constexpr int LOOKS_MODES[] = {MODE_CHAR_LOOKS, MODE_LOOKS_BODY, MODE_LOOKS_HEAD, MODE_PARTS_LOOKS, MODE_CHAR_H,
                               MODE_CHAR_W,     MODE_SWAP_CHAR,  MODE_STRETCH_X,  MODE_STRETCH_Y,   MODE_STRETCH_XY};
constexpr int COLORS_MODES[] = {MODE_CHAR_COLORS, MODE_PARTS_COLORS, MODE_COLORS, MODE_COLOR_DIALOG};

bool isAmong(std::span<const int> modes, int mode)
{
    const int asked = mode == Selection::CURRENT_MODE ? Selection::getInstance().getMode() : mode;
    return std::ranges::find(modes, asked) != modes.end();
}

/// Looks and colours belong to a whole limb, which its upper half stands for.
QString wholeLimbOf(const QString& partName)
{
    const bool isLowerLimb = partName.startsWith("lowerArm") || partName.startsWith("lowerLeg");
    return isLowerLimb ? QString(partName).replace("lower", "upper") : partName;
}

} // namespace

Selection::Selection()
    : _targets(std::make_unique<PartTargets>(*this)),
      _handles(std::make_unique<BubbleHandles>(*this)),
      _router(std::make_unique<TouchRouter>(*this, *_targets, *_handles))
{
}

Selection::~Selection() = default;

void Selection::reset()
{
    if (!hasInstance())
        return;
    Selection& selection = getInstance();
    selection.letGo();
    selection._active = nullptr;
    selection._remembered.reset();
}

bool Selection::isExprMode(int mode)
{
    return !Template::isActive() && isAmong(EXPR_MODES, mode);
}

bool Selection::isLooksMode(int mode)
{
    return isAmong(LOOKS_MODES, mode);
}

bool Selection::isColorsMode(int mode)
{
    return isAmong(COLORS_MODES, mode);
}

bool Selection::isPartMode(int mode)
{
    return isExprMode(mode) || isLooksMode(mode) || isColorsMode(mode);
}

void Selection::init()
{
    // Disconnecting first keeps a repeated call from routing a touch twice.
    stage().touched.disconnect(this);
    stage().touched.connect(this, [this](const TouchEvent& event) { _router->route(event); });
    setMode(MODE_MAIN);
}

void Selection::unsetTarget()
{
    stage().touched.disconnect(this);
    _router->dropGestures();
    setTouchable(false);
}

void Selection::update()
{
    if (!_active)
        return _handles->hide();
    if (!_active->parent())
        return shell().logError(AppError::ActiveWithoutParent, "getActive() has no parent");

    const Editor& editor = Editor::getInstance();
    Dialog* bubble = getActiveAs<Dialog>();
    // The asset's position counts in its parent's frame, so it goes through global coordinates
    // into the frame of the editor's container.
    setPosition(editor.getContainer().globalToLocal(_active->parent()->localToGlobal(_active->position())));
    // A bubble leaves out the editor's rotation, which other assets add to their own.
    setRotation(_active->rotation() + (bubble ? 0 : editor.getRotation()));
    updateScale();
    if (bubble && !Template::isActive())
        _handles->follow(*bubble);
    _active->onChanged();
}

void Selection::updateScale()
{
    if (_active)
        setScale(_active->scaleY() * Editor::getInstance().getZoom() * Editor::getInstance().getTempScaleFactor());
}

void Selection::setActive(AssetPtr asset)
{
    // Selecting the same asset again changes nothing, nor does null in the character task.
    // Elsewhere null goes through even with nothing selected, and sends SELECT and refreshes the
    // mode once more.
    if (asset ? asset == _active : shell().isCharCreate())
        return;
    Editor& editor = Editor::getInstance();
    // Gestures are dropped while `_active` still names the asset they were working on.
    letGo();
    if (const AssetPtr previous = _active) {
        editor.onSelected(*previous, false);
        _active = nullptr;
        if (!asset)
            editor.zoomOut();
    }

    _active = asset;
    changed.dispatch({.type = Dispatcher::SELECT, .value = asset ? Value(true) : Value()});
    if (asset) {
        editor.onSelected(*asset, true);
    } else {
        _field.clear();
        _colorNum = 0;
    }
    editor.showAssetName();
    // Forced, because the mode itself stays the same and setMode() would otherwise return before
    // fitting the targets and the touchability to the new selection.
    setMode(_mode, true);
    update();
}

void Selection::letGo()
{
    _router->dropGestures();
    _handles->hide();
    _targets->clear();
    _selectedPart.clear();
}

void Selection::remove()
{
    // In the character task setActive(nullptr) does nothing, so an asset put into the pool there
    // would remain selected.
    if (!_active || shell().isCharCreate())
        return;
    Editor::getInstance().onSelected(*_active, false);
    AssetPool::getInstance().add(*_active);
    setActive(nullptr);
}

void Selection::editText()
{
    if (const Dialog* bubble = getActiveAs<Dialog>())
        changed.dispatch({.type = Dispatcher::EDIT_TEXT, .value = bubble->getText()});
}

void Selection::remember()
{
    _remembered.reset();
    if (_active)
        _remembered = {_active->getTypeName(), Editor::getInstance().getZIndex(*_active), _active->id(), _selectedPart};
}

void Selection::recall()
{
    // The note serves once: it is emptied here, whether or not the asset is found.
    const auto remembered = std::exchange(_remembered, std::nullopt);
    if (!remembered)
        return;
    const AssetPtr asset =
        Editor::getInstance().searchForAsset(remembered->typeName, remembered->zIndex, remembered->id);
    setActive(asset);
    if (asset && !remembered->part.isEmpty()) {
        // The mode comes before the part, because outside the expression modes selectPart() would
        // turn a lower limb into its upper half.
        Menu::getInstance().setMode(MODE_PARTS_MOVE);
        selectPart(remembered->part);
    }
}

void Selection::setMode(int mode, bool force)
{
    if (mode == _mode && !force)
        return;
    // A forced call with the same mode does not reach the router, so a settled pinch kind survives
    // it.
    if (mode != std::exchange(_mode, mode))
        _router->onModeChange();
    if (getActiveAs<Dialog>())
        update();
    showTargets();
    Editor::getInstance().updateFrame();
    setTouchable(getActiveAs<Char>() || getActiveAs<Dialog>());
}

void Selection::selectPart(const QString& partName, bool force)
{
    const QString name = isExprMode() ? partName : wholeLimbOf(partName);
    if (name == _selectedPart && !force)
        return;
    // Reached only with `force`, since two empty names have counted as equal above. There is
    // nothing to look up, so redrawing is enough.
    if (name.isEmpty() && _selectedPart.isEmpty() && _targets->isLoaded()) {
        showTargets();
        return;
    }
    if (!_targets->isLoaded())
        reloadPartRects();
    // The selection takes the name that the lists return, which need not be the one asked for.
    _selectedPart = _targets->lists().partNamed(name);
    showTargets();

    // The picker follows the part here even when it is cleared, while in other modes an empty name
    // or a pseudo part is not announced.
    if (_mode == MODE_PARTS_MOVE)
        Menu::getInstance().selectPickerItemByValue(_selectedPart.isEmpty() ? Value() : _selectedPart);
    else if (!_selectedPart.isEmpty() && !PartTargets::isPseudoPart(_selectedPart))
        announcePart();
}

void Selection::announcePart()
{
    Char* character = getActiveAs<Char>();
    if (!character)
        return;
    if (isExprMode() && character->hasExpr(_selectedPart)) {
        changed.dispatch({.type = Dispatcher::PARTS_EXPR});
        setMode(MODE_PARTS_EXPR);
    } else if (isLooksMode() && character->hasLooks(_selectedPart)) {
        changed.dispatch({.type = Dispatcher::PARTS_LOOKS});
        setMode(MODE_PARTS_LOOKS);
    } else if (isColorsMode()) {
        changed.dispatch({.type = Dispatcher::PARTS_COLORS});
    }
}

int Selection::autoSelectPart(int mode, bool skipAutoSelect)
{
    // A selected part turns MODE_LOOKS_HEAD into MODE_PARTS_LOOKS and MODE_CHAR_COLORS into
    // MODE_PARTS_COLORS, and stays selected. Other modes fall through and lose the part.
    if (!skipAutoSelect && !_selectedPart.isEmpty() && !Char::isExclPart(_selectedPart)) {
        if (mode == MODE_LOOKS_HEAD)
            return MODE_PARTS_LOOKS;
        if (mode == MODE_CHAR_COLORS)
            return MODE_PARTS_COLORS;
    }
    selectPart({}, true);
    return mode;
}

void Selection::reloadPartRects(bool skipRedraw)
{
    _targets->clear();
    updateScale();
    if (Char* character = getActiveAs<Char>(); character && isPartMode())
        _targets->load(*character, skipRedraw);
    showTargets();
}

void Selection::resetParts()
{
    _selectedPart.clear();
    reloadPartRects();
}

void Selection::showTargets()
{
    if (Char* character = getActiveAs<Char>())
        _targets->show(*character, _mode, _selectedPart);
}

QStringList Selection::getPartNames(int mode) const
{
    return _targets->lists().forMode(mode);
}

int Selection::getNumColors(const QString& partName, int mode) const
{
    // A character in a colours mode answers for its part. Failing that, an asset with a silhouette
    // counts as one fill, a simple prop gives its own number, and the rest have 0.
    if (Char* character = getActiveAs<Char>(); character && isColorsMode(mode))
        return static_cast<int>(character->getColorIndexes(partName.isEmpty() ? _selectedPart : partName).size());
    if (_active && _active->getSilhouette())
        return 1;
    const PropSimple* prop = getActiveAs<PropSimple>();
    return prop ? prop->getNumFills() : 0;
}

int Selection::getFillNum(int colorNum) const
{
    Char* character = getActiveAs<Char>();
    if (!character)
        return -1;
    const auto drawn = character->getColorIndexes(_selectedPart);
    // `index` counts just the fills that are also drawn. With fills 4, 7 and 9, of which 4 and 9
    // are drawn, colour 1 passes 4 as index 0, skips 7 and returns 9.
    for (int index = 0; const int fill : character->getFillNums(_selectedPart)) {
        if (std::ranges::count(drawn, fill) > 0 && index++ == colorNum)
            return fill;
    }
    return -1;
}

bool Selection::allowTransparent() const
{
    const PropBase* prop = getActiveAs<PropBase>();
    return prop && prop->allowTransparent(_colorNum);
}

} // namespace korvel
