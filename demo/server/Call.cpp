/*
 * Finds the method that a remote call names, checks the caller and runs it. Methods work on a copy
 * of the stored data, which is committed only after a reply without an error, so a failed call
 * leaves the records as they were. The helpers at the end build links and shape replies for the
 * methods.
 */
#include "server/Call.h"

namespace korvel::demo {

namespace {

Value acknowledge(Call&)
{
    return Value::object();
}

// Names are compared exactly. An entry needs a login unless it says otherwise, so a new method is
// closed by default.
constexpr struct Method {
    const char* name;
    Value (*run)(Call&);
    /// May be called before the app has a task.
    bool isPublic = false;
} METHODS[] = {
    {"initTabletApp", initTabletApp, true},
    {"login", login, true},
    {"loadText", loadText, true},
    {"logAppError", acknowledge, true},
    {"sendDebugData", acknowledge, true},
    {"onMessage", acknowledge},
    {"loadData", loadData},
    {"loadSetting", loadSetting},
    {"saveOption", saveOption},
    {"loadScene", loadScene},
    {"saveScene", saveScene},
    {"saveSnapshot", saveSnapshot},
    {"duplicateScene", duplicateScene},
    {"deleteScene", deleteScene},
    {"saveSceneOrder", saveSceneOrder},
    {"saveSceneSizes", saveSceneSizes},
    {"saveComic", saveComic},
    {"disableTemplate", disableTemplate},
    {"saveCharacters", saveCharacters},
    {"deleteCharacter", deleteCharacter},
    {"saveAssetName", saveAssetName},
    {"loadPropsDyn", loadPropsDyn},
    {"saveUpload", saveUpload},
    {"reloadPropPhotos", reloadPropPhotos},
};

bool isAuthorised(const Call& call)
{
    const Value& request = call.request;
    // Where the request has an "f", its key must be that of the comic it is authorised for.
    const bool namesAnotherComic = request.has("f") && request["key"] != request["auth_key"];
    return request["auth_username"] == call.site.username && request["auth_code"] == call.work["authCode"] &&
           call.work["comics"].has(call.comicKey()) && !namesAnotherComic;
}

} // namespace

std::optional<Value> answer(const QString& method, Call call)
{
    const auto* found = std::ranges::find_if(METHODS, [&](const Method& it) { return method == it.name; });
    // An unknown method gives no reply at all, unlike a refused one, so that the caller can tell
    // them apart.
    if (found == std::end(METHODS))
        return std::nullopt;
    if (!found->isPublic && !isAuthorised(call))
        return failure("You are not logged in.");

    Value reply = found->run(call);
    if (reply.has("error"))
        return reply;
    // Calls that only read leave the copy equal to the stored data and cause no write.
    if (call.work != call.store.work() && !call.store.commit(call.work))
        return failure("The server could not write to its data folder.");
    return reply.set("responseComplete", true);
}

// The values go in with a single call of arg(), because a name such as "a@b" is encoded as
// "a%40b", and a second call would take the "%40" for a place marker.
QString taskLink(const Site& site, const Store& store, const QString& key, const QString& language)
{
    // The base URL lies outside every trusted domain, so the app uses its default host. It leaves the port out, so that
    // the link stays the same from one start to the next and the app resumes unsaved work.
    return QString("korvel://demo/%1/vask/%2/%3?u=%4&a=%5&p=demo&b=https://localhost/&r=comic/%3")
        .arg(language, key == CHARACTER_TASK ? "edit-character" : "edit-comic", key,
             QString::fromLatin1(site.username.toUtf8().toPercentEncoding()), store.work()["authCode"].toString());
}

Value newestFirst(const Value& byID)
{
    Value::Items records;
    for (const auto& [id, record] : byID.members())
        records.push_back(record);
    // Relies on the map listing its members from oldest to newest, as the records themselves are
    // not compared.
    std::ranges::reverse(records);
    return Value::list(std::move(records));
}

Value pick(const Value& value, std::initializer_list<const char*> keys)
{
    // Starts as an object, so that the result is one even if none of the keys is found.
    Value picked = Value::object();
    for (const char* key : keys) {
        if (value.has(key))
            picked.set(key, value[key]);
    }
    return picked;
}

} // namespace korvel::demo
