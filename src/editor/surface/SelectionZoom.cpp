/*
 * Decides whether the selected asset can be enlarged or shrunk to fit the view, and drives the
 * camera to do it. `_zoomingIn` ties the methods together: empty means no zoom, true an enlarging
 * one and false a shrinking one. zoomIn() sets it and later calls follow it, while reset() clears
 * it, ends the camera's close-up and shows the bubbles again. zoomOut() adds a refresh of the
 * layers, the selection and the menu to that.
 */
#include "editor/surface/SelectionZoom.h"

#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/menu/Menu.h"
#include "editor/selection/Selection.h"
#include "editor/surface/Camera.h"
#include "editor/surface/PanelLayers.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr double ZOOM_IN_PADDING_FACTOR = 0.98;
constexpr double ZOOM_IN_MIN_RATIO = 0.5;
constexpr double ZOOM_IN_STEP = 1 / ZOOM_IN_MIN_RATIO;
/// How much closer than the whole figure a face can be shown.
constexpr double CHAR_ZOOM_FACTOR = 4;
/// A zoom that would change less than this is not offered.
constexpr double ZOOM_CHANGE_THRESHOLD = 1.2;

bool isPosingBody()
{
    const int mode = Menu::getInstance().getMode();
    return mode == Globals::MODE_EXPR_BODY || mode == Globals::MODE_PARTS_MOVE;
}

void updateOverlayAndMenu()
{
    Selection& selection = Selection::getInstance();
    selection.update();
    selection.reloadPartRects(true);
    Menu::getInstance().refresh(false);
}

} // namespace

bool SelectionZoom::allows(bool isZoomIn) const
{
    // With no zoom in force either direction passes; afterwards only the one that was begun.
    return !shell().isSmallScreen() && _zoomingIn.value_or(isZoomIn) == isZoomIn;
}

std::optional<double> SelectionZoom::fit(const Asset& asset) const
{
    const QRectF bounds = asset.boundsIn(_editor);
    if (bounds.isEmpty())
        return std::nullopt;
    // The tighter side decides: in an 800 by 600 editor, bounds of 400 by 200 give min(2, 3) *
    // 0.98 = 1.96.
    return std::min(_editor.getEditorWidth() / bounds.width(), _editor.getEditorHeight() / bounds.height()) *
           ZOOM_IN_PADDING_FACTOR;
}

bool SelectionZoom::canZoomIn(bool isZoomIn) const
{
    const Selection& selection = Selection::getInstance();
    const AssetPtr& asset = selection.getActive();
    if (!allows(isZoomIn) || !asset || selection.getActiveAs<Dialog>() || isBackground(*asset))
        return false;
    const auto room = fit(*asset);
    if (!room)
        return false;
    // Shrinking is done in one go, so it is not offered again, and only for an asset that clearly
    // overflows: the factor must be below 1 / 1.2, about 0.83.
    if (!isZoomIn)
        return !_zoomingIn && *room < 1 / ZOOM_CHANGE_THRESHOLD;
    const bool offersFace = selection.getActiveAs<Char>() && !isPosingBody();
    // With the face on offer a factor above 0.3 is enough, since 0.3 * 4 = 1.2; otherwise it must
    // exceed 1.2 itself.
    return *room * (offersFace ? CHAR_ZOOM_FACTOR : 1) > ZOOM_CHANGE_THRESHOLD;
}

bool SelectionZoom::canZoomOut(bool isZoomIn) const
{
    return _zoomingIn && allows(isZoomIn);
}

void SelectionZoom::zoomIn(bool isZoomIn)
{
    const Selection& selection = Selection::getInstance();
    const AssetPtr asset = selection.getActive();
    const auto room = asset ? fit(*asset) : std::nullopt;
    if (!room)
        return;
    const bool enlarges = _zoomingIn.value_or(isZoomIn);
    _zoomingIn = enlarges;

    Camera& camera = _editor.camera();
    // Once the camera's temporary scale has reached the fitting factor, a character may be
    // enlarged further, up to four times that factor and centred on its attachment point if it has
    // one.
    const bool fillsView = enlarges && selection.getActiveAs<Char>() && camera.getTempScaleFactor() >= *room;
    const auto mouth = fillsView ? asset->getAttachPos() : std::nullopt;
    const double limit = *room * (fillsView ? CHAR_ZOOM_FACTOR : 1);
    // Enlarging goes by a factor of 2, less if the limit is nearer, but at least by half the room:
    // without the face, room 1.5 gives 1.5, room 3 gives 2 and room 10 gives 5.
    const double step = enlarges ? std::max(*room * ZOOM_IN_MIN_RATIO, std::min(ZOOM_IN_STEP, limit)) : limit;

    const Container& view = _editor.getContainer();
    camera.closeIn(step, mouth ? asset->transformTo(view).map(*mouth) : asset->boundsIn(view).center());
    _editor.layers().bubbles().setVisible(false);
    asset->invalidate();
    asset->updateHash(true);
    updateOverlayAndMenu();
}

void SelectionZoom::zoomOut()
{
    if (!_zoomingIn)
        return;
    reset();
    // Not only the selection: it may be gone already, and the tails have not followed it in the close-up.
    _editor.layers().updateHashAll(true);
    updateOverlayAndMenu();
}

void SelectionZoom::reset()
{
    _zoomingIn.reset();
    _editor.camera().endCloseUp();
    _editor.layers().bubbles().setVisible(true);
}

} // namespace korvel
