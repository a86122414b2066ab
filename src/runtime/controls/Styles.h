#pragma once

#include <QColor>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <map>

namespace korvel {

// All measures of a style are in stage pixels: the theme has already multiplied them by its scale.

/// A rounded rectangle behind a control.
struct Skin {
    QColor fill = Qt::transparent;
    double radius = 0;
    QColor border = Qt::transparent;
    double borderWidth = 0;
};

struct TextStyle {
    double size = 16;
    QColor color = Qt::white;
    bool bold = false;
    Qt::AlignmentFlag align = Qt::AlignLeft; ///< AlignLeft, AlignHCenter or AlignRight.
    QString family = {};                     ///< Empty: the application's font.
};

/// For layout groups and scroll containers.
struct PanelStyle {
    Skin skin = {};
};

struct LabelStyle {
    TextStyle text = {};
    /// Whether a text that is too wide goes on in further lines. What still does not fit ends in an ellipsis.
    bool wrap = true;
    Skin skin = {};
    QMarginsF padding = {};
};

/// Icon and label stand side by side in the middle. Both are reduced when they do not fit.
struct ButtonStyle {
    Skin up = {};
    Skin down = {};
    TextStyle text = {};
    QMarginsF padding = {};
    QSizeF minSize = {0, 0};
    /// Between icon and label.
    double gap = 0;
    /// The button is exactly `minSize` whatever it holds, and the label lies over the icon.
    bool fixedSize = false;
};

/// The title is centred on the bar, and keeps clear of the item at the right.
struct HeaderStyle {
    Skin skin = {};
    TextStyle text = {};
    QMarginsF padding = {};
    double minHeight = 0;
};

struct CheckBoxStyle {
    Skin box = {};
    Skin checkedBox = {};
    QColor tick = Qt::white;
    double boxSize = 24;
    double gap = 8;
    double minHeight = 0;
    /// With AlignHCenter, box and label stand together in the middle.
    TextStyle text = {};
};

struct TextInputStyle {
    Skin skin = {};
    Skin focusedSkin = {};
    TextStyle text = {};
    QColor promptColor = Qt::gray;
    QMarginsF padding = {};
    /// The height in lines of text. With more than one, the text wraps and Enter types a line break.
    int lines = 1;
};

struct SliderStyle {
    Skin track = {};
    double trackThickness = 8;
    Skin thumb = {};
    double thumbSize = 32;
};

struct ProgressBarStyle {
    Skin track = {};
    Skin bar = {};
    double height = 8;
};

struct ListStyle {
    Skin skin = {};
    QMarginsF padding = {};
};

/// One item of a tile list: its picture stands in the middle, reduced when it would reach into the padding.
struct TileStyle {
    Skin up = {};
    /// While a finger is on the tile, and while it is the marked one.
    Skin selected = {};
    QMarginsF padding = {};
};

/// Where a theme leaves its styles and controls look them up, by kind and name. A control reads its style once, when
/// it is made.
namespace Styles {

template <class Style>
std::map<QString, Style>& table()
{
    static std::map<QString, Style> styles;
    return styles;
}

/// The empty name stands for the default style of the kind.
template <class Style>
void define(const QString& name, const Style& style)
{
    table<Style>().insert_or_assign(name, style);
}

template <class Style>
bool has(const QString& name)
{
    return table<Style>().contains(name);
}

/// An unknown name gives the default style of the kind.
template <class Style>
Style find(const QString& name)
{
    if (has<Style>(name))
        return table<Style>().at(name);
    return name.isEmpty() ? Style{} : find<Style>({});
}

} // namespace Styles
} // namespace korvel
