#pragma once

#include <QPointF>
#include <QString>

namespace korvel {

class Asset;
class Container;

/// What assets and their catalogues ask of the editor. There is one at a time, which `assetHost()` gives.
class AssetHost {
public:
    AssetHost(const AssetHost&) = delete;
    AssetHost& operator=(const AssetHost&) = delete;

    // The view

    /// Stage pixels for each of the asset's own units, zoom and view scale included.
    virtual double getTotalScale(const Asset& asset) const = 0;
    /// Whether the asset is in the editor and not wholly outside the visible part of the panel.
    virtual bool inView(const Asset& asset) const = 0;
    /// The largest side of an asset's image.
    virtual int getMaxImageSize() const = 0;
    /// The point of the scene layer in the middle of the panel.
    virtual QPointF getVisibleCenter() const = 0;
    /// The camera's zoom.
    virtual double getZoom() const = 0;

    // The layers

    /// The scene layer, which holds the characters and props.
    virtual Container& containerC() const = 0;
    /// The asset's stacking place in its parent; for a lifted asset, that of its ghost.
    virtual int getZIndex(const Asset& asset) const = 0;
    /// The same in the scene layer, or -1 for an asset that is not there.
    virtual int getTargetIndex(const Asset& asset) const = 0;
    virtual int getNumChars() const = 0;

    // Changes

    /// Stashes every background set of the scene layer.
    virtual void purgeBackground() = 0;
    /// Redraws the background in this colour, without an undo step.
    virtual void setBkgdColor(int colorID) = 0;
    /// Places a photo that has just been uploaded, as one undo step.
    virtual void addPhoto(int photoID) = 0;
    /// Rebuilds the menu in its photo mode, after a capture that came to nothing.
    virtual void showPhotoMode() = 0;

    // Templates

    /// The three digits of the template's current setting; empty when there is none.
    virtual QString getTemplateSetting() const = 0;
    /// The title of the setting that a text such as "012.03" begins with; empty when it is not known.
    virtual QString getSettingName(const QString& setting) const = 0;

protected:
    AssetHost();
    ~AssetHost();
};

AssetHost& assetHost();

} // namespace korvel
