/*
 * Builds the palette's lookup tables, from names to ids and from ids to colours, along with two
 * JSON lists. Each family adds its shades first and then its base colour, which is picked from the
 * ids just given out.
 */
#include "Colors.h"

#include "common/Files.h"

namespace korvel::art {

Colors::Colors(const Value& families)
{
    for (const Value& family : families.items())
        addFamily(family);
}

void Colors::addFamily(const Value& family)
{
    const QString name = family["name"].toString();
    Value ids;
    for (const QString& shade : family["shades"].toString().split(' ')) {
        const QColor color(shade);
        // With a first id of 10 and a step of 5, three shades get 10, 15 and 20.
        const int id = family["firstId"].toInt() + static_cast<int>(ids.size()) * family["idStep"].toInt(1);
        // `emplace` both stores the colour and reports an id that another shade already holds.
        if (!color.isValid() || !_colors.emplace(id, color).second)
            fail(QString("%1 of the family %2 is no colour, or its id is taken").arg(shade, name));
        ids.append(id);
        // The id is already appended, so the numbering in names starts at 1.
        _ids[QString("%1-%2").arg(name).arg(ids.size())] = id;
        const QString rgb = QString("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
        _catalogue.append({{"id", id}, {"t", family["type"]}, {"v", rgb}});
    }
    // "base" counts from 1, like the shade names.
    _ids[name] = ids[family["base"].toInt() - 1].toInt();
    _similar.append({{"b", _ids[name]}, {"l", ids}});
}

int Colors::id(const QString& name) const
{
    const auto found = _ids.find(name);
    if (found == _ids.end())
        fail(QString("the palette has no colour \"%1\"").arg(name));
    return found->second;
}

QColor Colors::color(const QString& name) const
{
    return name.startsWith('#') ? QColor(name) : _colors.at(id(name));
}

} // namespace korvel::art
