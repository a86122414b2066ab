#pragma once

#include <QColor>
#include <QPainterPath>
#include <QTransform>

#include <map>
#include <optional>
#include <vector>

namespace korvel::art {

/// A path with its paint. An invalid colour paints nothing.
struct Shape {
    QPainterPath path;
    QColor fill;
    QColor stroke;
    double strokeWidth = 0;
};

/// A node of a picture: either one shape, or a clip that holds further nodes from the bottom up.
struct Drawing {
    std::optional<Shape> shape;

    /// The source element of a clip: "part", "look", "prop", "clip" and so on.
    QString tag;
    std::map<QString, QString> attributes;
    /// From 1 on for a clip that the app paints in a colour of the user's choice.
    int slot = 0;
    QTransform matrix;
    double opacity = 1;
    std::vector<Drawing> children;

    QString attribute(const QString& key) const
    {
        const auto found = attributes.find(key);
        return found == attributes.end() ? QString() : found->second;
    }
    QString name() const { return attribute("name"); }
    int number() const { return attribute("number").toInt(); }
    /// The first child of that name, if any.
    const Drawing* child(const QString& name) const
    {
        const auto found = std::ranges::find(children, name, &Drawing::name);
        return found == children.end() ? nullptr : &*found;
    }
};

} // namespace korvel::art
