#pragma once

#include "runtime/vector/VectorClip.h"
#include "runtime/vector/movie/Frame.h"

namespace korvel {

/// The symbols of a movie by their ids, from which any number of trees can be made.
struct MovieLibrary {
    /// The id by which the class names refer to the movie itself.
    static constexpr int ROOT_ID = 0;

    /// What a symbol amounts to once all its instances are unfolded.
    struct Cost {
        qint64 nodes = 0;
        /// Roughly the number of path segments to draw.
        qint64 work = 0;
    };

    std::map<int, std::shared_ptr<const Drawing>> shapes;
    std::map<int, Frame> sprites;
    Frame root;
    std::map<int, QString> classNames;

    /// False when a sprite holds itself, lies too deep, or it or the root costs more than that.
    bool isWithin(const Cost& budget) const;

    /// Only for a library that is within a budget.
    ClipPtr createClip(int id, const Frame& frame) const { return createClip(id, frame, 0); }

private:
    ClipPtr createClip(int id, const Frame& frame, int level) const;
    std::shared_ptr<VectorNode> createNode(const Frame::Instance& instance, int level) const;
};

} // namespace korvel
