#include "io/Cookie.h"

#include "io/LocalFile.h"

namespace korvel {

namespace {

constexpr QChar MARKER_PREFIX = u'_';

std::optional<Value> loaded;

LocalFile file()
{
    return LocalFile("cache-settings.json");
}

Value& settings()
{
    if (!loaded) {
        const Value stored = file().getProtectedObject();
        loaded = stored.isObject() ? stored : Value::object();
        // Anyone who can write the file could have put a task there, with a server and a user of their choosing.
        if (!file().isProtected())
            loaded->remove(Cookie::TASK);
    }
    return *loaded;
}

} // namespace

Value Cookie::GET(const QString& key)
{
    return settings()[key];
}

bool Cookie::exists(const QString& key)
{
    return !GET(key).isNull();
}

void Cookie::SET(const QString& key, const Value& value, bool isPermanent)
{
    settings().set(key, value);
    if (isPermanent)
        settings().set(MARKER_PREFIX + key, true);
    file().putProtectedObject(settings());
}

void Cookie::dispose()
{
    Value permanent = Value::object();
    for (const auto& [key, value] : settings().members()) {
        if (key.startsWith(MARKER_PREFIX) || settings()[MARKER_PREFIX + key] == true)
            permanent.set(key, value);
    }
    loaded = permanent;
    // Reading the file back after a failed write would bring the dropped task to life again.
    if (file().putProtectedObject(permanent))
        forget();
}

Value Cookie::dump()
{
    return {{"data", settings()}};
}

void Cookie::forget()
{
    loaded.reset();
}

} // namespace korvel
