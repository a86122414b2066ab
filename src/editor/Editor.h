#pragma once

#include "assets/Asset.h"
#include "assets/AssetHost.h"
#include "core/Singleton.h"
#include "editor/Command.h"
#include "runtime/display/Container.h"

namespace korvel {

class Camera;
class Char;
class Ghost;
class History;
class OpenPanel;
class PanelBackground;
class PanelLabels;
class PanelLayers;
class PanelView;
class RedrawTimer;
class SaveFlow;
class SelectionZoom;
struct Touch;

/// The surface on which one panel at a time is edited, with the menu round it. It is refilled for each panel and
/// outlives the screens that show it.
///
/// Its own space is the stage. The panel view inside it measures panel units from the panel's centre; the scene layer
/// adds the camera to that, and the bubble layer measures from the panel's top left corner.
///
/// This is a facade: the work is done by the parts listed at the end, and by the operations in `editor/commands`.
class Editor final : public Container, public AssetHost, public Singleton<Editor> {
public:
    ~Editor() override;

    /// A panel has been built and is ready to be shown. Undo and redo build it again.
    Signal<> opened;
    /// The editor is done with its panel, saved or not, and is to be unloaded.
    Signal<> completed;

    // Opening and closing

    /// For a new task: closes what is open without saving, and resets the selection and the menu.
    static void reset();
    /// Opens a `loadScene` reply. A failed one shows the error screen instead.
    void onLoadScene(const Value& record, bool isRestoring = false);
    /// Fills the editor from a panel record. A pasted one leaves title and description alone, and can be undone.
    void setData(const Value& record, bool isPasting = false);
    /// To be called each time the editor has reached the stage, also on coming back from a failed save.
    void onAdded();
    void onResize();
    /// The GPU context was lost and is back.
    void onRestore();
    void doCloseNoSave();
    void onUnload();
    /// A panel is on it, from `onAdded` until `onUnload`.
    bool isOpen() const { return _listening.has_value(); }

    // What is in the panel

    /// The panel record, as it is now.
    Value getSaveData() const;
    /// {data, dirty} and, for the resume file, {key, undoStack, currentState}.
    Value getState(bool getFullState = true) const;
    /// Builds the panel from either kind of state.
    void restoreState(const Value& state);
    /// The genome of the character task's one character.
    Value getCharGenome() const;
    bool isDirty() const;
    bool isEmpty() const;
    bool hasLocks() const;
    /// Whether the scene layer or, with `includeDialogs`, either layer holds at least `min` assets.
    bool hasAssets(bool includeDialogs = false, int min = 1) const;
    int getNumChars() const override;
    int getBkgdColorID() const;
    int getGradientID() const;

    // Changes

    /// Carries out a command of the menu, unless a save is running.
    void onMenu(const Command& command);
    /// Follows a notice of the selection overlay.
    void onSelect(const Command& command);
    /// Marks the panel as changed, stacks it for undo and refreshes the menu or, with `noRefresh`, its undo buttons.
    void onChange(bool noUndo = false, bool noRefresh = false);
    /// Notes an edit of a character's genome, by default the selected one's. There is no undo for it.
    void onCharChange(Char* character = nullptr, bool isReverting = false);
    bool canUndo() const;
    bool canRedo() const;
    /// Puts the next redraw off until the user pauses.
    void onActivity();
    /// Redraws every asset that is out of date.
    void onTimeout();

    // The panel on the stage, in pixels

    const QRectF& getEditorRect() const;
    double getLeftX() const { return getEditorRect().left(); }
    double getTopY() const { return getEditorRect().top(); }
    double getRightX() const { return getEditorRect().right(); }
    double getBottomY() const { return getEditorRect().bottom(); }
    double getEditorWidth() const { return getEditorRect().width(); }
    double getEditorHeight() const { return getEditorRect().height(); }
    bool isInside(QPointF point) const { return getEditorRect().contains(point); }
    /// Pixels for each panel unit.
    double getViewScale() const { return getContainer().scaleX(); }
    /// How many buttons fit beside the panel: 2 to 4.
    static int getMinButtonSpace();

    // The layers

    /// The panel view.
    Container& getContainer() const;
    Container& containerC() const override;
    /// The bubble layer while a bubble is selected, else the scene layer.
    Container& getScalableArea() const;
    int getZIndex(const Asset& asset) const override;
    int getTargetIndex(const Asset& asset) const override;
    bool isAtBack(const Asset& asset) const;
    bool isAtFront(const Asset& asset) const;
    /// The asset at that stacking place, if it has that type and id.
    AssetPtr searchForAsset(const QString& typeName, int zIndex, int assetID) const;
    /// The scene's asset nearest to a point of the stage, a character being measured at its mouth.
    AssetPtr getClosest(QPointF point) const;

    // The camera

    double getZoom() const override;
    /// In radians.
    double getRotation() const;
    QPointF getVisibleCenter() const override;
    /// Pans by a step in the panel view's units.
    void moveXY(QPointF step);
    /// One step towards the camera's rest state, for a double tap. False when it was there already.
    bool resetPosition();
    /// Brings the selection closer or, when `isZoomIn` is false, shrinks one that is larger than the panel.
    void zoomIn(bool isZoomIn = true);
    void zoomOut();
    bool canZoomIn(bool isZoomIn = true) const;
    bool canZoomOut(bool isZoomIn = true) const;
    /// The factor that `zoomIn` has put on top of the camera's zoom.
    double getTempScaleFactor() const;

    // For the selection overlay and the menu

    /// Whether a touch began on the scene or on nothing: not on the overlay, a control of the menu or `match`.
    bool isAway(const Touch& touch, const DisplayObject* match = nullptr) const;
    /// Lifts an asset that gains the selection above its ghost, or puts one that loses it back.
    void onSelected(Asset& target, bool isSelecting);
    /// Null while nothing is lifted.
    Ghost* getGhost() const;
    void updateGhostAlpha();
    /// Frames the panel in the colour of the selection's mode.
    void updateFrame();
    void showCharHeight(bool doShow = true);
    void updateCharHeight();
    void showAssetName();

    // For assets

    double getTotalScale(const Asset& asset) const override;
    bool inView(const Asset& asset) const override;
    int getMaxImageSize() const override;
    void purgeBackground() override;
    void setBkgdColor(int colorID) override;
    void addPhoto(int photoID) override;
    void showPhotoMode() override;
    QString getTemplateSetting() const override;
    QString getSettingName(const QString& setting) const override;

    // The parts, for each other and for the editing operations

    OpenPanel& panel() const { return *_panel; }
    PanelView& view() const { return *_view; }
    PanelLayers& layers() const { return *_layers; }
    PanelBackground& background() const { return *_background; }
    PanelLabels& labels() const { return *_labels; }
    Camera& camera() const { return *_camera; }
    History& history() const { return *_history; }
    SaveFlow& saveFlow() const { return *_saveFlow; }

    /// Sends every asset to the pool, the selected one too.
    void emptyLayers();
    /// Sends `opened`, and listens to the menu and the selection from now on.
    void onOpened();

private:
    friend Singleton;
    Editor();

    std::unique_ptr<PanelView> _view;
    std::shared_ptr<PanelBackground> _background;
    std::unique_ptr<PanelLayers> _layers;
    std::shared_ptr<PanelLabels> _labels;
    std::unique_ptr<Camera> _camera;
    std::unique_ptr<SelectionZoom> _selectionZoom;
    std::unique_ptr<OpenPanel> _panel;
    std::unique_ptr<History> _history;
    std::unique_ptr<RedrawTimer> _redrawTimer;
    std::unique_ptr<SaveFlow> _saveFlow;
    /// Lasts from the opening of a panel until it is unloaded.
    std::optional<Lifetime> _listening;
};

} // namespace korvel
