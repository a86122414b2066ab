#include "runtime/vector/EmbeddedFonts.h"

#include <QFontDatabase>
#include <QRawFont>

#include <algorithm>
#include <map>

namespace korvel::EmbeddedFonts {

namespace {

/// Any size will do for reading a font's properties.
constexpr int PROBE_SIZE = 12;

struct Face {
    QString family;
    int weight = QFont::Normal;
    bool italic = false;
};

std::map<QString, Face>& faces()
{
    static std::map<QString, Face> byName;
    return byName;
}

bool needsGlyph(char32_t character)
{
    return character != '\n' && character != '\r' && character != '\t';
}

} // namespace

bool add(const QString& name, const QString& path)
{
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    if (families.isEmpty())
        return false;
    const QRawFont file(path, PROBE_SIZE);
    faces()[name] = {families.first(), file.weight(), file.style() != QFont::StyleNormal};
    return true;
}

bool contains(const QString& name)
{
    return faces().contains(name);
}

bool hasGlyphs(const QString& name, const QString& text)
{
    if (!contains(name))
        return false;
    QFont alone = font(name);
    alone.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont face = QRawFont::fromFont(alone);
    return std::ranges::all_of(text.toStdU32String(), [&](char32_t character) {
        return !needsGlyph(character) || face.supportsCharacter(static_cast<uint>(character));
    });
}

QFont font(const QString& name)
{
    const auto found = faces().find(name);
    const Face face = found == faces().end() ? Face{name} : found->second;
    return {face.family, PROBE_SIZE, face.weight, face.italic};
}

} // namespace korvel::EmbeddedFonts
