#pragma once

#include "runtime/data/Value.h"

#include <vector>

namespace korvel {

/// The catalogue of photo sets: ready-made groups of photos, each with one that stands for it.
class PhotoSet {
public:
    /// Takes the platform data.
    static void init(const Value& loadedData);
    static void restart();

    static bool exists();
    static std::vector<int> getList();
    static std::vector<int> getPhotos(int photoSetID);
    /// The thumbnail; empty for an unknown set.
    static QString getURL(int photoSetID);
    /// The photos of all sets, for `PropPhoto::setData` to merge.
    static Value getPropPhotoData();
};

} // namespace korvel
