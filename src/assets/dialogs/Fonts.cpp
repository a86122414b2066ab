/*
 * Registers the packaged fonts and tells how an id is drawn in a given style. `init` fills one
 * shared state from the comic data, and the lookups read it. `getFontInfo` is the centre: it
 * replaces an id that has no font by the default one, then merges the server's record with
 * built-in values.
 */
#include "assets/dialogs/Fonts.h"

#include "core/Debug.h"
#include "runtime/vector/EmbeddedFonts.h"

#include <algorithm>

namespace korvel {

namespace {

constexpr int NUM_FONTS_WITHOUT_FILES = 2;
constexpr double UNICODE_SIZE_FACTOR = 1.05;
constexpr int UNICODE_LEADING = 2;

struct State {
    int defaultFont = 0;
    bool requiresUnicode = false;
    int numFiles = 0;
    Value fontData;
};

State& state()
{
    static State state;
    return state;
}

void registerPackagedFonts()
{
    for (const int id : Fonts::getList()) {
        const QString name = Fonts::getClassName(id);
        // Names already registered are skipped, so `init` can run again for the next comic.
        if (!EmbeddedFonts::contains(name) && !EmbeddedFonts::add(name, ":/fonts/" + name))
            Debug::echo("Cannot read the packaged font " + name);
    }
}

bool exists(int id)
{
    // Any negative id passes unchecked, so it is never swapped for the default font.
    return id < 0 || EmbeddedFonts::contains(Fonts::getClassName(id));
}

/// The server's record of a font, with the regular style filled in where it has none.
Value recordOf(int id)
{
    Value record = state().fontData[QString::number(id)];
    // A record with a regular face is taken as it stands; the built-in values fill in only where
    // that face is lacking.
    if (!record["instance0"].isNull())
        return record;
    record.set("instance0", {{"fontName", Fonts::getClassName(id)}}).set("bold0", false).set("italic0", false);
    if (id < 0)
        record.set("size", UNICODE_SIZE_FACTOR).set("leading", UNICODE_LEADING);
    return record;
}

} // namespace

void Fonts::init(const Value& data)
{
    registerPackagedFonts();
    state() = {LETTERING_FONT, data["def"].toNumber() < 0, static_cast<int>(data["fnt"].size()), data["fontData"]};
}

void Fonts::loadInit(const Value& ids, const std::function<void()>& onCompleteAll)
{
    std::vector<int> list;
    for (const Value& id : ids.items())
        list.push_back(id.toInt());
    loadAll(list, onCompleteAll);
}

void Fonts::loadAll(std::vector<int>& ids, const std::function<void()>& onCompleteAll, bool setDefault)
{
    // With 5 font files `getNum` is 6, so id 5 stays and 6 goes. Negative ids stay too.
    std::erase_if(ids, [](int id) { return id >= getNum(); });
    if (setDefault && !ids.empty())
        state().defaultFont = ids.front();
    onCompleteAll();
}

int Fonts::defaultFont()
{
    return state().defaultFont;
}

bool Fonts::requiresUnicode()
{
    return state().requiresUnicode;
}

int Fonts::getNum()
{
    return state().numFiles > 0 ? state().numFiles + 1 : NUM_FONTS_WITHOUT_FILES;
}

bool Fonts::allExist(const std::vector<int>& ids)
{
    return std::ranges::all_of(ids, exists);
}

FontInfo Fonts::getFontInfo(int id, int style)
{
    const Value record = recordOf(exists(id) ? id : defaultFont());
    // If bold is asked for and "instance1" is missing, the family comes from "instance0" and the
    // bold flag is forced on.
    const bool imitated = record["instance" + QString::number(style)].isNull();
    const QString suffix = QString::number(imitated ? STYLE_REGULAR : style);
    return {.family = record["instance" + suffix]["fontName"].toString(),
            .bold = record["bold" + suffix].toBool() || (imitated && style == STYLE_BOLD),
            .italic = record["italic" + suffix].toBool() || (imitated && style == STYLE_ITALIC),
            .sizeFactor = record["size"].toNumber() > 0 ? record["size"].toNumber() : 1,
            .leading = record["leading"].toInt()};
}

bool Fonts::canShow(int id, const QString& text)
{
    return EmbeddedFonts::hasGlyphs(getFontInfo(id).family, text);
}

QString Fonts::getClassName(int id)
{
    // Id 4 gives "FONT004" and -1 gives "FONTUU1". Widening first keeps the smallest int from
    // overflowing in `abs`.
    return "FONT" + QString::number(std::abs(qint64{id})).rightJustified(3, id < 0 ? 'U' : '0');
}

} // namespace korvel
