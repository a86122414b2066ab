/*
 * Answers the calls that the app makes to start up and log in, and those for its texts,
 * catalogues, settings and options. Most of a reply comes from JSON files of the sample content,
 * read anew for each call, and the user's work is then laid over it. `loadData` brings the two
 * together, choosing by batch between the platform's data and a comic with or without its
 * catalogues.
 */
#include "server/Call.h"

#include <QImage>

namespace korvel::demo {

namespace {

constexpr int BATCH_PLATFORM = 1;
constexpr int BATCH_COMIC_ONLY = 3;
/// Drawn at twice the size that it is shown in.
constexpr auto HOW_TO_PICTURE = "how-to.png";

Value platformData(const Call& call)
{
    Value reply = call.store.content("platform.json");
    for (const char* base : {"ssta", "sass", "sstr", "sdyn"})
        reply.set(base, call.site.baseURL + "files/");
    // These take the place of the sample values of the same name, from which the work was first
    // filled.
    return reply.set("opts", call.work["opts"])
        .set("userCharacters", newestFirst(call.work["characters"]))
        .set("userPropSets", newestFirst(call.work["sets"]));
}

Value comicCatalogues(const Call& call)
{
    Value reply = call.store.content("comic.json");
    if (!reply.has("appPrefs"))
        reply.set("appPrefs", Value::object());
    return reply.set("userPropPhotos", newestFirst(call.work["photos"]));
}

} // namespace

Value initTabletApp(Call& call)
{
    Value reply = call.store.content("init.json");
    const QImage picture = QImage::fromData(call.store.file(HOW_TO_PICTURE).value_or(QByteArray()));
    if (!picture.isNull()) {
        // The app is told half the size in pixels: a picture of 600 by 400 is announced as 300 by
        // 200. Without a readable picture the member is not set here.
        reply.set("how_to_image", {{"url", call.site.baseURL + "files/" + HOW_TO_PICTURE},
                                   {"w", picture.width() / 2},
                                   {"h", picture.height() / 2}});
    }
    return reply;
}

Value login(Call& call)
{
    if (call.request["username"] != call.site.username || call.request["password"] != call.site.password)
        return failure("That screen name and password do not match.");
    return {{"link", taskLink(call.site, call.store, SAMPLE_COMIC, call.language)}};
}

Value loadText(Call& call)
{
    // A language without a file gets an empty map, and the app shows its own English.
    const Value texts = call.store.content("text/" + call.language + ".json");
    return {{"tb", texts.isObject() ? texts : Value::object()}};
}

Value loadData(Call& call)
{
    const int batch = call.request["batch"].toInt();
    if (batch == BATCH_PLATFORM)
        return platformData(call);
    // The platform batch is answered above and needs no key; any other batch must name the comic
    // of this call.
    if (call.request["key"] != call.comicKey())
        return failure("That is not your comic.");

    Value reply = batch == BATCH_COMIC_ONLY ? Value::object() : comicCatalogues(call);
    const Value comic = describeComic(call);
    // The comic is laid over the catalogues, so its own value wins where both have a member of the
    // same name.
    for (const auto& [key, value] : comic.members())
        reply.set(key, value);
    return reply.set("batch", batch);
}

Value loadSetting(Call& call)
{
    const Value& request = call.request;
    const Value byCount = call.store.content(
        QString("settings/%1.%2.json").arg(request["setting"].toString(), request["scene"].toString()));
    // The file is chosen by setting and scene, and the entry in it by the number of characters:
    // "park", "a" and 2 read entry 2 of "settings/park.a.json".
    const Value& reply = byCount[request["numChars"].toInt()];
    return reply.isObject() ? reply : failure("There is no such setting.");
}

Value saveOption(Call& call)
{
    // The number replaces all the option bits at once, so the app must send the full set.
    call.work.set("opts", call.request["value"].toNumber());
    return Value::object();
}

} // namespace korvel::demo
