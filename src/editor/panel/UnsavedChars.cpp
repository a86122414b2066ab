/*
 * Gathers the panel's unsaved characters into one request and, when the reply comes, puts the new
 * ids wherever the old ones are held. Ids link the two ends: gather() sends each one once, with
 * its data and a snapshot, and confirm() turns the reply into a map from old ids to new. That one
 * map is then applied to the history, the clipboard, the template and the panel, so that they keep
 * agreeing.
 */
#include "editor/panel/UnsavedChars.h"

#include "assets/characters/Char.h"
#include "editor/Editor.h"
#include "editor/panel/History.h"
#include "editor/surface/PanelLayers.h"
#include "editor/template/Template.h"
#include "io/Clipboard.h"
#include "utils/Utils.h"

#include <algorithm>

namespace korvel::UnsavedChars {
namespace {

CharIDMap updateRegistry(const Value& saved)
{
    CharIDMap ids;
    for (const Value& item : saved.items()) {
        const int oldID = item["oldID"].toInt();
        const int id = item["id"].toInt();
        // An entry with no old id, or without a positive new one, is skipped, and its character
        // keeps the id it has.
        if (oldID == 0 || id <= 0)
            continue;
        // The map holds real renames only: 7 to 7 stays out, -3 to 12 goes in.
        if (oldID != id)
            ids[oldID] = id;
        Char::updateID(oldID, id);
        Char::updateVersion(id, item["v"].toInt());
    }
    return ids;
}

} // namespace

std::optional<Value> gather(const Editor& editor)
{
    std::vector<int> ids;
    Value snapshots = Value::object();
    for (const auto& character : editor.layers().chars()) {
        const QString key = QString::number(character->id());
        // Characters that share an id are sent once, with the snapshot of the first unsaved one.
        if (character->isUnsaved() && !snapshots.has(key)) {
            ids.push_back(character->id());
            snapshots.set(key, character->getSnapshot());
        }
    }
    if (ids.empty())
        return std::nullopt;

    Utils::unique(ids);
    Value genomes = Value::list();
    for (const int id : ids)
        genomes.append(Char::getData(id));
    return Value{{"chars", Utils::encodeJSON(genomes)}, {"snapshots", Utils::encodeJSON(snapshots)}};
}

bool confirm(Editor& editor, const Value& reply)
{
    const CharIDMap ids = updateRegistry(reply["chars"]);
    editor.history().replaceCharIDs(ids);
    Clipboard::copy(withCharIDs(Clipboard::paste(), ids));
    Template::replaceCharIDs(ids);

    bool isRenamed = false;
    for (const auto& character : editor.layers().chars()) {
        if (const auto found = ids.find(character->id()); found != ids.end()) {
            character->setID(found->second);
            character->setSaved();
            isRenamed = true;
        }
    }
    if (isRenamed)
        editor.onChange();
    return std::ranges::all_of(editor.layers().chars(), &Char::hasID);
}

} // namespace korvel::UnsavedChars
