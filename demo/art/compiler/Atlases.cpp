/*
 * Packs equally large tiles into sheets of fixed width, each a PNG with an XML list of its tiles,
 * and adds a meta file for the set. `writeAtlases` cuts the tiles into runs that fill a sheet, and
 * `writeSheet` lays out one run. The palette is one such set, with a plain swatch for each colour.
 */
#include "Atlases.h"

#include <QPainter>

namespace korvel::art {

namespace {

constexpr int SHEET_SIDE = 1024;
/// Keeps a scaled tile from picking up its neighbours' pixels.
constexpr int GUTTER = 2;
constexpr QSize SWATCH_SIZE(48, 48);

using Tiles = std::span<const std::pair<int, QImage>>;

QString pathOf(const Project& project, const QString& type, const QString& item, const QString& ending)
{
    // For type "color", item "0" and version 7 the path ends in "colors/colors-0-7.png".
    return QString("%1%2s/%2s-%3-%4%5").arg(ART_PATH, type, item, QString::number(project.version), ending);
}

void writeSheet(const Project& project, const QString& type, const QString& item, Tiles tiles, QSize cell)
{
    const int columns = SHEET_SIDE / cell.width();
    // Rounds up so that a part-filled row still gets its height: 45 tiles in 20 columns need (45 +
    // 19) / 20 = 3 rows.
    const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    QImage sheet(SHEET_SIDE, rows * cell.height(), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    QString xml = QString("<TextureAtlas imagePath=\"%1s-%2.png\">\n").arg(type, item);
    for (int i = 0; const auto& [id, tile] : tiles) {
        // With 20 columns of 50-pixel cells, tile 23 lands in column 3 of row 1, at (150, 50).
        const QPoint corner(i % columns * cell.width(), i / columns * cell.height());
        painter.drawImage(corner, tile);
        xml += QString::asprintf("  <SubTexture name=\"%s-%d\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>\n",
                                 qPrintable(type), id, corner.x(), corner.y(), tile.width(), tile.height());
        ++i;
    }
    project.files.write(pathOf(project, type, item, ".xml"), (xml + "</TextureAtlas>\n").toUtf8());
    project.files.writeImage(pathOf(project, type, item, ".png"), sheet);
}

} // namespace

void writeAtlases(const Project& project, const QString& type, const std::map<int, QImage>& tiles)
{
    const std::vector<std::pair<int, QImage>> all(tiles.begin(), tiles.end());
    // The first tile sets the cell size for the whole set, so the map must not be empty and no
    // tile may be larger. A 48-pixel swatch gives 50-pixel cells, 20 by 20 or 400 to a sheet.
    const QSize cell = all.at(0).second.size() + QSize(GUTTER, GUTTER);
    const size_t tilesPerSheet = (SHEET_SIDE / cell.width()) * (SHEET_SIDE / cell.height());
    int sheets = 0;
    for (Tiles rest = all; !rest.empty(); ++sheets) {
        const size_t count = std::min(rest.size(), tilesPerSheet);
        writeSheet(project, type, QString::number(sheets), rest.first(count), cell);
        rest = rest.subspan(count);
    }
    // "i" is the index of the last sheet, not the number of sheets.
    project.files.writeJson(pathOf(project, type, "meta", ".json"), {{"i", sheets - 1}, {"v", project.version}});
}

void compilePalette(Project& project)
{
    std::map<int, QImage> swatches;
    for (const auto& [id, color] : project.colors.all()) {
        swatches[id] = QImage(SWATCH_SIZE, QImage::Format_RGB32);
        swatches[id].fill(color);
    }
    writeAtlases(project, "color", swatches);
    project.files.writeJson(pathOf(project, "color", "map", ".json"), project.colors.similarColors());
    project.platformData.set("pav", QString::number(project.version)).set("pal", project.colors.catalogue());
}

} // namespace korvel::art
