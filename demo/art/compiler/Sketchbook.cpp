/*
 * Reads the XML sources into linked elements and builds Drawing trees from them on request. The
 * constructor loads all files first, so a use element can reach an id in another file whatever the
 * order of loading. draw then walks down from a file's top element: within works out the style at
 * each step, and add sends the element on to addShape, to addClip or to its children. Elements
 * stay as they were loaded; each draw builds a new tree.
 */
#include "Sketchbook.h"

#include "Geometry.h"

#include <QXmlStreamReader>

namespace korvel::art {

namespace {

/// The app paints a whole clip in one flat colour, so whatever takes a slot's colour gets a clip of its own.
void addPainted(Drawing& parent, const Shape& shape, int slot, const QString& colorName)
{
    if (slot == 0) {
        parent.children.push_back({.shape = shape});
        return;
    }
    // Only the last child can be joined, since reaching back further would change the painting
    // order: shapes of slots 1, 1, 2, 1 make three clips. A joined clip keeps the colour name of
    // its first shape.
    if (parent.children.empty() || parent.children.back().slot != slot || parent.children.back().tag == "layer")
        parent.children.push_back({.tag = "clip", .attributes = {{"color", colorName}}, .slot = slot});
    parent.children.back().children.push_back({.shape = shape});
}

} // namespace

QString Sketchbook::Element::attribute(const QString& key, const QString& fallback) const
{
    // The fallback stands in for a missing key only; an attribute that is present but empty is
    // returned empty.
    const auto found = attributes.find(key);
    return found == attributes.end() ? fallback : found->second;
}

Sketchbook::Style Sketchbook::Style::within(const Element& element) const
{
    Style style = *this;
    for (const auto& [key, value] : element.attributes) {
        if (key == "fill")
            style.fill = value;
        else if (key == "stroke")
            style.stroke = value;
        else if (key == "stroke-width")
            style.strokeWidth = value.toDouble();
        else if (key == "slot")
            style.slot = value.toInt();
        else if (key == "stroke-slot")
            style.strokeSlot = value.toInt();
    }
    const QString place = "translate(" + element.attribute("at", "0 0") + ")";
    // QTransform products apply the left side first, so a point goes through the element's own
    // transform and then through those around it.
    style.matrix = parseTransform(place + element.attribute("transform")) * matrix;
    return style;
}

Sketchbook::Sketchbook(const Folder& sources, const Colors& colors) : _colors(colors)
{
    for (const QString& fileName : sources.find(".", "*.xml"))
        load(fileName, sources.read(fileName));
}

void Sketchbook::load(const QString& fileName, const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    std::vector<Element*> open;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::EndElement)
            open.pop_back();
        if (!reader.isStartElement())
            continue;
        // A deque does not move its elements when it grows at the end, so the pointers in the
        // maps, the stack and the child lists stay valid.
        Element& element = _elements.emplace_back(Element{.tag = reader.name().toString()});
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            element.attributes[attribute.name().toString()] = attribute.value().toString();
        // raiseError ends the loop at the next atEnd and lets the check below report the file and
        // line.
        if (const QString id = element.attribute("id"); !id.isEmpty() && !_pieces.emplace(id, &element).second)
            reader.raiseError("the id " + id + " is taken");
        if (open.empty())
            _files[fileName] = &element;
        else
            open.back()->children.push_back(&element);
        open.push_back(&element);
    }
    if (reader.hasError())
        fail(QString("%1:%2: %3").arg(fileName).arg(reader.lineNumber()).arg(reader.errorString()));
}

Drawing Sketchbook::draw(const QString& fileName) const
{
    if (!_files.contains(fileName))
        fail("there is no drawing " + fileName);
    Drawing page;
    add(page, *_files.at(fileName), {});
    return page.children.at(0);
}

void Sketchbook::add(Drawing& parent, const Element& element, const Style& outer) const
{
    const Style style = outer.within(element);
    if (element.tag == "use") {
        // Drops the leading # of the reference. This is also the only way to the content of defs,
        // which is not drawn where it stands.
        const QString id = element.attribute("href").mid(1);
        if (!_pieces.contains(id))
            fail("no drawing has the id " + id);
        add(parent, *_pieces.at(id), style);
    } else if (element.tag == "g") {
        for (const Element* child : element.children)
            add(parent, *child, style);
    } else if (const auto path = outline(element)) {
        addShape(parent, *path, style);
    } else if (element.tag != "defs") {
        addClip(parent, element, style);
    }
}

void Sketchbook::addClip(Drawing& parent, const Element& element, Style style) const
{
    // The clip carries the matrix itself, so its content starts again from the identity; otherwise
    // the transform would count twice.
    Drawing clip{.tag = element.tag, .attributes = element.attributes, .matrix = std::exchange(style.matrix, {})};
    clip.opacity = element.attribute("opacity", "1").toDouble();
    if (element.tag == "layer") {
        // The layer as a whole takes the slot, and its content starts with slot 0 so that its
        // fills are not wrapped in another clip. The stroke slot is still inherited.
        clip.slot = std::exchange(style.slot, 0);
        clip.attributes["color"] = style.fill;
    }
    for (const Element* child : element.children)
        add(clip, *child, style);
    parent.children.push_back(std::move(clip));
}

void Sketchbook::addShape(Drawing& parent, const QPainterPath& path, const Style& style) const
{
    const QPainterPath placed = style.matrix.map(path);
    if (style.fill != "none")
        addPainted(parent, {.path = placed, .fill = _colors.color(style.fill)}, style.slot, style.fill);
    if (style.stroke != "none") {
        // The root of the determinant is the mean scale: under scale(4 1) a width of 3 becomes 6,
        // the same in all directions.
        const double width = style.strokeWidth * std::sqrt(std::abs(style.matrix.determinant()));
        const Shape line{.path = placed, .stroke = _colors.color(style.stroke), .strokeWidth = width};
        addPainted(parent, line, style.strokeSlot, style.stroke);
    }
}

std::optional<QPainterPath> Sketchbook::outline(const Element& element)
{
    const auto n = [&](const char* key) { return element.number(key); };
    QPainterPath path;
    if (element.tag == "path")
        path = parsePath(element.attribute("d"));
    else if (element.tag == "circle")
        path.addEllipse({n("cx"), n("cy")}, n("r"), n("r"));
    else if (element.tag == "ellipse")
        path.addEllipse({n("cx"), n("cy")}, n("rx"), n("ry"));
    else if (element.tag == "rect")
        path.addRoundedRect({n("x"), n("y"), n("width"), n("height")}, n("rx"), n("rx"));
    else
        return std::nullopt;
    return path;
}

} // namespace korvel::art
