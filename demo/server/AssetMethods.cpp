/*
 * Answers the calls that save, rename, delete and find prop sets, characters and photos. Records
 * are changed in the call's working copy, which answer() keeps only if the reply is no failure,
 * while pictures go to the store directly. New assets of all three kinds draw their ids from the
 * same counter. A prop set and its picture arrive in two calls, the record first, whereas
 * characters and photos bring their pictures along.
 */
#include "runtime/data/ImageCodec.h"
#include "runtime/data/Json.h"
#include "runtime/data/Zlib.h"
#include "server/Call.h"

#include <QDateTime>

namespace korvel::demo {

namespace {

constexpr QSize PHOTO_THUMBNAIL{200, 200};

/// The PNG file in an image text, if it holds one.
std::optional<QByteArray> uploadedPng(const Value& text)
{
    // The text is base64 around zlib data around the PNG file. Decoding the image serves only as a
    // check; the bytes are handed on as they came.
    const auto png = Zlib::uncompress(QByteArray::fromBase64(text.toString().toLatin1()));
    return png && ImageCodec::decode(*png) ? png : std::nullopt;
}

QString thumbnailPath(const char* kind, int id, int version)
{
    // For example, kind "propset", id 12 and version 3 give propset/_12_v3_.png.
    return QString("%1/_%2_v%3_.png").arg(kind).arg(id).arg(version);
}

Value parsed(const Value& text)
{
    // Text that is not JSON becomes an empty value instead of an error.
    return Json::decode(text.toString().toUtf8()).value_or(Value());
}

Value savePropSet(Call& call)
{
    // Each save makes a new set, so an earlier one is never overwritten and the version can be
    // fixed at 1.
    const int id = call.takeID();
    // Only these members are stored, which keeps the caller's login data out of the record.
    Value set = pick(call.request, {"n", "k", "bs", "b", "p", "d", "w", "h", "c"});
    set.set("id", id).set("scene", "set" + QString::number(id)).set("v", 1);
    call.work.edit("sets").set(id, set);
    return pick(set, {"id", "scene", "v"});
}

Value savePropSetImage(Call& call, const QByteArray& png)
{
    const int id = call.request["propset"].toInt();
    const Value& set = call.work["sets"][id];
    // The set is checked first, so no file is written for an unknown id. The version comes from
    // the record, so the name agrees with what the app was told.
    const bool kept = set.isObject() && call.store.putFile(thumbnailPath("propset", id, set["v"].toInt()), png);
    return kept ? Value::object() : failure("There is no such prop set.");
}

template <typename Test>
Value filtered(const Value& records, Test test)
{
    Value::Items kept;
    std::ranges::copy_if(records.items(), std::back_inserter(kept), test);
    return Value::list(std::move(kept));
}

} // namespace

Value saveScene(Call& call)
{
    // Only a panel comes with the comic's identity.
    return call.request.has("key") ? savePanel(call) : savePropSet(call);
}

Value saveSnapshot(Call& call)
{
    const auto png = uploadedPng(call.request["data"]);
    if (!png)
        return failure("That is not a picture.");
    return call.request.has("propset") ? savePropSetImage(call, *png) : savePanelImage(call, *png);
}

Value saveCharacters(Call& call)
{
    const Value genomes = parsed(call.request["chars"]);
    const Value snapshots = parsed(call.request["snapshots"]);
    Value saved = Value::list();
    for (Value genome : genomes.items()) {
        const int oldID = genome["id"].toInt();
        const Value before = call.work["characters"][oldID];
        // A character that the user already has keeps its id and goes up a version, say from 3 to
        // 4. Any other gets a fresh id and starts at version 1.
        const int id = before.isObject() ? oldID : call.takeID();
        const int version = before["v"].toInt() + 1;
        // The pictures are listed under the ids that the app sent, not under those given here.
        const auto head = uploadedPng(snapshots[oldID]);
        // One missing picture fails the whole call, and with it the records of the characters
        // before it.
        if (!head || !call.store.putFile(thumbnailPath("character", id, version), *head))
            return failure("A character came without its picture.");

        genome.set("id", id).set("v", version).set("hd", 0).set("img", 1).set("m", QDateTime::currentSecsSinceEpoch());
        genome.remove("u");
        call.work.edit("characters").set(id, genome);
        saved.append({{"oldID", oldID}, {"id", id}, {"v", version}});
    }
    return {{"chars", saved}};
}

Value deleteCharacter(Call& call)
{
    const QString id = call.request["id"].toString();
    if (!call.work["characters"][id].isObject())
        return failure("That is not yours to delete.");
    call.work.edit("characters").remove(id);
    return Value::object();
}

Value saveAssetName(Call& call)
{
    const QString type = call.request["t"].toString();
    // Any type that is neither a photo nor a character counts as a set; the check below then
    // decides whether there is one with that id.
    const char* catalogue = type == "Photo" ? "photos" : type.startsWith("Char") ? "characters" : "sets";
    const int id = call.request["id"].toInt();
    if (!call.work[catalogue][id].isObject())
        return failure("That is not yours to rename.");
    call.work.edit(catalogue).edit(id).set("n", call.request["n"].toString());
    return Value::object();
}

Value loadPropsDyn(Call& call)
{
    const Value& request = call.request;
    if (const Value& own = call.work["sets"][request["id"].toInt()]; own.isObject())
        return {{"userPropSets", Value::list({own})}};

    // An id, if given, decides alone. Otherwise type 1 asks for sets with a positive "k" and any
    // other type for the rest, and the name must contain the text in either case of letters.
    const auto isWanted = [&](const Value& set) {
        if (request.has("id"))
            return set["id"].toInt() == request["id"].toInt();
        return (set["k"].toInt() > 0) == (request["type"].toInt() == 1) &&
               set["n"].toString().contains(request["text"].toString(), Qt::CaseInsensitive);
    };
    return {{"communityPropSets", filtered(call.store.content("comic.json")["communityPropSets"], isWanted)}};
}

Value saveUpload(Call& call)
{
    const auto png = uploadedPng(call.request["data"]);
    if (!png)
        return failure("That is not a picture.");
    const QImage image = QImage::fromData(*png);
    // Fits the photo into the square and keeps its shape: 400 by 300 becomes 200 by 150. A small
    // photo is enlarged, so 50 by 100 becomes 100 by 200.
    const QImage thumbnail = image.scaled(PHOTO_THUMBNAIL, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int id = call.takeID();
    // Both files are written before the record is made, so that no record lacks its pictures.
    if (!call.store.putFile(QString("photo/%1.png").arg(id), *png) ||
        !call.store.putFile(QString("photo/_%1.png").arg(id), ImageCodec::encodePng(thumbnail)))
        return failure("The photo could not be kept.");
    call.work.edit("photos").set(id, {{"id", id}, {"n", "My photo"}, {"w", image.width()}, {"h", image.height()}});
    return {{"id", id}};
}

Value reloadPropPhotos(Call& call)
{
    return {{"userPropPhotos", newestFirst(call.work["photos"])}};
}

} // namespace korvel::demo
