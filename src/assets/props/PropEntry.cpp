/*
 * Converts a prop between the short keyed record in which panels and sets save it and typed
 * fields. Reading turns degrees into radians and percent into a fraction, and fills in defaults
 * for missing keys. Writing goes the other way and rounds off what the conversion added.
 */
#include "assets/props/PropEntry.h"

#include "utils/Utils.h"

#include <QtMath>

namespace korvel {

namespace {

// The position is the slot number, so "c" is slot 0 and "c3" is slot 2. Reading and writing both
// rely on this order.
constexpr const char* COLOR_KEYS[Asset::NUM_COLORS] = {"c", "c2", "c3", "c4", "c5"};
constexpr double PERCENT = 100;

// Keeps the sign alone: -0.5 gives -1, while 0 gives 1, so a flip can never squash a prop to
// nothing.
int flipOf(const Value& value)
{
    return value.toNumber() < 0 ? -1 : 1;
}

/// Takes off what a change of units has added, so that 57 is not saved as 56.99999999999999.
double tidy(double number)
{
    // Ten decimal places survive: 56.99999999999999 is scaled up, rounded to 570000000000 and
    // divided back to 57.
    constexpr double PRECISION = 1e10;
    return std::round(number * PRECISION) / PRECISION;
}

} // namespace

PropEntry PropEntry::read(const Value& entry)
{
    // The scale drops its sign, because mirroring is held by the two flips. Without "sz" it is 1,
    // and without "a" the opacity is 100 percent, stored as 1.
    return {
        .id = entry["id"].toInt(),
        .propType = entry["s"].toInt(),
        .position = {entry["x"].toNumber(), entry["y"].toNumber()},
        .z = entry["z"].toInt(),
        .rotation = qDegreesToRadians(entry["r"].toNumber()),
        .scale = std::abs(entry["sz"].toNumber(1)),
        .flipX = flipOf(entry["sx"]),
        .flipY = flipOf(entry["sy"]),
        .colors = readColors(entry),
        .silhouette = entry["sh"].toInt() == 1,
        .opacity = entry["a"].toNumber(PERCENT) / PERCENT,
        .extraData = entry["ex"].toBool() ? Utils::decode(entry["ex"].toString()) : Value(),
    };
}

Asset::Colors PropEntry::readColors(const Value& record)
{
    Asset::Colors colors;
    std::ranges::transform(COLOR_KEYS, colors.begin(), [&](const char* key) { return record[key].toInt(); });
    return colors;
}

bool PropEntry::operator==(const PropEntry& other) const
{
    // Not QPointF's own comparison, which takes points a hair apart for the same.
    return id == other.id && propType == other.propType && position.x() == other.position.x() &&
           position.y() == other.position.y() && z == other.z && rotation == other.rotation && scale == other.scale &&
           flipX == other.flipX && flipY == other.flipY && colors == other.colors && silhouette == other.silhouette &&
           opacity == other.opacity && extraData == other.extraData;
}

Value PropEntry::toValue() const
{
    Value entry{
        {"id", id},    {"x", position.x()}, {"y", position.y()}, {"z", z}, {"r", tidy(qRadiansToDegrees(rotation))},
        {"sz", scale}, {"sx", flipX},       {"sy", flipY}};
    for (int slot = 0; slot < Asset::NUM_COLORS; ++slot)
        entry.set(COLOR_KEYS[slot], colors[slot]);
    entry.set("sh", silhouette ? 1 : 0);
    entry.set("a", tidy(opacity * PERCENT));
    entry.set("s", propType);
    entry.set("ex", Utils::encode(extraData));
    return entry;
}

} // namespace korvel
