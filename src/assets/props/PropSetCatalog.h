#pragma once

#include "assets/props/PropSetRecord.h"

#include <map>

namespace korvel {

/// The prop sets that the app knows, shelved by pool and kind. `PropSet` holds the one in use.
class PropSetCatalog {
public:
    struct Shelf {
        int pool = 0;
        int kind = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 reads the defaulted comparison as one with a literal 0.
        auto operator<=>(const Shelf&) const = default;
    };

    /// Takes the sets of the platform data.
    explicit PropSetCatalog(const Value& data = {});

    /// Takes the sets of a later reply: its community sets or, where it has no such list, the user's own.
    void merge(const Value& data);
    /// Files a set of the user's in front of the others, unless its full record is known.
    void addOwn(const PropSetRecord& record);
    /// Replaces the record of that id, if there is one.
    void update(PropSetRecord record);

    /// Null for an unknown id.
    PropSetRecord* find(int id);
    /// -1 for an unknown id.
    int poolOf(int id) const;

    bool has(Shelf shelf) const { return !visibleOn(shelf).empty(); }
    std::vector<int> list(Shelf shelf, const QString& settingNum) const;
    std::vector<int> search(Shelf shelf, const QString& keywords) const;
    /// Whether the platform data had sets for the community pool.
    bool hasSharedSets() const { return _hasSharedSets; }

private:
    struct Filed {
        PropSetRecord record;
        int pool = 0;
    };
    using Records = std::vector<const PropSetRecord*>;

    std::vector<int>& shelfFor(const PropSetRecord& record, int pool);
    void append(PropSetRecord record, int pool);
    Records visibleOn(Shelf shelf) const;

    std::map<int, Filed> _sets;
    std::map<Shelf, std::vector<int>> _shelves;
    bool _hasSharedSets = false;
};

} // namespace korvel
