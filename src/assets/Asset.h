#pragma once

#include "assets/AssetImage.h"
#include "assets/StashKey.h"
#include "runtime/data/Value.h"
#include "runtime/display/Container.h"

#include <array>

namespace korvel {

class Asset;
class Quad;
using AssetPtr = std::shared_ptr<Asset>;

/// The base of everything that a panel holds: props, prop sets, photos, characters and speech bubbles.
///
/// Drawing is the expensive step, so an asset only notes that its image is out of date (`updateHash`, `invalidate`)
/// and the editor has it drawn when the user pauses (`isDirty`, `resample`). Assets that leave a panel are reused
/// through the `AssetPool`, so `init` must bring a used one to the state of a new one.
class Asset : public Container {
public:
    static constexpr QLatin1StringView TYPE_PROPSET{"PropSet"};
    static constexpr QLatin1StringView TYPE_PHOTO{"Photo"};
    static constexpr QLatin1StringView TYPE_PROP{"Prop"};
    static constexpr QLatin1StringView TYPE_CHAR{"Char"};
    static constexpr QLatin1StringView TYPE_DIALOG{"Dialog"};

    /// The range of the opacity control, in percent.
    static constexpr int ALPHA_MIN = 5;
    static constexpr int ALPHA_MAX = 100;

    static constexpr int NUM_COLORS = 5;
    /// Palette ids, 0 in an empty slot. Only a library prop uses more than the first.
    using Colors = std::array<int, NUM_COLORS>;

    /// It has been moved, turned, scaled or flipped.
    Signal<> changed;
    /// A drawing has ended, or the wait for one has.
    Signal<> completed;

    // Identity and set-up

    /// The catalogue id: 0 for a bubble or a set that is not saved yet, negative for a character that is not.
    int id() const { return _id; }
    void setId(int id) { _id = id; }
    /// One of the `TYPE_` names.
    virtual QString getTypeName() const = 0;
    /// The name of the asset's texture, which no other asset shares.
    QString getUniqueName() const;
    virtual QString getUIName() const { return {}; }
    /// Tells the server, without waiting for its answer.
    virtual void setUIName(const QString& newName);

    /// Sets a new or a pooled asset up for a panel entry. With the id that it had, it keeps its image.
    virtual void init(const Value& data);
    /// To be called once the asset has its data and its place.
    virtual void onLoaded(bool doUpdateHash = true, bool resampleNow = false);
    /// False while the asset's catalogue record is still being fetched.
    bool isLoaded() const { return _loaded; }
    /// The asset's panel entry.
    virtual Value getSaveData() const = 0;

    // Placement

    double scale() const;
    /// Keeps the flips.
    void setScale(double scale);
    using Container::setScale;
    /// 1 or -1.
    int flipX() const { return _flipX; }
    int flipY() const { return _flipY; }
    virtual void flipH();
    void flipV();
    virtual bool allowRotation() const { return true; }
    /// One step back towards the default, for a double tap: first the rotation, then the scale.
    virtual void resetPosition();
    void onChanged() { changed.dispatch(); }
    /// Stage pixels for each of the asset's own units.
    double getTotalScale() const;
    bool overlaps(const Asset& asset) const;
    /// The stacking place in the entry that the asset was made from.
    int zIndex() const { return _zIndex; }

    bool isLocked() const { return !isTouchable(); }
    void setLocked(bool locked) { setTouchable(!locked); }

    // Look

    const Colors& colorID() const { return _colorID; }
    /// The colour id of a slot; 0 for a slot that there is not.
    virtual int getColor(int index = 0) const;

    /// The opacity that is saved and drawn into the image, 0 to 1. It is not `alpha`, which only fades the display
    /// object. A new value shows after the next `updateHash`.
    double getOpacity() const { return _opacity; }
    void setOpacity(double opacity) { _opacity = opacity; }
    /// Whether the opacity may be changed.
    virtual bool isAlphable() const { return false; }
    /// Undoes a fading of the display object.
    void resetAlpha() { updateAlpha(); }

    /// Both amounts are in slider units. With `doUpdate` a changed value is drawn at once.
    double getBlurAmount() const { return _blurAmount; }
    virtual void setBlurAmount(double amount, bool doUpdate = true);
    double getGlowAmount() const { return _glowAmount; }
    virtual void setGlowAmount(double amount, bool doUpdate = true);
    /// Only the web editor draws with it; here it is kept for the next save.
    double getBlurAngle() const { return _blurAngle; }

    bool getSilhouette() const { return _silhouette; }
    virtual void setSilhouette(bool silhouette, bool doUpdate = true);

    // Attached bubbles

    /// The point of the asset's own space at which tails aim; none while that is not known.
    virtual std::optional<QPointF> getAttachPos() const { return QPointF(); }
    /// For a bubble's `setTarget` to keep this side of the link. A bubble is listed once, however often it is linked.
    void linkTarget(Asset& bubble);
    void unlinkTarget(const Asset& bubble);
    /// Detaches every attached bubble.
    void unlinkTargets(bool resampleNow = false);
    std::vector<AssetPtr> getDialogs() const;
    bool hasDialogs() const { return !getDialogs().empty(); }

    // Redrawing

    /// Invalidates the image when the look has changed or the scale has moved by more than 5 %, and then answers true.
    virtual bool updateHash(bool resampleNow = false);
    /// Has the next `updateHash` look at the redraw key, however little has changed.
    void resetRecent() { _recentScale = 0; }
    /// Forgets the redraw key of the image.
    void resetHash() { _storedHash.clear(); }
    void invalidate(bool resampleNow = false);
    /// Whether `resample` has work to do. It has none for an asset out of view.
    virtual bool isDirty() const;
    bool isInView() const { return _inView; }
    /// Draws an image that is out of date.
    virtual void resample() { resampleImage(); }

    void hideImage();
    void showImage();
    /// Null before the first drawing.
    virtual TexturePtr getTexture() const;
    /// How far the asset's origin lies from the top left corner of its picture.
    virtual QPointF getPivot() const;
    /// The asset drawn afresh, with a margin of one pixel; a null image when there is nothing to draw. A shared
    /// renderer must still be set up for this asset, as it is right after `invalidate(true)`.
    QImage getBMDData();

    // For the pool

    virtual StashKey stashKey() const = 0;
    /// Cuts the asset's links to the panel that it leaves.
    virtual void onStashed();

protected:
    Asset() = default;

    /// Resets what belonged to the previous id. For a bubble, every `init` counts as a new id.
    virtual void onChangedID();
    /// What `init` calls in its place when the id stays.
    virtual void resetCacheData() {}

    /// Sets the vector art up for this asset and calls `redraw`.
    virtual void resampleImage() {}
    /// What `redraw` draws; none while the art is missing.
    virtual std::optional<Artwork> getArtwork() { return std::nullopt; }
    /// Draws the artwork into the image, if that is out of date, shows it and sends `completed`.
    void redraw();
    const AssetImage& image() const { return _image; }
    virtual void invalidateImage() { _image.invalidate(); }
    /// Ends a drawing made at this many pixels for each unit.
    void onDrawn(double drawingScale);

    /// A text of everything that changes the drawn pixels.
    virtual QString getHash() const;
    /// Whether it is worth looking at the redraw key.
    virtual bool hashChanged(double newScale = 0) const;
    void updateIDInHash() { _storedHash = getHash(); }

    /// Blur and glow, as they are packed under "ex". Setting them draws nothing.
    virtual Value getExtraData() const;
    virtual void setExtraData(const Value& data);

    virtual void updateAlpha() { setAlpha(1); }
    virtual bool isDefaultScale() const { return scale() == 1; }
    virtual void resetScale() { setScale(1); }
    /// A bubble lets go of the asset that its tail points at.
    virtual void clearTarget() {}

    /// The flips show with the next `setScale`.
    int _flipX = 1;
    int _flipY = 1;
    int _zIndex = 0;
    bool _loaded = true;
    Colors _colorID{};
    double _blurAmount = 0;
    double _glowAmount = 0;
    QString _storedHash;

private:
    /// All that the pixels depend on, but for the scale.
    struct Look {
        int id = 0;
        Colors colors{};
        bool silhouette = false;
        double opacity = 1;
        double blur = 0;
        double glow = 0;

        bool operator==(const Look&) const = default;
    };

    Look look() const;
    bool draw();
    void forgetBounds();
    void updateTouchPad(double drawingScale);

    int _id = 0;
    double _opacity = 1;
    double _blurAngle = 0;
    bool _silhouette = false;
    /// The extra data as last given, with the numbers that it was made of: an unchanged asset gives the very same
    /// record, which the panel record and the resume file take over as they stand.
    mutable std::optional<std::pair<std::array<double, 3>, Value>> _extraData;
    std::vector<std::weak_ptr<Asset>> _targetDialogs;

    AssetImage _image{*this};
    std::shared_ptr<Quad> _padding;
    bool _inView = true;
    /// The asset's bounds are those of its art, so they can tell whether it is in view.
    bool _vectorLoaded = false;
    /// As of the last redraw decision; a scale of 0 stands for none.
    double _recentScale = 0;
    Look _recentLook;
    /// The look of the picture that is up.
    Look _drawnLook;
};

} // namespace korvel
