#pragma once

#include "runtime/data/Value.h"

#include <QColor>

#include <map>

namespace korvel::art {

/// The palette, by the names that the sources use: a family ("red") for its base colour, "red-1" and so on for its
/// shades from light to dark.
class Colors {
public:
    explicit Colors(const Value& families);

    int id(const QString& name) const;
    /// A palette name or "#rrggbb".
    QColor color(const QString& name) const;

    const std::map<int, QColor>& all() const { return _colors; }
    /// The entries of the platform data's `pal`.
    const Value& catalogue() const { return _catalogue; }
    /// Each base colour with the colours that are similar to it.
    const Value& similarColors() const { return _similar; }

private:
    void addFamily(const Value& family);

    std::map<QString, int> _ids;
    std::map<int, QColor> _colors;
    Value _catalogue;
    Value _similar;
};

} // namespace korvel::art
