/*
 * Translates between the short keys of the serialised panel and the typed record. Reading replaces
 * missing or unusable numbers with defaults and applies the comic's and the device's rules;
 * writing puts the fields back under the same keys. Changing character ids works on the serialised
 * value itself, so keys that the record type does not know survive it.
 */
#include "editor/panel/PanelRecord.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

constexpr double MAX_ASPECT_DIFFERENCE = 0.2;
constexpr int IMAGE_STATE_PENDING = 1;

std::optional<QString> readText(const Value& text)
{
    return text.isNull() ? std::nullopt : std::optional(text.toString());
}

Value writeText(const std::optional<QString>& text)
{
    return text ? Value(*text) : Value(nullptr);
}

/// Sizes and the zoom are divided by, so one that is not positive counts as missing.
double readPositive(const Value& number, double fallback)
{
    const double value = number.toNumber();
    return value > 0 ? value : fallback;
}

// Members that are no objects are dropped. The source may be a list or an object; the result is a
// plain sequence either way.
Value::Items readEntries(const Value& list)
{
    Value::Items entries;
    for (const auto& member : list.entries()) {
        if (member.value.isObject())
            entries.push_back(member.value);
    }
    return entries;
}

// Compares width by height. Against a default of 400 by 300 (1.33), 300 by 300 differs by 0.33 and
// is odd, while 380 by 300 differs by 0.07 and is not. A missing width or a height that is not
// positive counts as not odd, which also keeps the division from meeting a zero.
bool isOddlyShaped(const Value& data, QSizeF defaultSize)
{
    const double height = data["h"].toNumber();
    if (height <= 0 || data["w"].isNull())
        return false;
    return std::abs(data["w"].toNumber() / height - defaultSize.width() / defaultSize.height()) > MAX_ASPECT_DIFFERENCE;
}

// An id that the map lacks stays as it is.
void replaceID(Value& entry, const CharIDMap& ids)
{
    if (const auto found = ids.find(entry["id"].toInt()); found != ids.end())
        entry.set("id", found->second);
}

} // namespace

PanelRecord PanelRecord::read(const Value& data, const Rules& rules)
{
    const bool resized = rules.isSmallScreen && isOddlyShaped(data, rules.defaultSize);
    const QSizeF size(readPositive(data["w"], rules.defaultSize.width()),
                      readPositive(data["h"], rules.defaultSize.height()));
    // A photo essay overrides the stored colour and gradient. Times lose their fraction, 12.7
    // becoming 12, and an image state of 1 does not yet count as an image.
    return {
        .title = readText(data["pt"]),
        .description = readText(data["pd"]),
        .chars = readEntries(data["c"]),
        .props = readEntries(data["p"]),
        .dialogs = readEntries(data["d"]),
        .size = resized ? rules.defaultSize : size,
        .zoom = readPositive(data["z"], DEF_ZOOM),
        .colorID = rules.isPhotoEssay ? PHOTO_ESSAY_COLOR : data["k"].toInt(DEF_COLOR),
        .gradientID = rules.isPhotoEssay ? 0 : data["bs"].toInt(DEF_GRADIENT),
        .modTime = std::trunc(data["m"].toNumber()),
        .position = {data["x"].toNumber(), data["y"].toNumber()},
        .rotation = data["r"].toNumber(),
        .extraData = data["extraData"].toString(),
        .hasImage = data["_cached"].toBool() || data["im"].toNumber() > IMAGE_STATE_PENDING,
        .resized = resized,
    };
}

Value PanelRecord::toValue() const
{
    // `hasImage` and `resized` are left out, as they describe the reading and not the panel. A
    // missing text is written as null, so that `read` can tell it from an empty one.
    return {
        {"pt", writeText(title)},
        {"pd", writeText(description)},
        {"c", Value::list(chars)},
        {"p", Value::list(props)},
        {"d", Value::list(dialogs)},
        {"w", size.width()},
        {"h", size.height()},
        {"z", zoom},
        {"k", colorID},
        {"bs", gradientID},
        {"m", modTime},
        {"x", position.x()},
        {"y", position.y()},
        {"r", rotation},
        {"fr", 1},
        {"extraData", extraData},
    };
}

Value withCharIDs(Value record, const CharIDMap& ids)
{
    // A single character's entry is told by its type name; a value that is neither this nor has
    // characters under "c" comes back unchanged.
    if (record["typeName"].toString() == u"Char") {
        replaceID(record, ids);
    } else if (record["c"].isList() || record["c"].isObject()) {
        Value::Items chars = readEntries(record["c"]);
        for (Value& entry : chars)
            replaceID(entry, ids);
        record.set("c", Value::list(std::move(chars)));
    }
    return record;
}

} // namespace korvel
