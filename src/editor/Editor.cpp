/*
 * Ties the parts of the editor together and hands most calls straight on to them. A record goes to
 * `_panel`; `onOpened` connects the menu and the selection, and `onAdded` makes the editor
 * touchable. Commands then pass through `onMenu` or `onSelect` into `Commands`, while `onChange`
 * and `onCharChange` note an edit for saving and redrawing. `_listening` marks an open panel: it
 * carries the connections, and several methods do nothing without it. `onUnload` takes all this
 * down in an order that matters.
 */
#include "editor/Editor.h"

#include "assets/AssetPool.h"
#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropBase.h"
#include "assets/props/PropLibrary.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/Ghost.h"
#include "editor/commands/Adding.h"
#include "editor/commands/Commands.h"
#include "editor/menu/EyeMover.h"
#include "editor/menu/Menu.h"
#include "editor/menu/Picker.h"
#include "editor/panel/History.h"
#include "editor/panel/OpenPanel.h"
#include "editor/panel/RedrawTimer.h"
#include "editor/panel/SaveFlow.h"
#include "editor/selection/Selection.h"
#include "editor/surface/Camera.h"
#include "editor/surface/PanelBackground.h"
#include "editor/surface/PanelLabels.h"
#include "editor/surface/PanelLayers.h"
#include "editor/surface/PanelLayout.h"
#include "editor/surface/PanelView.h"
#include "editor/surface/SelectionZoom.h"
#include "editor/template/Setting.h"
#include "editor/template/Template.h"
#include "graphics/TextureManager.h"
#include "io/AppState.h"
#include "io/Net.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Slider.h"
#include "runtime/controls/TileList.h"

#include <algorithm>

namespace korvel {
namespace {

/// Takes up the looks that the character had when the app was last stopped.
void resumeGenome(Asset& character)
{
    const AppState& state = AppState::getInstance();
    const Value genome = state.getData();
    // Equal ids match, and so do two temporary ones, which are negative: a saved -3 fits a
    // character -7, but 12 does not.
    const int savedID = genome["id"].toInt();
    // A character that was never saved gets another temporary id in each run.
    const bool isSame = savedID == character.id() || (savedID < 0 && character.id() < 0);
    if (state.getType() == AppState::TYPE_CHAR && isSame) {
        // `setData` gets only the id, so the asset itself must be told to draw the new looks.
        Char::setData(character.id(), genome);
        character.invalidate(true);
    }
}

} // namespace

// Members are built in the order of their declaration in the class, whatever the order here.
// `_view` must come first, since `getContainer()` reads it, and `_layers` before `_camera`, since
// `containerC()` reads it. Parts that take `*this` get an editor whose later members do not exist
// yet.
Editor::Editor()
    : _view(std::make_unique<PanelView>(*this)),
      _background(getContainer().addNew<PanelBackground>()),
      _layers(std::make_unique<PanelLayers>(getContainer())),
      _labels(std::make_shared<PanelLabels>()),
      _camera(std::make_unique<Camera>(containerC())),
      _selectionZoom(std::make_unique<SelectionZoom>(*this)),
      _panel(std::make_unique<OpenPanel>(*this)),
      _history(std::make_unique<History>(*this)),
      _redrawTimer(std::make_unique<RedrawTimer>(*this)),
      _saveFlow(std::make_unique<SaveFlow>(*this))
{
    getContainer().addChild(Selection::getShared());
    addChild(Menu::getShared());
    addChild(_labels);
    setTouchable(false);
}

Editor::~Editor() = default;

// Opening and closing

void Editor::reset()
{
    // Without this test `getInstance()` would build an editor just to unload it.
    if (hasInstance())
        getInstance().onUnload();
    Selection::reset();
    Menu::reset();
}

void Editor::onLoadScene(const Value& record, bool isRestoring)
{
    shell().hideSpinner();
    PropLibrary::getInstance().purgeUnused();
    // A restored state is no server reply, so it is not tested for an error. After a failed reply
    // the editor keeps the panel it had.
    if (!isRestoring && Net::detectError(record))
        return;
    _panel->load(record, isRestoring ? OpenPanel::Source::Restored : OpenPanel::Source::Saved);

    if (const AssetPtr character = _panel->getCharacter(); character && shell().isCharCreate()) {
        resumeGenome(*character);
        Selection::getInstance().setActive(character);
        Menu::getInstance().setMode(Globals::MODE_CHAR_LOOKS);
        character->setTouchable(false);
    }
}

void Editor::setData(const Value& record, bool isPasting)
{
    _panel->load(record, isPasting ? OpenPanel::Source::Pasted : OpenPanel::Source::Saved);
}

void Editor::onOpened()
{
    // Undo and redo come through here again while the panel is open. Connecting a second time
    // would carry out each command twice.
    if (!_listening) {
        _listening.emplace();
        Menu::getInstance().changed.connect(&*_listening, [this](const Command& command) { onMenu(command); });
        Selection::getInstance().changed.connect(&*_listening, [this](const Command& command) { onSelect(command); });
        Selection::getInstance().init();
    }
    opened.dispatch();
}

void Editor::onAdded()
{
    setTouchable(true);
    // The stage may have been turned while the error screen of a failed save stood on it.
    _view->layOut();
    const bool isDesigning = shell().isCharCreate() && Selection::getInstance().getActive();
    Menu::getInstance().setMode(isDesigning ? Globals::MODE_CHAR_LOOKS : Globals::MODE_MAIN, {}, true);
    if (!shell().isCharCreate()) {
        // Stacks the state that the first undo returns to. On coming back from a failed save the
        // stack is no longer empty and gets no second copy. A character task stacks nothing here.
        if (_history->stack().isEmpty())
            _history->stackUndo();
        onTimeout();
    }
    shell().hideSpinner();
}

void Editor::onResize()
{
    // Must be read before `layOut()`, which may change it. Only a new scale puts the assets'
    // pictures out of date, and their redraw then waits until the resizing pauses.
    const double scaleBefore = getViewScale();
    _view->layOut();
    Selection::getInstance().update();
    if (getViewScale() != scaleBefore) {
        _layers->invalidateAll();
        onActivity();
    }
}

void Editor::onRestore()
{
    _redrawTimer->onRestore();
}

void Editor::doCloseNoSave()
{
    _saveFlow->doCloseNoSave();
}

void Editor::onUnload()
{
    if (!_listening)
        return;
    _panel->dropHandlers();
    _saveFlow->reset();
    setVisible(false);
    _redrawTimer->cancelTimeout();

    // Cutting the connections first keeps anything that the menu and the selection send while they
    // are taken down from reaching a half-unloaded editor.
    _listening.reset();
    Menu::getInstance().onUnload();
    Selection::getInstance().unsetTarget();
    Selection::reset();
    setTouchable(false);

    PropLibrary::getInstance().purgeUnused(true);
    _history->clearUndoStack();
    emptyLayers();
    // Comes after `emptyLayers()`, which has sent the assets to the pool that is marked here.
    AssetPool::getInstance().markDisused();
    TextureManager::getInstance().freeVolatileTextures();
}

void Editor::emptyLayers()
{
    // Deselects before stashing, so that the overlay does not hold on to an asset that has gone to
    // the pool.
    if (Selection& selection = Selection::getInstance(); selection.getActive())
        selection.setActive(nullptr);
    _selectionZoom->reset();
    _layers->stashAll();
}

// What is in the panel

Value Editor::getSaveData() const
{
    return _panel->gather().toValue();
}

Value Editor::getState(bool getFullState) const
{
    return _history->getState(getFullState);
}

void Editor::restoreState(const Value& state)
{
    _history->restoreState(state);
}

Value Editor::getCharGenome() const
{
    const AssetPtr character = _panel->getCharacter();
    return character ? Char::getData(character->id()) : Value();
}

bool Editor::isDirty() const
{
    return _panel->isDirty();
}

bool Editor::isEmpty() const
{
    return !hasAssets(true);
}

bool Editor::hasLocks() const
{
    return std::ranges::any_of(_layers->allAssets(), &Asset::isLocked);
}

bool Editor::hasAssets(bool includeDialogs, int min) const
{
    // Each layer must reach `min` by itself: with `min` 2, one prop and one bubble give false.
    return _layers->getNumAssets(_layers->scene()) >= min ||
           (includeDialogs && _layers->getNumAssets(_layers->bubbles()) >= min);
}

int Editor::getNumChars() const
{
    return static_cast<int>(_layers->chars().size());
}

int Editor::getBkgdColorID() const
{
    return _background->colorID();
}

int Editor::getGradientID() const
{
    return _background->gradientID();
}

// Changes

void Editor::onMenu(const Command& command)
{
    // While a save runs, menu commands are dropped, not queued. Notices of the selection still get
    // through `onSelect`.
    if (!_saveFlow->isRunning())
        Commands::onMenu(*this, command);
}

void Editor::onSelect(const Command& command)
{
    Commands::onSelect(*this, command);
}

void Editor::onChange(bool noUndo, bool noRefresh)
{
    onActivity();
    // The panel is marked dirty before it is stacked, as a state carries that flag, and stacked
    // before the menu is refreshed, so that the undo buttons fit the new stack.
    _panel->setDirty();
    if (!noUndo)
        _history->stackUndo();
    if (noUndo || noRefresh)
        Menu::getInstance().refreshUndo();
    else
        Menu::getInstance().refresh();
}

void Editor::onCharChange(Char* character, bool isReverting)
{
    if (!character)
        character = Selection::getInstance().getActiveAs<Char>();
    if (!character)
        return;
    updateCharHeight();
    showAssetName();
    onActivity();
    _panel->setDirty();
    character->onChange(isReverting);
    AppState::getInstance().save();

    // Genomes are kept by id, so several figures of one character share theirs. `onChange` tells
    // the edited figure; the others have to be marked here or they would keep the old looks.
    for (const auto& other : _layers->chars()) {
        if (other.get() != character && other->id() == character->id())
            other->invalidate(true);
    }
    // The mouth may be somewhere else now.
    _layers->invalidateTails();
}

bool Editor::canUndo() const
{
    return _history->stack().canUndo();
}

bool Editor::canRedo() const
{
    return _history->stack().canRedo();
}

void Editor::onActivity()
{
    _redrawTimer->onActivity();
}

void Editor::onTimeout()
{
    _layers->resampleAll();
}

// The panel on the stage

const QRectF& Editor::getEditorRect() const
{
    return _view->rect();
}

int Editor::getMinButtonSpace()
{
    return PanelView::currentLayout().minButtonSpace();
}

// The layers

Container& Editor::getContainer() const
{
    return _view->container();
}

Container& Editor::containerC() const
{
    return _layers->scene();
}

Container& Editor::getScalableArea() const
{
    return Selection::getInstance().getActiveAs<Dialog>() ? _layers->bubbles() : _layers->scene();
}

int Editor::getZIndex(const Asset& asset) const
{
    return _layers->getZIndex(asset);
}

int Editor::getTargetIndex(const Asset& asset) const
{
    return asset.parent() == &containerC() ? getZIndex(asset) : -1;
}

bool Editor::isAtBack(const Asset& asset) const
{
    return getZIndex(asset) == 0;
}

bool Editor::isAtFront(const Asset& asset) const
{
    // Of three assets the front one has index 2. An asset without a parent counts as in front,
    // which also keeps the null parent from being dereferenced.
    return !asset.parent() || getZIndex(asset) >= _layers->getNumAssets(*asset.parent()) - 1;
}

AssetPtr Editor::searchForAsset(const QString& typeName, int zIndex, int assetID) const
{
    // Stacking places are counted within one layer, so the type decides where to look. If another
    // asset now stands at that place, the type or id differs and the result is null.
    const Container& layer = typeName == Asset::TYPE_DIALOG ? _layers->bubbles() : _layers->scene();
    const auto asset = std::dynamic_pointer_cast<Asset>(layer.childAt(zIndex));
    return asset && asset->getTypeName() == typeName && asset->id() == assetID ? asset : nullptr;
}

AssetPtr Editor::getClosest(QPointF point) const
{
    return _layers->getClosest(point);
}

// The camera

double Editor::getZoom() const
{
    return _camera->scale();
}

double Editor::getRotation() const
{
    return _camera->getRotation();
}

QPointF Editor::getVisibleCenter() const
{
    return _camera->getVisibleCenter();
}

void Editor::moveXY(QPointF step)
{
    _camera->moveXY(step);
}

bool Editor::resetPosition()
{
    return _camera->resetPosition();
}

void Editor::zoomIn(bool isZoomIn)
{
    _selectionZoom->zoomIn(isZoomIn);
}

void Editor::zoomOut()
{
    _selectionZoom->zoomOut();
}

bool Editor::canZoomIn(bool isZoomIn) const
{
    return _selectionZoom->canZoomIn(isZoomIn);
}

bool Editor::canZoomOut(bool isZoomIn) const
{
    return _selectionZoom->canZoomOut(isZoomIn);
}

double Editor::getTempScaleFactor() const
{
    return _camera->getTempScaleFactor();
}

// For the selection overlay and the menu

bool Editor::isAway(const Touch& touch, const DisplayObject* match) const
{
    const bool isOnControl = touch.nearest<Button>() || touch.nearest<Slider>() || touch.nearest<TileList>() ||
                             touch.nearest<Picker>() || touch.nearest<EyeMover>();
    return !isOnControl && !touch.isOn(Selection::getInstance()) && !(match && touch.isOn(*match));
}

void Editor::onSelected(Asset& target, bool isSelecting)
{
    // Putting back comes first in either case, so that a new selection does not leave the former
    // one lifted. A background, or the figure of a character task, is not lifted at all.
    _layers->putBack();
    if (isSelecting && !shell().isCharCreate() && !isBackground(target)) {
        _layers->lift(target);
        updateGhostAlpha();
    }
}

Ghost* Editor::getGhost() const
{
    return _layers->getGhost();
}

void Editor::updateGhostAlpha()
{
    const int mode = Menu::getInstance().getMode();
    const bool isResizing = mode == Globals::MODE_CHAR_H || mode == Globals::MODE_CHAR_W;
    // It is the lifted asset that fades, not the ghost. While a character is resized it shows more
    // strongly, at 0.6 against 0.25 or 0.
    if (const Ghost* ghost = getGhost())
        ghost->getTarget()->setAlpha(isResizing ? Ghost::ALPHA_CHAR : Ghost::getAlpha());
}

void Editor::updateFrame()
{
    _view->updateFrame();
}

void Editor::showCharHeight(bool doShow)
{
    _labels->showCharHeight(doShow);
}

void Editor::updateCharHeight()
{
    _labels->updateCharHeight();
}

void Editor::showAssetName()
{
    _labels->showAssetName();
}

// For assets

double Editor::getTotalScale(const Asset& asset) const
{
    // Multiplies the scales from the asset up to this editor, which is left out: 0.5 on the asset,
    // 2 on the scene and 1.5 on the panel view give 1.5. The sign is dropped, as a mirrored object
    // has a negative scale. A scale of 0 ends the walk uncounted, so it does not make the result
    // 0.
    double scale = 1;
    for (const DisplayObject* object = &asset; object != this && object->parent() && object->scaleX() != 0;
         object = object->parent())
        scale *= std::abs(object->scaleX());
    return scale;
}

bool Editor::inView(const Asset& asset) const
{
    if (!contains(asset))
        return false;
    const QRectF bounds = asset.boundsIn(*this);
    // In doubt the asset counts as visible: when it has no extent, or when the panel's rectangle
    // is still null.
    return bounds.isEmpty() || getEditorRect().isNull() || getEditorRect().intersects(bounds);
}

int Editor::getMaxImageSize() const
{
    return shell().getMaxSize();
}

void Editor::purgeBackground()
{
    for (const AssetPtr& asset : _layers->assetsOf(containerC())) {
        if (isBackground(*asset))
            PanelLayers::stash(*asset);
    }
}

void Editor::setBkgdColor(int colorID)
{
    _background->setColorID(colorID);
    _view->updateBkgd();
}

void Editor::addPhoto(int photoID)
{
    // With no panel open the photo is dropped.
    if (_listening)
        Adding::addProp(*this, photoID, PropBase::TYPE_PHOTO);
}

void Editor::showPhotoMode()
{
    if (_listening)
        Menu::getInstance().setMode(Globals::MODE_PHOTO, {}, true);
}

QString Editor::getTemplateSetting() const
{
    return Template::getSetting();
}

QString Editor::getSettingName(const QString& setting) const
{
    return Setting::getName(setting);
}

} // namespace korvel
