/*
 * Packs drawings into one PNG sheet and writes an XML description that tells where each name lies
 * on it. The drawings are sorted by height, laid out in rows, painted and described. The regions
 * carry no names: region i belongs to drawing i, so the order must not change once the layout is
 * made.
 */
#include "Atlas.h"

#include <QPainter>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <algorithm>

namespace korvel {
namespace {

constexpr int MAX_SHEET_WIDTH = 2048;
constexpr int SPACING = 2;

/// Rows from left to right, which wastes little when the drawings come tallest first.
std::vector<QRect> shelve(const std::vector<Drawing>& drawings)
{
    std::vector<QRect> regions;
    QPoint next;
    int bottom = 0;
    for (const Drawing& drawing : drawings) {
        // The gap after a drawing is not counted against the limit. With drawings 1000 wide, the
        // second starts at 1002 and ends at 2002, which fits; the third would end at 3004 and
        // opens a new row.
        if (next.x() + drawing.image.width() > MAX_SHEET_WIDTH)
            next = {0, bottom + SPACING};
        regions.emplace_back(next, drawing.image.size());
        // The lowest edge so far, not just that of the last drawing, keeps the next row clear of
        // everything above it.
        bottom = std::max(bottom, next.y() + drawing.image.height());
        next.rx() += drawing.image.width() + SPACING;
    }
    return regions;
}

QImage paintSheet(const std::vector<Drawing>& drawings, const std::vector<QRect>& regions)
{
    QRect bounds;
    for (const QRect& region : regions)
        bounds |= region;
    QImage sheet(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the gaps between drawings are never painted.
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    for (size_t i = 0; i < drawings.size(); ++i)
        painter.drawImage(regions[i].topLeft(), drawings[i].image);
    painter.end();
    return sheet;
}

void describeRegion(QXmlStreamWriter& xml, const QString& name, const QRect& region, int density)
{
    xml.writeEmptyElement("SubTexture");
    xml.writeAttribute("name", name);
    xml.writeAttribute("x", QString::number(region.x()));
    xml.writeAttribute("y", QString::number(region.y()));
    xml.writeAttribute("width", QString::number(region.width()));
    xml.writeAttribute("height", QString::number(region.height()));
    xml.writeAttribute("density", QString::number(density));
}

QByteArray describeSheet(const std::vector<Drawing>& drawings, const std::vector<QRect>& regions)
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartElement("TextureAtlas");
    for (size_t i = 0; i < drawings.size(); ++i) {
        // Each name of a drawing gets an element of its own with the same region, so the pixels
        // are stored once.
        for (const QString& name : drawings[i].names)
            describeRegion(xml, name, regions[i], drawings[i].density);
    }
    xml.writeEndDocument();
    return text;
}

} // namespace

bool writeAtlas(std::vector<Drawing> drawings, const QString& path)
{
    // Equal heights keep their order, so the same input gives the same layout.
    std::ranges::stable_sort(drawings, std::greater(), [](const Drawing& drawing) { return drawing.image.height(); });
    const std::vector<QRect> regions = shelve(drawings);
    QSaveFile description(path + ".xml");
    // The chain stops at the first failure. QSaveFile replaces the target only on commit, so a
    // failed write leaves an earlier description untouched.
    return paintSheet(drawings, regions).save(path + ".png") && description.open(QIODevice::WriteOnly) &&
           description.write(describeSheet(drawings, regions)) > 0 && description.commit();
}

} // namespace korvel
