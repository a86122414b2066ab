#pragma once

#include "Colors.h"
#include "Drawing.h"
#include "common/Files.h"

#include <deque>

namespace korvel::art {

/// All drawing sources. They share one space of ids, so that any of them may use a piece of another.
/// README.md describes their elements.
class Sketchbook {
public:
    Sketchbook(const Folder& sources, const Colors& colors);

    /// The top element of a source file as a clip.
    Drawing draw(const QString& fileName) const;

private:
    struct Element {
        QString tag;
        std::map<QString, QString> attributes;
        std::vector<const Element*> children;

        QString attribute(const QString& key, const QString& fallback = {}) const;
        double number(const QString& key) const { return attribute(key).toDouble(); }
    };

    /// What an element inherits from those around it.
    struct Style {
        QTransform matrix;
        QString fill = "none";
        QString stroke = "none";
        double strokeWidth = 1;
        int slot = 0;
        int strokeSlot = 0;

        Style within(const Element& element) const;
    };

    void load(const QString& fileName, const QByteArray& xml);
    void add(Drawing& parent, const Element& element, const Style& outer) const;
    void addClip(Drawing& parent, const Element& element, Style style) const;
    void addShape(Drawing& parent, const QPainterPath& path, const Style& style) const;
    static std::optional<QPainterPath> outline(const Element& element);

    const Colors& _colors;
    std::deque<Element> _elements;
    std::map<QString, const Element*> _files;
    std::map<QString, const Element*> _pieces;
};

} // namespace korvel::art
