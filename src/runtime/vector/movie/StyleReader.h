#pragma once

#include "runtime/vector/Drawing.h"
#include "runtime/vector/movie/MoviePictures.h"
#include "runtime/vector/movie/MovieStream.h"

namespace korvel {

/// Reads the lists of fill and line styles of a shape tag of version 1 to 4.
class StyleReader {
public:
    StyleReader(MovieStream& tag, int version, MoviePictures& pictures)
        : _tag(tag),
          _version(version),
          _pictures(pictures)
    {
    }

    std::vector<FillStyle> fills();
    std::vector<LineStyle> lines();

private:
    int count();
    QColor color() { return _tag.color(_version >= 3); }
    FillStyle fill();
    QBrush gradient(int type);
    QGradientStops stops(int count);
    FillStyle picture(int type);
    LineStyle line();
    void readLineOptions(LineStyle& line);

    MovieStream& _tag;
    int _version;
    MoviePictures& _pictures;
};

} // namespace korvel
