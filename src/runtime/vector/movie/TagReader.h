#pragma once

#include "runtime/vector/movie/MovieLibrary.h"
#include "runtime/vector/movie/MoviePictures.h"

namespace korvel {

/// Fills a library from a movie's list of tags. Tags that hold no still art are passed over.
class TagReader {
public:
    TagReader(MovieLibrary& library, qint64 pixelBudget) : _library(library), _pictures(pixelBudget) {}

    /// True when the list ended with its end tag. A damaged tag fails the stream.
    bool read(MovieStream& tags) { return readList(tags, _library.root); }

private:
    bool readList(MovieStream& tags, Frame& frame);
    void readDefinition(int code, MovieStream& tag);
    void readShape(MovieStream& tag, int version);
    void readSprite(MovieStream& tag);
    void readClassNames(MovieStream& tag);

    MovieLibrary& _library;
    MoviePictures _pictures;
};

} // namespace korvel
