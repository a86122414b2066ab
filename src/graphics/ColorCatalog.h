#pragma once

#include "graphics/Color.h"
#include "runtime/data/Value.h"

#include <map>
#include <vector>

namespace korvel {

/// The colours of the platform data, by id and by type.
class ColorCatalog {
public:
    explicit ColorCatalog(const Value& data);

    const QString& version() const { return _version; }
    std::optional<Color> find(int id) const;
    /// In the server's order.
    std::vector<int> idsOfType(int type) const;

private:
    QString _version;
    std::map<int, Color> _colors;
    std::map<int, std::vector<int>> _idsByType;
};

} // namespace korvel
