/*
 * Turns drawings of props and photos into files for download and records for the replies.
 * compileProps takes each prop of each pack through a thumbnail, a movie, a catalogue record and a
 * meta record, then writes the meta list and the atlas once all packs are read. compilePhotos
 * writes two images for each photo and files the records by album. Staging looks props up by name
 * in the catalogue list, so its sets need compileProps to have run first.
 */
#include "Props.h"

#include "Atlases.h"
#include "MovieWriter.h"
#include "Painting.h"
#include "common/Thumbnails.h"

namespace korvel::art {

namespace {

constexpr double TILE_MARGIN = 0.04;

const std::map<QString, Value> ROLE_CODES = {{"icon", "i"},   {"alphable", "a"}, {"masker", "m"},
                                             {"handle", "h"}, {"inner", "n"},    {"line", -1}};

Value layerCodes(const Drawing& clip);

// A clip becomes a bare code, its role by name or else its slot, unless it has layers inside and
// no letter as its role. A slot 2 clip without inner layers gives 2; with one inner clip of slot 1
// it gives {n: 2, l: [1]}, and in slot 0 only {l: [1]}. Letter roles drop their inner layers.
Value layerCode(const Drawing& clip)
{
    const auto role = ROLE_CODES.find(clip.name());
    const Value code = role == ROLE_CODES.end() ? Value(clip.slot) : role->second;
    const Value inner = layerCodes(clip);
    if (code.isString() || inner.size() == 0)
        return code;
    return code.toInt() == 0 ? Value{{"l", inner}} : Value{{"n", code}, {"l", inner}};
}

Value layerCodes(const Drawing& clip)
{
    Value codes = Value::list();
    for (const Drawing& child : clip.children) {
        if (!child.shape)
            codes.append(layerCode(child));
    }
    return codes;
}

/// A slot's default is the colour that its first layer is drawn in.
void addDefaultColors(Value& record, const Drawing& clip, const Colors& colors)
{
    // The walk is depth first, and the has check keeps the colour found first. Slot 1 takes key 0
    // of the list, so slots can go up to 5.
    if (clip.slot > 0 && !record.has(PROP_COLOR_KEYS.at(clip.slot - 1)))
        record.set(PROP_COLOR_KEYS.at(clip.slot - 1), colors.id(clip.attribute("color")));
    for (const Drawing& child : clip.children)
        addDefaultColors(record, child, colors);
}

Value catalogueRecord(const Drawing& prop, const Project& project)
{
    Value record{
        {"id", prop.number()}, {"n", prop.name()}, {"w", prop.attribute("keywords")}, {"hd", 0}, {"r", 0}, {"gr", 1},
        {"v", project.version}};
    if (const QString clear = prop.attribute("transparent"); !clear.isEmpty())
        record.set("t", clear);
    addDefaultColors(record, prop, project.colors);
    return record;
}

Value metaRecord(const Drawing& prop)
{
    const QRectF bounds = contentBounds(prop);
    return {{"id", prop.number()},
            {"n", QString("Prop%1").arg(prop.number())},
            {"l", layerCodes(prop)},
            {"w", qRound(bounds.width())},
            {"h", qRound(bounds.height())}};
}

QImage thumbnail(const Drawing& prop)
{
    // An icon is painted in its own coordinates; its matrix within the prop plays no part.
    const Drawing& art = prop.child("icon") ? *prop.child("icon") : prop;
    return paint(art, padded(contentBounds(art), TILE_MARGIN), PROP_TILE * THUMBNAIL_DENSITY);
}

Value writePhoto(const Project& project, const Drawing& photo)
{
    const QSize size(photo.attribute("width").toInt(), photo.attribute("height").toInt());
    const QRectF whole(QPointF(), size);
    // The largest area with the proportions of the tile that fits into the photo, then centred:
    // for a square tile, a photo of 400 by 300 would give 300 by 300 starting at x = 50.
    QRectF middle(QPointF(), PHOTO_TILE.scaled(size, Qt::KeepAspectRatio));
    middle.moveCenter(whole.center());
    project.files.writeImage(QString("photo/%1.png").arg(photo.number()), paint(photo, whole, size));
    project.files.writeImage(QString("photo/_%1.png").arg(photo.number()),
                             paint(photo, middle, PHOTO_TILE * THUMBNAIL_DENSITY));
    return {{"id", photo.number()}, {"n", photo.name()}, {"w", size.width()}, {"h", size.height()}, {"hd", 0}};
}

} // namespace

void compileProps(Project& project)
{
    Value& data = project.platformData;
    Value metaList;
    std::map<int, QImage> thumbnails;
    for (const QString& fileName : project.sources.find("props", "*.xml")) {
        const Drawing pack = project.sketchbook.draw(fileName);
        Value ids;
        for (const Drawing& prop : pack.children) {
            // The emplace fails on a number that is taken, so a repeated number is reported before
            // its movie is written to the same path.
            if (!thumbnails.emplace(prop.number(), thumbnail(prop)).second)
                fail(QString("two props have the number %1").arg(prop.number()));
            project.files.write(
                QString("%1props/prop/%2_v%3_.swf").arg(ART_PATH).arg(prop.number()).arg(project.version),
                writeMovie(prop));
            data.edit("p").append(catalogueRecord(prop, project));
            metaList.append(metaRecord(prop));
            ids.append(prop.number());
        }
        data.edit("pc").append({{"id", pack.number()}, {"n", pack.name()}, {"p", ids}});
    }
    // The replies get the name without ART_PATH, though the file is written below it.
    const QString metaName = QString("props/library-%1-meta.json").arg(project.version);
    project.files.writeJson(ART_PATH + metaName, metaList);
    writeAtlases(project, "prop", thumbnails);
    data.set("fp", Value::list({metaName})).set("fpm", metaName).set("prv", QString::number(project.version));
}

void compilePhotos(Project& project)
{
    const Drawing albums = project.sketchbook.draw("photos.xml");
    for (const Drawing& album : albums.children) {
        Value records;
        for (const Drawing& photo : album.children)
            records.append(writePhoto(project, photo));
        if (album.tag == "own")
            project.comicData.set("userPropPhotos", records);
        else
            project.platformData.edit("phs").set(album.attribute("number"),
                                                 {{"icon", records[0]["id"]}, {"photos", records}});
    }
}

} // namespace korvel::art
