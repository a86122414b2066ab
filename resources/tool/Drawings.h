#pragma once

#include <QDir>
#include <QImage>
#include <QStringList>

#include <optional>
#include <vector>

namespace korvel {

/// One picture, drawn into pixels.
struct Drawing {
    QStringList names;
    QImage image;
    /// Image pixels for each unit of the picture's size.
    int density = 1;
};

/// Draws the pictures of a source folder: each SVG file in it, under the file's name, and each line of its
/// "derived.txt". A picture is measured in theme units and drawn densely enough for any UI scale, unless its root
/// element says `data-pixels="true"`: then it is measured in screen pixels and drawn at that size.
class Drawings {
public:
    Drawings(const QDir& sources, const QDir& bootstrapIcons);

    /// Nothing, after a message on the standard error, when a source is missing or cannot be drawn.
    std::optional<std::vector<Drawing>> draw(const QString& folder) const;

private:
    QString derive(const QString& source) const;

    QDir _sources;
    QDir _bootstrapIcons;
};

} // namespace korvel
