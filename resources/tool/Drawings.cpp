/*
 * Collects SVG texts from a folder and renders each into an image. The files come first, then the
 * lines of "derived.txt", whose SVG is made from a reframed glyph or from a figure with some parts
 * highlighted. Reading and deriving report no errors: they return an empty text, which the
 * renderer rejects, so `render` is the one place where a bad source shows. The first such source
 * ends the whole folder without a result.
 */
#include "Drawings.h"

#include <QDebug>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace korvel {
namespace {

constexpr int UNIT_DENSITY = 4;
const QString BOOTSTRAP_PREFIX = "bootstrap:";

// A glyph is 16 units square with hairlines; this brings it to the size and weight of our own 32-unit icons.
const QString GLYPH_FRAME = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="-2 -2 20 20"
    fill="#23263a" stroke="#23263a" stroke-width=".25" stroke-linejoin="round">)";
const QString HIGHLIGHT = R"( fill="#ff8a1e" stroke="#23263a" stroke-width="1.4")";

struct Source {
    QStringList names;
    QString svg;
};

QString readText(const QString& path)
{
    QFile file(path);
    // An unreadable SVG fails later in `render`, while a missing "derived.txt" just means that the
    // folder has no derived pictures.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Expands the first group and leaves the others to the recursion: "{a,b}-{x,y}" gives a-x, a-y,
// b-x and b-y. A pattern without a pair of braces comes back as its only name.
QStringList expandBraces(const QString& pattern)
{
    const auto open = pattern.indexOf('{');
    const auto close = pattern.indexOf('}');
    if (open < 0 || close < open)
        return {pattern};
    QStringList names;
    for (const QString& choice : pattern.mid(open + 1, close - open - 1).split(','))
        names += expandBraces(pattern.left(open) + choice + pattern.mid(close + 1));
    return names;
}

QString reframeGlyph(QString svg)
{
    // The whole opening tag goes, and with it the glyph's own size and colours. The new view box
    // spans 20 units on 32, a scale of 1.6, so a 16-unit glyph becomes 25.6 wide with a margin of
    // 3.2 on each side.
    return svg.replace(QRegularExpression("<svg[^>]*>"), GLYPH_FRAME);
}

QString highlight(QString svg, const QStringList& parts)
{
    for (const QString& part : parts) {
        // The leading space keeps attributes such as data-id from matching, and the closing quote
        // keeps "arm" from matching "arm2".
        const QString id = QString(R"( id="%1")").arg(part);
        // A part that the figure lacks makes the picture fail, instead of being drawn without its
        // highlight.
        if (!svg.contains(id))
            return {};
        // The attributes are inserted beside the id, so the element must not have a fill, stroke
        // or stroke-width already: XML rejects a repeated attribute.
        svg.replace(id, id + HIGHLIGHT);
    }
    return svg;
}

std::optional<Drawing> render(const Source& source)
{
    QSvgRenderer renderer(source.svg.toUtf8());
    if (!renderer.isValid()) {
        qCritical() << "Cannot draw" << source.names.first();
        return std::nullopt;
    }
    const int density = source.svg.contains(R"(data-pixels="true")") ? 1 : UNIT_DENSITY;
    // A 32-unit icon becomes 128 pixels wide at density 4. The density travels with the image so
    // that its size in units can be recovered.
    QImage image(renderer.defaultSize() * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return Drawing{source.names, image, density};
}

} // namespace

Drawings::Drawings(const QDir& sources, const QDir& bootstrapIcons) : _sources(sources), _bootstrapIcons(bootstrapIcons)
{
}

std::optional<std::vector<Drawing>> Drawings::draw(const QString& folder) const
{
    const QDir dir(_sources.filePath(folder));
    std::vector<Source> sources;
    for (const QFileInfo& file : dir.entryInfoList({"*.svg"}, QDir::Files, QDir::Name))
        sources.push_back({{file.baseName()}, readText(file.filePath())});
    for (const QString& line : readText(dir.filePath("derived.txt")).split('\n')) {
        // The first word names the picture and the last is its source. Extra spaces between them
        // do no harm.
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (!words.isEmpty() && !line.startsWith('#'))
            sources.push_back({expandBraces(words.first()), derive(words.last())});
    }

    std::vector<Drawing> drawings;
    for (const Source& source : sources) {
        const auto drawing = render(source);
        if (!drawing)
            return std::nullopt;
        drawings.push_back(*drawing);
    }
    return drawings;
}

// "bootstrap:gear" reads gear.svg among the bootstrap icons. "hand#thumb,palm" reads
// figures/hand.svg and highlights two parts; without a "#" the list of parts is empty and the
// figure stays as it is.
QString Drawings::derive(const QString& source) const
{
    if (source.startsWith(BOOTSTRAP_PREFIX))
        return reframeGlyph(readText(_bootstrapIcons.filePath(source.mid(BOOTSTRAP_PREFIX.size()) + ".svg")));
    const QString figure = _sources.filePath("figures/" + source.section('#', 0, 0) + ".svg");
    return highlight(readText(figure), source.section('#', 1).split(',', Qt::SkipEmptyParts));
}

} // namespace korvel
