#pragma once

#include "assets/Asset.h"

namespace korvel {

class Char;
class Dialog;
class Ghost;

/// Whether the asset is a prop set that stands for the panel's background.
bool isBackground(const Asset& asset);

/// The two layers that hold a panel's assets: the scene, with characters and props, and the bubbles above it.
///
/// A lifted asset lies on top of its layer while a ghost holds its place. Every list and index here sees through
/// that: it has the asset where its ghost is, and no ghost.
class PanelLayers {
public:
    /// Adds both layers to the panel view.
    explicit PanelLayers(Container& view);

    Container& scene() const { return *_scene; }
    Container& bubbles() const { return *_bubbles; }

    /// All lists are bottom first.
    std::vector<AssetPtr> assetsOf(const Container& layer) const;
    /// The scene's assets, then the bubbles.
    std::vector<AssetPtr> allAssets() const;
    std::vector<std::shared_ptr<Char>> chars() const;
    std::vector<std::shared_ptr<Dialog>> dialogs() const;
    std::vector<int> getCharIDs() const;
    int getNumAssets(const Container& layer) const;

    int getZIndex(const Asset& asset) const;
    void setZIndex(Asset& asset, int index);
    /// The scene's asset nearest to a point of the stage.
    AssetPtr getClosest(QPointF point) const;

    /// Puts back what was lifted before.
    void lift(Asset& asset);
    void putBack();
    Ghost* getGhost() const { return _ghost.get(); }

    void updateHashAll(bool resampleNow = false);
    /// Draws whatever is out of date.
    void resampleAll();
    void invalidateAll();
    /// For when the bubbles' targets have moved under them.
    void invalidateTails();

    /// Sends an asset that is not lifted to the pool. The bubbles that stay behind lose their tails at once.
    static void stash(Asset& asset);
    void stashAll();

private:
    const DisplayObject& placeOf(const Asset& asset) const;

    std::shared_ptr<Container> _scene;
    std::shared_ptr<Container> _bubbles;
    std::shared_ptr<Ghost> _ghost;
};

/// Moves an asset's origin to the nearest point of a rectangle of the stage.
void keepInBounds(Asset& asset, const QRectF& bounds);
/// Moves a bubble, as it was last drawn, by as little as brings the whole of it inside a rectangle of the stage, along
/// each side that it fits in. True when it moved.
bool keepBubbleInside(Dialog& bubble, const QRectF& bounds);

} // namespace korvel
