#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

#include <optional>
#include <variant>
#include <vector>

namespace korvel {

/// Which of the scales of the clips around a line make it thicker.
enum class LineScaleMode { NORMAL, NONE, HORIZONTAL, VERTICAL };

/// Reads "none", "horizontal" and "vertical"; any other name is the normal mode.
LineScaleMode lineScaleModeNamed(const QString& name);

/// The same elements at exactly the same points, with the same fill rule, where QPainterPath's own comparison allows
/// for rounding: for caches of what was measured or stroked from a path.
bool samePath(const QPainterPath& one, const QPainterPath& other);

/// How an area is painted: with a colour, a gradient or a picture.
struct FillStyle {
    QBrush brush;
    /// A picture is shown once instead of being tiled.
    bool clipped = false;
    /// A picture is interpolated when it is scaled.
    bool smooth = true;
};

/// How a line is painted. No line comes out thinner than one pixel.
struct LineStyle {
    double width = 1;
    QBrush brush = Qt::black;
    LineScaleMode scaleMode = LineScaleMode::NORMAL;
    Qt::PenCapStyle caps = Qt::RoundCap;
    Qt::PenJoinStyle joins = Qt::RoundJoin;
    /// How far a mitred corner may stick out, in half line widths.
    double miterLimit = 3;

    bool isMitred() const { return joins == Qt::MiterJoin; }
    QPen pen(double penWidth) const;
};

/// A number that tells states of drawings apart: no other drawing has it, nor has this one in any other state. A copy,
/// and what is left of a drawing that was moved away, are given new numbers.
class Revision {
public:
    Revision() : _number(next()) {}
    Revision(const Revision&) : Revision() {}
    Revision(Revision&& other) noexcept : Revision() { other.renew(); }
    Revision& operator=(const Revision&);
    Revision& operator=(Revision&& other) noexcept;
    ~Revision() = default;

    quint64 number() const { return _number; }
    void renew() { _number = next(); }

private:
    static quint64 next();

    quint64 _number;
};

/// Filled and stroked paths, back to front, with their bounds kept ready.
class Drawing {
public:
    struct Item {
        QPainterPath path;
        std::variant<FillStyle, LineStyle> style;
    };

    void add(Item item);
    void clear();
    /// For a path that is still growing. It must be changed at once: a change made after the drawing has been read
    /// again does not reach `revision`.
    QPainterPath& pathAt(std::size_t index);

    const std::vector<Item>& items() const { return _items; }
    /// Line widths included.
    QRectF bounds() const;
    /// The farthest that any line reaches from its path, in the drawing's units.
    double lineReach() const { return _lineReach; }
    /// Changes with every change of the items, so that an unchanged revision stands for unchanged items.
    quint64 revision() const { return _revision.number(); }

private:
    std::vector<Item> _items;
    double _lineReach = 0;
    mutable std::optional<QRectF> _bounds;
    Revision _revision;
};

} // namespace korvel
