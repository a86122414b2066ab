#pragma once

#include "graphics/Color.h"
#include "runtime/data/Value.h"
#include "runtime/vector/VectorClip.h"

#include <array>

namespace korvel {

/// The vector art of a library prop, with its child clips sorted by their roles.
///
/// The roles come as a list of layer codes, one for each child clip: "i" an icon, which is never drawn; "a" a marker
/// that allows opacity; "m" the mask of the first fill; "h" a handle, which a silhouette leaves out; "n" inner detail,
/// which fades as the prop gets smaller; a number above 0 a fill and one below 0 a line; or {n, l}, a number with the
/// codes of the child's own children. A null code ends its list.
class FlashProp {
public:
    static constexpr int MAX_FILLS = 5;
    /// In milliseconds.
    static constexpr int UNUSED_TIMEOUT = 30000;

    FlashProp(ClipPtr art, const Value& layerCodes);

    /// Null after `dispose`.
    const ClipPtr& target() const { return _target; }
    /// The highest fill number.
    int numFills() const { return _numFills; }
    bool isAlphable() const { return _alphable; }

    /// Slot 0 is fill 1. Without a colour the fill shows as it was drawn.
    void paintFill(int slot, const std::optional<Color>& color);
    /// Without a colour the art is no silhouette.
    void paintSilhouette(const std::optional<Color>& color);
    /// `area` is what the art is about to cover, in pixels.
    void updateInners(const QRectF& area);

    void flagUsed();
    bool isUnused() const;
    /// Lets go of the clips. What is known of them stays.
    void dispose();

private:
    struct Fill {
        ClipPtr clip;
        ColorTransform authored;
    };
    struct Layers {
        std::array<std::vector<Fill>, MAX_FILLS> fills;
        std::vector<ClipPtr> handles;
        std::vector<ClipPtr> inners;
        ClipPtr masker;
    };

    void sortChildren(const VectorClip& clip, const Value& codes);
    void sortChild(const ClipPtr& child, const Value& code);
    void addFill(const ClipPtr& child, int fillNumber);

    ClipPtr _target;
    Layers _layers;
    int _numFills = 0;
    bool _alphable = false;
    qint64 _lastUse = 0;
};

} // namespace korvel
