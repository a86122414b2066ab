#pragma once

#include "runtime/vector/Filter.h"
#include "runtime/vector/movie/MovieStream.h"

#include <map>
#include <vector>

namespace korvel {

/// What the first frame of a sprite, or of the movie itself, shows.
class Frame {
public:
    struct Instance {
        /// The id of a shape or a sprite, or of something that is not drawn, such as a button.
        int symbol = -1;
        QString name;
        QTransform matrix;
        ColorTransform colorTransform;
        std::vector<Filter> filters;
        /// When above 0, the instance masks those that follow it, up to this depth.
        int clipDepth = 0;
        bool visible = true;
    };

    /// Takes the body of a placing tag of version 1 to 3.
    void place(MovieStream& tag, int version);
    /// Takes the body of a removing tag of version 1 or 2.
    void remove(MovieStream& tag, int version);
    /// Whatever is placed or removed from now on belongs to later frames.
    void finish() { _finished = true; }

    /// By depth, back to front.
    const std::map<int, Instance>& instances() const { return _instances; }

private:
    void placePlainly(MovieStream& tag);

    std::map<int, Instance> _instances;
    bool _finished = false;
};

} // namespace korvel
