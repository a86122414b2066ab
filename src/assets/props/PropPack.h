#pragma once

#include "runtime/data/Value.h"

#include <vector>

namespace korvel {

/// A pack of the prop picker. The static members are the list of them.
struct PropPack {
    /// Builds the packs from the server's records. The prop catalogue must stand.
    static void setData(const Value& records);
    static int getNum();
    /// Both are null where there is no such pack.
    static const PropPack* getPackByIndex(int index);
    static const PropPack* getPackByID(int id);

    int id = 0;
    /// Prop ids, in the order in which they are shown.
    std::vector<int> props;
};

} // namespace korvel
