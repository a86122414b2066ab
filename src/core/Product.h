#pragma once

#include <QString>

namespace korvel {

/// The edition that the task names.
class Product {
public:
    static constexpr QLatin1StringView KEY_VASK{"vask"};
    static constexpr QLatin1StringView KEY_TRINDEL{"trindel"};
    static constexpr QLatin1StringView KEY_MAROQUET{"maroquet"};

    static void SET(const QString& key) { _key = key; }
    static const QString& GET() { return _key; }
    /// The edition's segment of the start URL with its slash; the default edition has none.
    static QString getURL() { return _key == KEY_VASK ? QString() : _key + '/'; }

private:
    static inline QString _key = KEY_VASK;
};

} // namespace korvel
