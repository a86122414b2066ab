#pragma once

#include "core/Singleton.h"
#include "runtime/base/Signal.h"
#include "runtime/controls/ImageLoader.h"
#include "ui/PackagedAtlas.h"

#include <optional>

namespace korvel {

/// The packaged icons and help pictures, the theme, and the scale by which every size of the interface is multiplied.
class UI : public Singleton<UI>, public Lifetime {
public:
    /// Once for each `init`, from the frame loop, when the theme and the atlases are ready.
    Signal<> completed;

    /// Stage pixels for each theme unit.
    static double scale() { return _scale; }
    static double textScale() { return _textScale; }
    /// Takes effect on the theme and the icons at the next `init`.
    static void setScale(double scale, double textScale);
    /// A length in theme units as whole stage pixels.
    static double pixels(double units);

    /// Loads everything anew.
    void init();
    bool isReady() const { return !_isLoading; }

    /// An icon or picture. It measures theme units, and has the pixels to be sharp when shown at `scale()`. An unknown
    /// name is reported to the server and gives null.
    static TexturePtr getTexture(const QString& key);
    /// The same for a name that may well be unknown: nothing is reported.
    static TexturePtr findTexture(const QString& key);
    /// A gesture picture, which measures stage pixels.
    static TexturePtr getHelpTexture(const QString& key);
    /// A new control that shows `getTexture(key)` at `scale()`.
    static std::shared_ptr<ImageLoader> getIcon(const QString& key);

private:
    friend Singleton;
    UI() = default;

    void load();

    static inline double _scale = 1;
    static inline double _textScale = 1;

    std::optional<PackagedAtlas> _icons;
    std::optional<PackagedAtlas> _gradientIcons;
    std::optional<PackagedAtlas> _help;
    bool _isLoading = false;
};

} // namespace korvel
