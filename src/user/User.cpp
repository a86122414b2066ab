/*
 * Keeps the user's option bits and preferences as the server sent them, and fills in defaults that
 * depend on the device. Each setter replaces its whole set, and saveOpt() sends changes back.
 */
#include "user/User.h"

#include "core/Shell.h"
#include "io/Net.h"
#include "lang/L.h"
#include "ui/Popup.h"
#include "utils/Utils.h"

#include <limits>

namespace korvel {

namespace {

constexpr struct {
    QLatin1StringView key;
    int onSmallScreen, onOldDevice, otherwise;
} DEFAULTS[] = {
    {User::PREF_RESOLUTION, 0, 0, 1},           {User::PREF_REDRAW, 3000, 1500, 500},
    {User::PREF_POOL_EXPIRY, 3600, 3600, 3600}, {User::PREF_POOL_CHARS, 4, 100, 100},
    {User::PREF_POOL_DIALOGS, 4, 10, 10},       {User::PREF_POOL_PROPS, 25, 100, 100},
    {User::PREF_MAX_SIZE, 512, 1024, 2048},
};

int defaultOf(QLatin1StringView key)
{
    for (const auto& row : DEFAULTS) {
        if (row.key != key)
            continue;
        // The small screen is tested first, so an old device with a small screen redraws at 3000,
        // not 1500. A key without a row gives 0.
        if (shell().isSmallScreen())
            return row.onSmallScreen;
        return Utils::isOldDevice() ? row.onOldDevice : row.otherwise;
    }
    return 0;
}

quint32 maskOf(int bit)
{
    // Bit 6 gives 64. A bit outside 0 to 31 gives an empty mask, since shifting that far is
    // undefined; such an option reads as off and saving it changes nothing.
    return bit >= 0 && bit < std::numeric_limits<quint32>::digits ? 1U << bit : 0;
}

} // namespace

void User::setPlatformData(const Value& platformData)
{
    _options = static_cast<quint32>(platformData["opts"].toInt());
}

void User::setData(const Value& comicData)
{
    _preferences = comicData["appPrefs"];
}

bool User::getOpt(int bit) const
{
    return (_options & maskOf(bit)) != 0;
}

void User::saveOpt(int bit, const QStringList& tickedValues)
{
    const quint32 wanted =
        tickedValues.contains(QString::number(bit)) ? _options | maskOf(bit) : _options & ~maskOf(bit);
    // The request carries the whole set of bits, not just the changed one: ticking bit 6 on a set
    // of 5 sends 69.
    if (std::exchange(_options, wanted) != wanted)
        Net::remote("saveOption", {{"key", "editor"}, {"value", wanted}});
}

int User::getPref(QLatin1StringView key) const
{
    if (_preferences.isNull())
        return 0;
    const Value& value = _preferences[key];
    if (value.isNull())
        return defaultOf(key);
    // Read as unsigned and then capped, so a stored -1 becomes 2147483647 instead of a negative
    // result.
    return static_cast<int>(std::min<quint32>(static_cast<quint32>(value.toInt()), std::numeric_limits<int>::max()));
}

void User::promptAppUpgrade()
{
    Popup::show({.text = L::text("app-upgrade-app")});
}

} // namespace korvel
