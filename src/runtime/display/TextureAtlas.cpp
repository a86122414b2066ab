/*
 * Reads the XML into a map of checked rectangles and keeps the sheet, without cutting anything
 * yet. texture() cuts a picture when its name is first asked for and stores the result in the
 * entry, so later calls share it. An entry whose region does not fit is dropped without failing
 * the parse.
 */
#include "runtime/display/TextureAtlas.h"

#include <QTransform>
#include <QXmlStreamReader>

namespace korvel {
namespace {

constexpr double MAX_COORDINATE = 1 << 16;
// A frame adds a border to its picture. One far larger than any picture would only be a way to exhaust memory.
constexpr int MAX_FRAME_SIDE = 2048;

int readCoordinate(const QXmlStreamAttributes& attributes, const char* name)
{
    const double value = attributes.value(QLatin1StringView(name)).toDouble();
    // The limit is tested before rounding, so that the result fits an int. A value beyond it, or
    // NaN, becomes -65536, which makes a region fail the check in parse(). Text that is no number
    // reads as 0.
    return std::abs(value) <= MAX_COORDINATE ? qRound(value) : -static_cast<int>(MAX_COORDINATE);
}

QRect readRect(const QXmlStreamAttributes& attributes, const std::array<const char*, 4>& names)
{
    return {readCoordinate(attributes, names[0]), readCoordinate(attributes, names[1]),
            readCoordinate(attributes, names[2]), readCoordinate(attributes, names[3])};
}

} // namespace

std::optional<TextureAtlas> TextureAtlas::parse(const QByteArray& xml, const QImage& sheet, Texture::Format format)
{
    QXmlStreamReader reader(xml);
    if (sheet.isNull() || !reader.readNextStartElement() || reader.name() != u"TextureAtlas")
        return std::nullopt;

    TextureAtlas atlas(sheet, format);
    // Skipping to the end of each element keeps the loop on the direct children of the root.
    for (; reader.readNextStartElement(); reader.skipCurrentElement()) {
        const QXmlStreamAttributes attributes = reader.attributes();
        const Entry entry{.region = readRect(attributes, {"x", "y", "width", "height"}),
                          .frame = readRect(attributes, {"frameX", "frameY", "frameWidth", "frameHeight"}),
                          .rotated = attributes.value("rotated") == u"true",
                          .density = std::max(1, readCoordinate(attributes, "density"))};
        const bool fits = !entry.region.isEmpty() && sheet.rect().contains(entry.region) &&
                          std::max(entry.frame.width(), entry.frame.height()) <= MAX_FRAME_SIDE;
        // A repeated name replaces the earlier entry.
        if (reader.name() == u"SubTexture" && fits)
            atlas._entries.insert_or_assign(attributes.value("name").toString(), entry);
    }
    return reader.hasError() ? std::nullopt : std::optional(std::move(atlas));
}

TextureAtlas::TextureAtlas(QImage sheet, Texture::Format format) : _sheet(std::move(sheet)), _format(format)
{
    // Besides saving a conversion for each picture, this gives the sheet the alpha channel that
    // the empty borders in cutOut() need.
    _sheet.convertTo(QImage::Format_ARGB32_Premultiplied);
}

TexturePtr TextureAtlas::texture(const QString& name) const
{
    const auto found = _entries.find(name);
    if (found == _entries.end())
        return nullptr;
    const Entry& entry = found->second;
    if (!entry.texture) {
        const QImage picture = cutOut(entry);
        // The size is taken after turning and framing: 96 pixels at density 2 measure 48 units.
        entry.texture = Texture::fromDenseImage(picture, QSizeF(picture.size()) / entry.density, _format);
    }
    return entry.texture;
}

QStringList TextureAtlas::names() const
{
    QStringList names;
    for (const auto& [name, entry] : _entries)
        names.append(name);
    return names;
}

// Each picture becomes a texture of its own, so that its neighbours on the sheet never bleed into it.
QImage TextureAtlas::cutOut(const Entry& entry) const
{
    QImage picture = _sheet.copy(entry.region);
    if (entry.rotated)
        picture = picture.transformed(QTransform().rotate(-90));
    // The frame is measured on the upright picture, so turning comes first. What lies outside the
    // picture comes out transparent: frameX -4 and frameWidth 48 around 40 pixels leave 4 empty
    // columns on either side.
    return entry.frame.isEmpty() ? picture : picture.copy(entry.frame);
}

} // namespace korvel
