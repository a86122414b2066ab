#pragma once

#include "server/Store.h"

namespace korvel::demo {

/// Who may use the server, and where it is.
struct Site {
    QString username = "demo";
    QString password = "demo";
    /// Ends with a slash.
    QString baseURL;
};

/// One remote call while it is answered. A method changes `work`, a copy, which is kept only if the reply is no
/// failure.
struct Call {
    const Value& request;
    /// The language that the gateway's path names.
    const QString& language;
    const Site& site;
    Store& store;
    Value work = store.work();

    int takeID()
    {
        const int id = work["nextID"].toInt();
        work.set("nextID", id + 1);
        return id;
    }

    /// The comic that the caller is authorised for.
    QString comicKey() const { return request["auth_key"].toString(); }
    Value& comic() { return work.edit("comics").edit(comicKey()); }
};

inline Value failure(const QString& text)
{
    return {{"error", text}};
}

/// The link that opens the app on one of the server's comics.
QString taskLink(const Site& site, const Store& store, const QString& key, const QString& language = "en");

// The remote methods, by the names that the app calls them by.

Value initTabletApp(Call& call);
Value login(Call& call);
Value loadText(Call& call);
Value loadData(Call& call);
Value loadSetting(Call& call);
Value saveOption(Call& call);

/// The comic's own part of the reply to `loadData`.
Value describeComic(Call& call);
Value loadScene(Call& call);
Value savePanel(Call& call);
Value savePanelImage(Call& call, const QByteArray& png);
Value duplicateScene(Call& call);
Value deleteScene(Call& call);
Value saveSceneOrder(Call& call);
Value saveSceneSizes(Call& call);
Value saveComic(Call& call);
Value disableTemplate(Call& call);

Value saveScene(Call& call);
Value saveSnapshot(Call& call);
Value saveCharacters(Call& call);
Value deleteCharacter(Call& call);
Value saveAssetName(Call& call);
Value loadPropsDyn(Call& call);
Value saveUpload(Call& call);
Value reloadPropPhotos(Call& call);

/// Checks the caller, runs the method and keeps what it changed. Nothing for a method that the server lacks.
std::optional<Value> answer(const QString& method, Call call);

// What the methods share

/// The values of a map by id, newest first.
Value newestFirst(const Value& byID);
/// Those members of `value` that `keys` names.
Value pick(const Value& value, std::initializer_list<const char*> keys);

} // namespace korvel::demo
