#include "ui/KorvelTheme.h"

#include "core/Shell.h"
#include "runtime/controls/Styles.h"

#include <cmath>

namespace korvel::KorvelTheme {
namespace {

/// In theme units. Seven large buttons with their gaps fill a stage side of 480, five small ones one of 238.
struct Measures {
    double gap;
    double button;
    double padding;
    double radius;
    double smallText;
    double text;
    double largeText;
};

constexpr Measures REGULAR{4, 64, 8, 12, 15, 18, 22};
constexpr Measures COMPACT{3, 44, 4, 9, 12, 14, 16};

constexpr double HEADER_MARGIN = 4;
constexpr double RIM = 3;
constexpr double TOUCH_SIZE = 44;
constexpr int PRESSED_DARKNESS = 135;

constexpr QColor INK{0x23, 0x26, 0x3a};
constexpr QColor NIGHT{0x1b, 0x1d, 0x2e};
constexpr QColor SLATE{0x45, 0x4a, 0x68};
constexpr QColor MUTED{0x7d, 0x84, 0xa3};
constexpr QColor GRAY{0xb9, 0xbf, 0xd2};
constexpr QColor PAPER{0xf6, 0xf7, 0xfb};
constexpr QColor WHITE{0xff, 0xff, 0xff};
constexpr QColor YELLOW{0xff, 0xd2, 0x3f};
constexpr QColor RED{0xff, 0x6b, 0x6b};
// The four colours of the editor's mode frames.
constexpr QColor BLUE{0x6e, 0xcd, 0xfc};
constexpr QColor GREEN{0x7d, 0xce, 0x4d};
constexpr QColor ORANGE{0xef, 0x8e, 0x33};
constexpr QColor PURPLE{0xd6, 0xb6, 0xfe};

const QString FAMILY = "Open Sans";

const Measures& measures()
{
    return shell().isSmallScreen() ? COMPACT : REGULAR;
}

QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

/// The colour mixed with three parts of white.
QColor tint(const QColor& color)
{
    const auto mix = [](int channel) { return (channel + 3 * 255) / 4; };
    return {mix(color.red()), mix(color.green()), mix(color.blue())};
}

/// Turns the design, which is in theme units, into styles in pixels.
class Stylist {
public:
    explicit Stylist(double scale) : _scale(scale), _measures(measures()) {}

    void definePanels() const;
    void defineLabels() const;
    void defineInputs() const;
    void defineTextButtons() const;
    void defineMenuButtons() const;
    void defineLists() const;

private:
    double px(double units) const { return std::round(units * _scale); }
    QMarginsF margins(double across, double down) const { return {px(across), px(down), px(across), px(down)}; }
    Skin skin(const QColor& fill) const { return {fill, px(_measures.radius)}; }
    Skin rimmed(const QColor& fill, const QColor& rim) const { return {fill, px(_measures.radius), rim, px(RIM)}; }
    TextStyle text(double size, const QColor& color, Qt::AlignmentFlag align = Qt::AlignHCenter) const;
    TextStyle bold(double size, const QColor& color) const;
    ButtonStyle textButton(const QColor& fill, const QColor& color = INK) const;
    ButtonStyle squareButton(const Skin& up, double side) const;
    TextInputStyle input(double size, int lines) const;
    SliderStyle slider(const QColor& color) const;
    TileStyle tile(const QColor& fill, const QColor& accent) const;

    double _scale;
    Measures _measures;
};

TextStyle Stylist::text(double size, const QColor& color, Qt::AlignmentFlag align) const
{
    return {px(size), color, false, align, FAMILY};
}

TextStyle Stylist::bold(double size, const QColor& color) const
{
    return {px(size), color, true, Qt::AlignHCenter, FAMILY};
}

ButtonStyle Stylist::textButton(const QColor& fill, const QColor& color) const
{
    return {.up = skin(fill),
            .down = skin(fill.darker(PRESSED_DARKNESS)),
            .text = bold(_measures.text, color),
            .padding = margins(_measures.radius, 0),
            .minSize = {px(_measures.button), px(_measures.button)},
            .gap = px(_measures.gap)};
}

ButtonStyle Stylist::squareButton(const Skin& up, double side) const
{
    Skin down = up;
    down.fill = up.fill.darker(PRESSED_DARKNESS);
    return {.up = up,
            .down = down,
            .text = bold(_measures.smallText, INK),
            .minSize = {px(side), px(side)},
            .fixedSize = true};
}

TextInputStyle Stylist::input(double size, int lines) const
{
    return {.skin = skin(PAPER),
            .focusedSkin = rimmed(WHITE, BLUE),
            .text = text(size, INK, Qt::AlignLeft),
            .promptColor = MUTED,
            .padding = margins(_measures.radius, _measures.radius - RIM),
            .lines = lines};
}

SliderStyle Stylist::slider(const QColor& color) const
{
    const double thickness = _measures.radius;
    const double thumb = _measures.button * 0.7;
    return {{SLATE, px(thickness / 2)}, px(thickness), {color, px(thumb / 2), WHITE, px(RIM)}, px(thumb)};
}

TileStyle Stylist::tile(const QColor& fill, const QColor& accent) const
{
    const double padding = _measures.padding;
    return {skin(fill), {tint(accent), px(_measures.radius), accent, px(RIM + 1)}, margins(padding, padding)};
}

void Stylist::definePanels() const
{
    const Skin card{INK, px(_measures.radius * 1.5), SLATE, px(1)};
    Styles::define("korvel-bkgd-black", PanelStyle{card});

    const TextStyle title = bold(_measures.largeText, WHITE);
    const double barHeight = px(_measures.button + 2 * HEADER_MARGIN);
    Styles::define({}, HeaderStyle{.text = title, .padding = margins(0, _measures.padding)});
    Styles::define("korvel-header-bare", HeaderStyle{.text = bold(_measures.largeText, YELLOW)});
    Styles::define("korvel-bkgd-black", HeaderStyle{card, title, margins(_measures.radius, _measures.radius)});
    Styles::define("korvel-header-comic", HeaderStyle{{NIGHT}, title, margins(_measures.padding, 0), barHeight});

    const double height = _measures.radius;
    const ProgressBarStyle bar{{SLATE, px(height / 2)}, {YELLOW, px(height / 2)}, px(height)};
    Styles::define({}, bar);
    Styles::define("korvel-bkgd-black", bar);
}

void Stylist::defineLabels() const
{
    const QMarginsF pill = margins(_measures.padding, _measures.gap);
    Styles::define({}, LabelStyle{text(_measures.smallText, GRAY)});
    Styles::define("korvel-label-centered", LabelStyle{text(_measures.text, WHITE)});
    Styles::define("korvel-label-popup", LabelStyle{text(_measures.text, WHITE)});
    Styles::define("korvel-label", LabelStyle{bold(_measures.largeText, WHITE), false});
    Styles::define("korvel-label-text-black",
                   LabelStyle{bold(_measures.text, INK), false, skin(withAlpha(WHITE, 0.8F)), pill});
    Styles::define("korvel-bkgd-black", LabelStyle{text(_measures.text, WHITE), true, skin(INK), pill});

    // These two are part of a panel, and so are measured in panel units whatever the UI scale.
    Styles::define("korvel-panel-title", LabelStyle{{20, WHITE, true, Qt::AlignHCenter, FAMILY}, false});
    Styles::define("korvel-panel-desc", LabelStyle{{16, INK, false, Qt::AlignLeft, FAMILY}});
}

void Stylist::defineInputs() const
{
    const double box = _measures.text * 1.5;
    CheckBoxStyle check{.box = {Qt::transparent, px(box / 4), GRAY, px(2)},
                        .checkedBox = {GREEN, px(box / 4)},
                        .tick = INK,
                        .boxSize = px(box),
                        .gap = px(_measures.radius),
                        .minHeight = px(_measures.button * 0.7),
                        .text = text(_measures.text, WHITE, Qt::AlignLeft)};
    Styles::define({}, check);
    check.text = text(_measures.smallText, GRAY);
    Styles::define("korvel-check-centered", check);

    Styles::define({}, input(_measures.text, 1));
    Styles::define("korvel-text-input-huge", input(_measures.largeText, 1));
    Styles::define("korvel-text-input-large", input(_measures.text, 1));
    Styles::define("korvel-text-input-multiline", input(_measures.text, 4));
    Styles::define("korvel-text-input-multiline-short", input(_measures.text, 2));

    Styles::define({}, slider(BLUE));
    Styles::define("korvel-slider-blue", slider(BLUE));
    Styles::define("korvel-slider-orange", slider(ORANGE));
}

void Stylist::defineTextButtons() const
{
    Styles::define({}, textButton(PAPER));
    Styles::define("korvel-button-icon-green", textButton(GREEN));
    Styles::define("korvel-button-icon-red", textButton(RED));
    Styles::define("korvel-button-gray-text", textButton(SLATE, WHITE));
    Styles::define("korvel-button-medium-yellow", textButton(YELLOW));

    ButtonStyle large = textButton(YELLOW);
    large.text = bold(_measures.largeText, INK);
    large.padding = margins(2 * _measures.radius, 0);
    Styles::define("korvel-button-large-yellow", large);

    ButtonStyle bare{.down = skin(withAlpha(MUTED, 0.4F)),
                     .text = bold(_measures.smallText, BLUE),
                     .padding = margins(_measures.padding, 0),
                     .minSize = {0, px(TOUCH_SIZE)}};
    Styles::define("korvel-button-text-small-colored", bare);
    bare.text = bold(_measures.text, Qt::black);
    Styles::define("korvel-button-transp", bare);
}

void Stylist::defineMenuButtons() const
{
    const std::pair<const char*, Skin> buttons[] = {
        {"korvel-button-yellow", skin(YELLOW)},
        {"korvel-button-white", skin(PAPER)},
        {"korvel-button-gray", skin(GRAY)},
        {"korvel-button-red", skin(RED)},
        {"korvel-button-green", skin(GREEN)},
        {"korvel-button-blue", skin(BLUE)},
        {"korvel-button-orange", skin(ORANGE)},
        {"korvel-button-purple", skin(PURPLE)},
        {"korvel-button-blue-light", rimmed(tint(BLUE), BLUE.darker(PRESSED_DARKNESS))},
        {"korvel-button-purple-light", rimmed(tint(PURPLE), PURPLE.darker(PRESSED_DARKNESS))},
        // These float over the comic's panels, white ones too.
        {"korvel-button-white-b", {PAPER, px(_measures.button / 2), INK, px(2)}},
    };
    for (const auto& [name, up] : buttons)
        Styles::define(name, squareButton(up, _measures.button));

    const double inner = _measures.button - 2 * _measures.gap;
    Styles::define("korvel-button-inner",
                   squareButton({withAlpha(WHITE, 0.7F), px(inner / 2), withAlpha(INK, 0.4F), px(1)}, inner));
}

void Stylist::defineLists() const
{
    const std::pair<const char*, TileStyle> tiles[] = {
        {"", tile(PAPER, BLUE)},
        {"korvel-default", tile(PAPER, BLUE)},
        {"korvel-gradient", tile(PAPER, YELLOW)},
        {"korvel-char", tile(PAPER, YELLOW)},
        {"korvel-char-2", tile(PAPER, YELLOW)},
        {"korvel-char-expr", tile(PAPER, GREEN)},
        {"korvel-char-looks", tile(PAPER, ORANGE)},
        {"korvel-prop", tile(PAPER, YELLOW)},
        {"korvel-propset", tile(PAPER, YELLOW)},
        {"korvel-propset-blue", tile(BLUE, YELLOW)},
        {"korvel-photo", tile(PAPER, YELLOW)},
        {"korvel-photoset", tile(BLUE, YELLOW)},
        // A swatch hides its tile, so a margin is left in which the mark shows.
        {"korvel-color", {{}, {WHITE, px(RIM)}, margins(RIM, RIM)}},
    };
    for (const auto& [name, style] : tiles) {
        Styles::define(name, style);
        Styles::define(name, ListStyle{});
    }
    // The props lie over the panel, which would otherwise show between their tiles.
    Styles::define("korvel-prop", ListStyle{{withAlpha(NIGHT, 0.85F)}});
}

} // namespace

void install(double scaleFactor)
{
    const Stylist stylist(scaleFactor);
    stylist.definePanels();
    stylist.defineLabels();
    stylist.defineInputs();
    stylist.defineTextButtons();
    stylist.defineMenuButtons();
    stylist.defineLists();
}

double getGap()
{
    return measures().gap;
}

double getButtonSize()
{
    return measures().button;
}

double getPadding()
{
    return measures().padding;
}

} // namespace korvel::KorvelTheme
