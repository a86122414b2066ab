/*
 * Keeps one process-wide value, which each copy replaces; an asset is told from other records only
 * by the `typeName` field that `copyAsset` adds.
 */
#include "io/Clipboard.h"

namespace korvel {
namespace {

Value stored;

QString storedTypeName()
{
    return stored["typeName"].toString();
}

} // namespace

bool Clipboard::empty()
{
    return stored.isNull();
}

void Clipboard::copy(Value record)
{
    stored = std::move(record);
}

void Clipboard::copyAsset(Value entry, const QString& typeName)
{
    entry.set("typeName", typeName);
    copy(std::move(entry));
}

Value Clipboard::paste()
{
    // The value stays stored, so it can be pasted again.
    return stored;
}

bool Clipboard::hasAsset()
{
    return !storedTypeName().isEmpty();
}

bool Clipboard::hasAssetOfType(const QString& typeName)
{
    return hasAsset() && storedTypeName() == typeName;
}

} // namespace korvel
