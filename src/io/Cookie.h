#pragma once

#include "runtime/data/Value.h"

namespace korvel {

/// The settings store: a few values in one encrypted file, written through at once. A key belongs to the current task
/// unless it has been stored as permanent.
class Cookie {
public:
    static constexpr QLatin1StringView TASK{"task"};
    static constexpr QLatin1StringView DEF_LANG{"def-lang"};
    static constexpr QLatin1StringView RECENT_HASH{"recent-hash"};
    static constexpr QLatin1StringView FROM_BROWSER{"from-browser"};

    /// Missing when the key is not stored.
    static Value GET(const QString& key);
    static bool exists(const QString& key);
    /// A key that has once been permanent stays so.
    static void SET(const QString& key, const Value& value, bool isPermanent = false);
    /// Drops every key that is not permanent.
    static void dispose();
    /// {data: every key, with the permanence markers}.
    static Value dump();
    /// Drops the copy in memory without writing it, after the cache folder has been deleted.
    static void forget();
};

} // namespace korvel
