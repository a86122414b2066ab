/*
 * Small text helpers that return new texts and leave their arguments unchanged, and a recursive
 * rendering of values.
 */
#include "utils/Utils.h"

#include <QStringList>

namespace korvel::Utils {

bool startsWith(const QString& text, const QString& prefix)
{
    return !text.isNull() && text.startsWith(prefix);
}

QString toTitleCase(const QString& text)
{
    // Only the first character changes; the rest keeps its case, and an empty text stays empty.
    return text.left(1).toUpper() + text.mid(1);
}

QString sanitizeURL(const QString& text)
{
    return QString(text).replace('+', ' ');
}

QString addGetVar(const QString& link, const QString& name)
{
    return link + (link.contains('?') ? '&' : '?') + name;
}

QString toString(const Value& value)
{
    // Booleans appear as 1 or 0.
    if (value.isBool())
        return QString::number(value.toInt());
    if (!value.isList() && !value.isObject())
        return value.toString();
    const QString form = value.isList() ? "\n%1: [%2]" : "%1: {%2}";
    QStringList parts;
    // Members are rendered by recursion, so an object whose "a" is true gives "a: {1}". Key and
    // member go into one arg call; with two calls, a "%2" inside a key would be taken for the
    // second place.
    for (const auto& [key, member] : value.entries())
        parts.append(form.arg(key, toString(member)));
    return parts.join(", ");
}

} // namespace korvel::Utils
