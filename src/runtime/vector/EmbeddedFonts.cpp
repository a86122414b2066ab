#include "runtime/vector/EmbeddedFonts.h"

#include <QFontDatabase>
#include <QRawFont>

#include <algorithm>
#include <map>

namespace korvel::EmbeddedFonts {

namespace {

std::map<QString, QString>& familiesByName()
{
    static std::map<QString, QString> families;
    return families;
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
    familiesByName()[name] = families.first();
    return true;
}

bool contains(const QString& name)
{
    return familiesByName().contains(name);
}

bool hasGlyphs(const QString& name, const QString& text)
{
    if (!contains(name))
        return false;
    QFont font(family(name));
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont face = QRawFont::fromFont(font);
    return std::ranges::all_of(text.toStdU32String(), [&](char32_t character) {
        return !needsGlyph(character) || face.supportsCharacter(static_cast<uint>(character));
    });
}

QString family(const QString& name)
{
    const auto found = familiesByName().find(name);
    return found == familiesByName().end() ? name : found->second;
}

} // namespace korvel::EmbeddedFonts
