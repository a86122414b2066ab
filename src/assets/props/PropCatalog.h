#pragma once

#include "assets/props/PropRecord.h"

#include <map>

namespace korvel {

/// The records of the library props, in the server's order. `PropSimple` holds the one in use.
class PropCatalog {
public:
    explicit PropCatalog(const Value& records = {});

    /// Null for an unknown id.
    const PropRecord* find(int id) const;
    const std::vector<int>& visibleIDs() const { return _visibleIDs; }
    std::vector<int> search(const QString& keywords) const;
    /// An unknown id counts as restricted.
    bool isRestricted(int id) const;

private:
    std::map<int, PropRecord> _records;
    std::vector<int> _visibleIDs;
};

} // namespace korvel
