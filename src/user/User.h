#pragma once

#include "core/Singleton.h"
#include "runtime/data/Value.h"

#include <QStringList>

namespace korvel {

/// What the server says about the signed-in user that changes how the app behaves: options and preferences.
class User : public Singleton<User> {
public:
    /// The option bit that shows all of the editor's buttons.
    static constexpr int OPT_MORE = 6;

    static constexpr QLatin1StringView PREF_RESOLUTION{"res"};
    static constexpr QLatin1StringView PREF_REDRAW{"redraw"};
    static constexpr QLatin1StringView PREF_POOL_EXPIRY{"pool-exp"};
    static constexpr QLatin1StringView PREF_POOL_CHARS{"pool-c"};
    static constexpr QLatin1StringView PREF_POOL_DIALOGS{"pool-d"};
    static constexpr QLatin1StringView PREF_POOL_PROPS{"pool-p"};
    static constexpr QLatin1StringView PREF_MAX_SIZE{"max-size"};
    static constexpr QLatin1StringView PREF_SHOW_NAMES{"names"};
    static constexpr QLatin1StringView PREF_GHOST_STYLE{"ghost"};
    static constexpr QLatin1StringView PREF_HIGHLIGHT_TYPE{"highlight"};

    /// The current task came from the browser, not from the app's own login.
    static bool fromBrowser() { return _fromBrowser; }
    static void setFromBrowser(bool fromBrowser) { _fromBrowser = fromBrowser; }

    /// Takes the options.
    void setPlatformData(const Value& platformData);
    /// Takes the preferences.
    void setData(const Value& comicData);

    bool getOpt(int bit) const;
    /// Sets the bit exactly when its number is among the ticked values, and tells the server of a change.
    void saveOpt(int bit, const QStringList& tickedValues);
    /// Never negative. Every key is 0 until the preferences have arrived; only then do the device's defaults apply.
    int getPref(QLatin1StringView key) const;

    bool isLoggedIn() const { return _isLoggedIn; }
    void setLoggedIn(bool isLoggedIn = true) { _isLoggedIn = isLoggedIn; }

    /// Tells the user that a feature needs a newer app.
    static void promptAppUpgrade();

private:
    friend class Singleton<User>;
    User() = default;

    static inline bool _fromBrowser = false;

    quint32 _options = 0;
    Value _preferences;
    bool _isLoggedIn = false;
};

} // namespace korvel
