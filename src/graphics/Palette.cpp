/*
 * Holds the catalogue, the swatch atlas and the shortlist in one shared state, and turns colour
 * ids into colours, transforms, filters and gradients. Until init has run, colours come out white
 * and random picks give the white id. makeAtlas takes its version from the catalogue, so it
 * belongs after init, and its colour map fills the shortlist that getColors reads. setTint goes
 * through setSaturation and setColor, and so overwrites what either gave the clip before.
 */
#include "graphics/Palette.h"

#include "core/Globals.h"
#include "core/Shell.h"
#include "graphics/AtlasManager.h"
#include "graphics/BitmapManager.h"
#include "graphics/ColorCatalog.h"
#include "graphics/ColorShortlist.h"
#include "runtime/device/Random.h"
#include "runtime/vector/Channel.h"
#include "utils/ClipUtils.h"

#include <QPainter>

#include <cmath>
#include <span>

namespace korvel {

namespace {

struct State {
    std::optional<ColorCatalog> catalog;
    std::unique_ptr<AtlasManager> atlas;
    ColorShortlist shortlist;
};

// Never destroyed: its textures must not outlive Qt.
State& state()
{
    static auto* state = new State;
    return *state;
}

struct DefaultColors {
    int human, bird, other;
};

/// By colour slot, from skin to eyelid.
constexpr DefaultColors DEFAULT_COLORS[] = {
    {4, 20, 19},   {20, 21, 15},   {4, 18, 19},    {14, 151, 20}, {20, 146, 146},  {21, 19, 21},
    {134, 21, 21}, {151, 20, 151}, {21, 151, 151}, {56, 18, 21},  {188, 151, 151},
};

/// The skin list begins with the common tones, which most random characters get.
constexpr std::size_t NUM_COMMON_SKINS = 4;
constexpr double COMMON_SKIN_SHARE = 0.8;
constexpr QRgb LIGHTENED_BLACK = 0x666666;

std::vector<int> idsOfType(Palette::ColorType type)
{
    return state().catalog ? state().catalog->idsOfType(type) : std::vector<int>();
}

int pickFrom(std::span<const int> ids)
{
    return ids.empty() ? Palette::WHITE_ID : ids[Random::below(static_cast<int>(ids.size()))];
}

int pickSkin(std::span<const int> ids)
{
    // With 4 skins or fewer there is no rest to choose from, and the spans taken below would be
    // empty or reach past the end.
    if (ids.size() <= NUM_COMMON_SKINS)
        return pickFrom(ids);
    return pickFrom(Random::next() < COMMON_SKIN_SHARE ? ids.first(NUM_COMMON_SKINS) : ids.subspan(NUM_COMMON_SKINS));
}

QRgb withLightness(QRgb value, double factor)
{
    Hsl hsl = Palette::rgb2hsl(Palette::hex2rgb(value));
    hsl.l = std::min(hsl.l * factor, 1.0);
    return Palette::rgb2hex(Palette::hsl2rgb(hsl));
}

ColorTransform transformFor(const Color& color, double mix, bool keepAlpha, double fillAlpha)
{
    // MULTIPLY is -1 and no share, so it must be caught before mix is used as one. This path
    // ignores the colour's alpha.
    if (mix == Palette::MULTIPLY)
        return {.multipliers{color.r / 255.0, color.g / 255.0, color.b / 255.0, 1}};
    const bool ownAlpha = keepAlpha && !color.a;
    const double share = 1 - mix;
    // With a mix of 0.25 and a red of 200, an art red of 100 becomes 25 + 150 = 175. Where the
    // art's alpha is not kept, its multiplier is 0 and the offset alone sets the opacity. A
    // colour's own alpha wins even with keepAlpha.
    return {{mix, mix, mix, ownAlpha ? 1.0 : 0.0},
            {share * color.r, share * color.g, share * color.b, ownAlpha ? 0 : color.a.value_or(fillAlpha * 255)}};
}

QBrush blending(QGradient gradient, QRgb first, QRgb last)
{
    gradient.setStops({{0, QColor(first)}, {1, QColor(last)}});
    return gradient;
}

QBrush backgroundBrush(QRgb color, int kind, const QRectF& area, double rotation)
{
    // Rotation 0 points up: in an area of 400 by 300, the first colour lies 200 pixels below the
    // centre and the last 200 above it, both 50 pixels outside the area.
    const QPointF halfWay = QPointF(std::sin(rotation), -std::cos(rotation)) * area.width() / 2;
    const QLinearGradient linear(area.center() - halfWay, area.center() + halfWay);
    const QRadialGradient radial(area.center(), std::hypot(area.width(), area.height()) / 2);
    switch (kind) {
    case Palette::GRADIENT_LINEAR_LIGHT: return blending(linear, color, Palette::lighten(color));
    case Palette::GRADIENT_LINEAR_DARK: return blending(linear, Palette::darken(color), color);
    case Palette::GRADIENT_RADIAL_LIGHT: return blending(radial, Palette::lighten(color), color);
    case Palette::GRADIENT_RADIAL_DARK: return blending(radial, color, Palette::darken(color));
    default: return QColor(color);
    }
}

} // namespace

void Palette::init(const Value& data)
{
    if (!state().catalog)
        state().catalog.emplace(data);
}

QString Palette::version()
{
    return state().catalog ? state().catalog->version() : QString();
}

Color Palette::getColor(int id)
{
    const auto& catalog = state().catalog;
    return catalog ? catalog->find(id).value_or(catalog->find(WHITE_ID).value_or(WHITE)) : WHITE;
}

int Palette::getDefaultColor(int slot, int skinType)
{
    if (slot < 0 || slot >= std::ssize(DEFAULT_COLORS))
        return WHITE_ID;
    const DefaultColors& colors = DEFAULT_COLORS[slot];
    return skinType == Globals::HUMAN ? colors.human : skinType == Globals::BIRD ? colors.bird : colors.other;
}

int Palette::getRandomColor(int slot, int skinType)
{
    // Skin of a type above HUMAN takes a hair colour, but its lips still come from the skin list.
    const bool isFur = slot == Globals::SKIN_COLOR && skinType > Globals::HUMAN;
    if (slot == Globals::HAIR_COLOR || isFur)
        return pickFrom(idsOfType(HAIR));
    if (slot == Globals::SKIN_COLOR || slot == Globals::LIP_COLOR)
        return pickSkin(idsOfType(SKIN));
    return pickFrom(idsOfType(OTHER));
}

void Palette::makeAtlas(std::function<void(bool loaded)> onComplete)
{
    // Another attempt drops the earlier manager with its atlases, while the shortlist stays as it
    // was until a load succeeds.
    state().atlas = std::make_unique<AtlasManager>(AtlasManager::TYPE_COLOR, version());
    state().atlas->load(true, [onComplete = std::move(onComplete)](bool loaded) {
        if (loaded)
            state().shortlist = ColorShortlist(state().atlas->colorMap());
        onComplete(loaded);
    });
}

std::shared_ptr<Texture> Palette::getTexture(int id)
{
    return state().atlas ? state().atlas->getTexture(QString("color-%1").arg(id)) : nullptr;
}

int Palette::getNumShortlist()
{
    return state().shortlist.size();
}

std::vector<int> Palette::getColors(bool includeAll, bool shortlist, int baseID, int columns, int rows)
{
    if (!shortlist)
        return state().shortlist.similarTo(baseID);
    std::vector<int> tiles = state().shortlist.grouped(columns, rows, !shell().isSmallScreen());
    // Only 156 itself becomes 193. Its "more" tile stays -156 and so still names the colours
    // similar to black.
    if (includeAll)
        std::ranges::replace(tiles, BLACK_ID, TRANSPARENT_ID);
    return tiles;
}

QRgb Palette::rgb2hex(const Color& color)
{
    // The alpha is 0 to keep the number a plain 0xRRGGBB; qRgb would set the top byte to 255.
    return qRgba(color.r, color.g, color.b, 0);
}

Color Palette::hex2rgb(QRgb value)
{
    return {qRed(value), qGreen(value), qBlue(value)};
}

Hsl Palette::rgb2hsl(const Color& color)
{
    const double r = color.r / 255.0;
    const double g = color.g / 255.0;
    const double b = color.b / 255.0;
    const auto [least, most] = std::minmax({r, g, b});
    const double lightness = (least + most) / 2;
    const double chroma = most - least;
    // Greys have no hue, and going on would divide by zero.
    if (chroma == 0)
        return {0, 0, lightness};

    // The hue circle has six parts. For 255, 0, 128 this gives about -0.5, which wraps to 5.5 and
    // a hue of 0.92. Pure red gives 0 and ends up as hue 1.
    const double sextant = r == most ? (g - b) / chroma : g == most ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    const double saturation = chroma / (lightness <= 0.5 ? most + least : 2 - most - least);
    return {(sextant > 0 ? sextant : sextant + 6) / 6, saturation, lightness};
}

Color Palette::hsl2rgb(const Hsl& hsl)
{
    const double most = hsl.l <= 0.5 ? hsl.l * (1 + hsl.s) : hsl.l + hsl.s - hsl.l * hsl.s;
    const double least = 2 * hsl.l - most;
    const auto component = [&](double ownSextant) {
        // The remainder measures the shorter way round the circle. For yellow, at 1, red (0) and
        // green (2) are both 1 away and get the full share, while blue (4) is 3 away and gets
        // none.
        const double distance = std::abs(std::remainder(hsl.h * 6 - ownSextant, 6));
        const double share = std::clamp(2 - distance, 0.0, 1.0);
        return toChannel(std::lerp(least, most, share) * 255);
    };
    return {component(0), component(2), component(4)};
}

QRgb Palette::lighten(QRgb value)
{
    // Scaling a lightness of 0 would leave black as it is, so it gets a fixed grey. The mask makes
    // the test ignore an alpha byte.
    return (value & RGB_MASK) == 0 ? LIGHTENED_BLACK : withLightness(value, FACTOR_LIGHTEN);
}

QRgb Palette::darken(QRgb value)
{
    return withLightness(value, FACTOR_DARKEN);
}

void Palette::setColor(VectorNode& clip, const std::optional<Color>& color, double mix, bool keepAlpha,
                       double fillAlpha)
{
    clip.setColorTransform(color ? transformFor(*color, std::isnan(mix) ? 0 : mix, keepAlpha, fillAlpha)
                                 : ColorTransform());
}

void Palette::setTint(VectorNode& clip, const std::optional<Color>& color)
{
    // An unset alpha does not equal 0, so a colour without one does tint.
    const bool tinted = color && color->a != 0;
    setSaturation(clip, tinted ? -1 : 0);
    setColor(clip, tinted ? color : std::nullopt, MULTIPLY);
}

void Palette::setSaturation(VectorNode& clip, double amount, double brightness, double contrast, double hue)
{
    // The amount alone decides: at 0, brightness, contrast and hue have no effect.
    if (amount == 0)
        Utils::removeFilter(clip, FilterKind::COLOR_MATRIX);
    else
        Utils::replaceFilter(clip, ColorMatrixFilter::adjusting(amount * 100, brightness, contrast, hue));
}

std::vector<int> Palette::getGradients()
{
    return {GRADIENT_NONE, GRADIENT_LINEAR_LIGHT, GRADIENT_LINEAR_DARK, GRADIENT_RADIAL_LIGHT, GRADIENT_RADIAL_DARK};
}

QImage& Palette::generateGradient(const Color& color, int kind, double width, double height, double rotation)
{
    const int largest = shell().getMaxSize();
    const QRectF area(0, 0, qBound(0.0, width, 1.0 * largest), qBound(0.0, height, 1.0 * largest));
    // The caller uploads only the panel's part, so only that part is cleared.
    QImage& bitmap = BitmapManager::getBMD(0, 0, 0, {}, area.toAlignedRect().size());
    // The aligned rectangle rounds outwards, so a width of 100.4 paints 101 pixels, the same ones
    // that were cleared. The temporary painter ends with this statement, before the bitmap is
    // handed on.
    QPainter(&bitmap).fillRect(area.toAlignedRect(), backgroundBrush(rgb2hex(color), kind, area, rotation));
    return bitmap;
}

} // namespace korvel
