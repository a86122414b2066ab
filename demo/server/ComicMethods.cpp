/*
 * Answers the calls that read and change a comic: its scenes, their records, pictures, order and
 * sizes, and its title. Changes go into the comic of the call's own working tree, reached through
 * `call.comic()`, while pictures go straight to the store, which knows only the scenes of its
 * committed work. A null scene key makes `loadScene` and `savePanel` append a new panel instead of
 * looking one up.
 */
#include "server/Call.h"

#include <QDateTime>

namespace korvel::demo {

namespace {

constexpr int PANEL_WIDTH = 295;
constexpr int PANEL_HEIGHT = 300;
constexpr int IMAGE_RENDERED = 2;

Value noSuchPanel()
{
    return failure("There is no such panel.");
}

/// The scene that the call names, or null.
Value* namedScene(Call& call, const Value& key)
{
    // The pointer leads into the comic's tree, so writing through it changes the comic. Use it
    // before the list of scenes is set anew.
    const auto index = findScene(call.comic(), key);
    return index ? &call.comic().edit("scenes").edit(*index) : nullptr;
}

Value& insertScene(Call& call, qsizetype index, const Value& record)
{
    // The list is copied, changed and set again as a whole. The reference returned is taken from
    // the comic afterwards, since `scenes` has been moved from. The index may equal the size of
    // the list, which puts the scene last.
    Value::Items scenes = call.comic()["scenes"].items();
    const QString key = "s" + QString::number(call.takeID());
    scenes.insert(scenes.begin() + index, Value{{"key", key}, {"v", 0}, {"isNew", 1}, {"record", record}});
    return call.comic().set("scenes", Value::list(std::move(scenes))).edit("scenes").edit(index);
}

Value& appendScene(Call& call, int width)
{
    // A width of 0 or less gives the default: an `nw` of 0 makes a panel 295 wide and an `nw` of
    // 400 one 400 wide, both 300 high.
    return insertScene(call, call.comic()["scenes"].size(),
                       {{"w", width > 0 ? width : PANEL_WIDTH}, {"h", PANEL_HEIGHT}});
}

Value panelRecord(const Value& request)
{
    // Only these fields get into a stored record; the rest of the request, such as the scene key,
    // is left behind.
    return pick(request, {"pt", "pd", "c", "p", "d", "w", "h", "z", "k", "bs", "x", "y", "r", "fr", "extraData"});
}

Value describeScene(const Value& scene)
{
    return pick(scene["record"], {"w", "h", "pt", "pd"})
        .set("key", scene["key"])
        .set("v", scene["v"].toInt())
        .set("isNew", scene["isNew"].toInt());
}

} // namespace

Value describeComic(Call& call)
{
    const Value comic = call.comic();
    Value reply{{"title", comic["title"]}, {"format", 1},     {"defWidth", PANEL_WIDTH}, {"defHeight", PANEL_HEIGHT},
                {"minWidth", 174},         {"maxWidth", 900}, {"maxPanels", 60},         {"scenes", Value::list()}};
    // These are set after the defaults above, so a comic's `extra` can replace one of them, such
    // as `maxPanels`.
    for (const auto& [key, value] : comic["extra"].members())
        reply.set(key, value);
    for (const Value& scene : comic["scenes"].items())
        reply.edit("scenes").append(describeScene(scene));
    return reply;
}

Value loadScene(Call& call)
{
    const Value& key = call.request["scene"];
    const Value* scene = key.isNull() ? &appendScene(call, call.request["nw"].toInt()) : namedScene(call, key);
    if (!scene)
        return noSuchPanel();
    const bool hasImage = call.store.panelImage(call.comicKey(), key.toString()).has_value();
    return Value((*scene)["record"]).set("scene", (*scene)["key"]).set("im", hasImage ? IMAGE_RENDERED : 0);
}

Value savePanel(Call& call)
{
    const Value& key = call.request["scene"];
    Value* scene = key.isNull() ? &appendScene(call, 0) : namedScene(call, key);
    if (!scene)
        return noSuchPanel();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const int version = (*scene)["v"].toInt() + 1;
    // The record is replaced, not merged: nothing of the old one is carried over. A scene is made
    // with version 0, so its first save gives it version 1 and also ends its being new.
    scene->set("record", panelRecord(call.request).set("m", now)).set("v", version).remove("isNew");
    return pick(call.request, {"w", "h"}).set("scene", (*scene)["key"]).set("v", version).set("sm", now);
}

Value savePanelImage(Call& call, const QByteArray& png)
{
    const bool kept = call.store.putPanelImage(call.comicKey(), call.request["scene"].toString(), png);
    return kept ? Value::object() : noSuchPanel();
}

Value duplicateScene(Call& call)
{
    const auto index = findScene(call.comic(), call.request["scene"]);
    if (!index)
        return noSuchPanel();
    // The copy stands right after its original, at 3 for a scene at 2. Its record comes from the
    // request and not from the stored scene.
    const Value key = insertScene(call, *index + 1, panelRecord(call.request))["key"];

    // The app sends no picture of the copy, and the store takes one only for a panel that it knows.
    const auto image = call.store.panelImage(call.comicKey(), call.request["scene"].toString());
    if (image && call.store.commit(call.work))
        call.store.putPanelImage(call.comicKey(), key.toString(), *image);
    return {{"newSceneKey", key}, {"version", 1}};
}

Value deleteScene(Call& call)
{
    const auto index = findScene(call.comic(), call.request["scene"]);
    if (!index)
        return noSuchPanel();
    // The picture's file is not removed, but the store stops giving it out once the scene is gone
    // from the committed work.
    Value::Items scenes = call.comic()["scenes"].items();
    scenes.erase(scenes.begin() + *index);
    call.comic().set("scenes", Value::list(std::move(scenes)));
    return Value::object();
}

Value saveSceneOrder(Call& call)
{
    const Value::Items& keys = call.request["keys"].items();
    Value::Items scenes = call.comic()["scenes"].items();
    // A scene is ranked by where its key stands in `keys`. A key that is not listed ranks as the
    // end, so such scenes come last and, as the sort is stable, keep their order: scenes a, b, c
    // with the keys c, a become c, a, b.
    std::ranges::stable_sort(scenes, {}, [&](const Value& scene) { return std::ranges::find(keys, scene["key"]); });
    call.comic().set("scenes", Value::list(std::move(scenes)));
    return Value::object();
}

Value saveSceneSizes(Call& call)
{
    for (const Value& size : call.request["panels"].items()) {
        Value* scene = namedScene(call, size["key"]);
        if (!scene)
            return noSuchPanel();
        scene->edit("record").set("w", size["w"].toInt()).set("h", size["h"].toInt());
    }
    return pick(call.request, {"panels"});
}

Value saveComic(Call& call)
{
    call.comic().set("title", call.request["title"].toString());
    return Value::object();
}

Value disableTemplate(Call& call)
{
    call.comic().edit("extra").remove("setting");
    return Value::object();
}

} // namespace korvel::demo
