#pragma once

#include "graphics/Color.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace korvel {

class Texture;
class Value;
class VectorNode;

/// The server's catalogue of colours, and the ways of painting art and backgrounds with them. Every colour in a panel
/// is stored as an id of this catalogue. A `QRgb` here is 0xRRGGBB.
class Palette {
public:
    enum ColorType { SKIN, HAIR, OTHER };
    enum Gradient {
        GRADIENT_NONE,
        GRADIENT_LINEAR_LIGHT,
        GRADIENT_LINEAR_DARK,
        GRADIENT_RADIAL_LIGHT,
        GRADIENT_RADIAL_DARK
    };

    static constexpr int WHITE_ID = 151;
    static constexpr int BLACK_ID = 156;
    static constexpr int TRANSPARENT_ID = 193;
    static constexpr Color WHITE{255, 255, 255};

    static constexpr double FACTOR_LIGHTEN = 1.5;
    static constexpr double FACTOR_DARKEN = 0.7;
    /// The `mix` of `setColor` that multiplies the art by the colour.
    static constexpr double MULTIPLY = -1;

    /// Fills the catalogue from the platform data, once: later calls change nothing.
    static void init(const Value& data);
    /// Also the version of the colour atlas.
    static QString version();

    /// White for an id that the catalogue lacks. The colour never carries an alpha, not even `TRANSPARENT_ID`'s.
    static Color getColor(int id);
    static int getDefaultColor(int slot, int skinType = -1);
    static int getRandomColor(int slot, int skinType = -1);

    /// Loads the swatches and the picker's lists, then tells once whether that worked. It may be tried again.
    static void makeAtlas(std::function<void(bool loaded)> onComplete);
    /// A colour's swatch, or null.
    static std::shared_ptr<Texture> getTexture(int id);
    static int getNumShortlist();
    /// The picker's list. With `shortlist`, the base colours in groups that fit the picker, each followed by its
    /// "more" tiles (the negated ids); `includeAll` offers transparent in place of black. Otherwise the colours that
    /// are similar to `baseID`.
    static std::vector<int> getColors(bool includeAll, bool shortlist, int baseID, int columns = 0, int rows = 0);

    static QRgb rgb2hex(const Color& color);
    static Color hex2rgb(QRgb value);
    static Hsl rgb2hsl(const Color& color);
    static Color hsl2rgb(const Hsl& hsl);
    static QRgb lighten(QRgb value);
    static QRgb darken(QRgb value);

    /// Paints the clip `mix` parts in its own colours and 1 - `mix` parts in `color`; without a colour it shows its own
    /// again. The opacity is the colour's when that has one, else the art's own with `keepAlpha`, else `fillAlpha`.
    static void setColor(VectorNode& clip, const std::optional<Color>& color, double mix = 0, bool keepAlpha = false,
                         double fillAlpha = 1);
    /// Turns the clip grey and multiplies it by the colour. No colour, or a transparent one, undoes that.
    static void setTint(VectorNode& clip, const std::optional<Color>& color);
    /// `amount` runs from -1 (grey) to 1; 0 removes the whole adjustment.
    static void setSaturation(VectorNode& clip, double amount = 0, double brightness = 0, double contrast = 0,
                              double hue = 0);

    static std::vector<int> getGradients();
    /// Draws a background into the top left corner of the largest scratch bitmap and returns that bitmap, which lasts
    /// only until it is next asked for. `rotation` is in radians.
    static QImage& generateGradient(const Color& color, int kind, double width, double height, double rotation);
};

} // namespace korvel
