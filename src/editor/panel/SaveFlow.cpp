/*
 * Runs a save as a chain of server calls, in which each reply starts the next step: characters,
 * record, snapshot, and for a duplicate two calls more. `_goal` is set for as long as the chain
 * runs and decides what follows the snapshot. The calls go through `call`, which sends a failed
 * reply to `fail`. The chain ends either in `doCloseNoSave`, which reports completion, or in
 * `halt`, which leaves the panel open and is followed by `stopped`.
 */
#include "editor/panel/SaveFlow.h"

#include "assets/characters/Char.h"
#include "assets/props/PropBase.h"
#include "comics/Comic.h"
#include "comics/ComicScroller.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/SnapShot.h"
#include "editor/menu/Menu.h"
#include "editor/panel/OpenPanel.h"
#include "editor/panel/UnsavedChars.h"
#include "editor/selection/Selection.h"
#include "editor/surface/PanelLayers.h"
#include "io/Net.h"
#include "lang/L.h"
#include "ui/Popup.h"
#include "utils/Utils.h"

#include <algorithm>

namespace korvel {
namespace {

void putSelectionAway()
{
    Selection& selection = Selection::getInstance();
    if (!selection.getActive())
        return;
    if (shell().isCharCreate()) {
        Menu::getInstance().setMode(Globals::MODE_CHAR_LOOKS);
        selection.selectPart({});
    }
    selection.setActive(nullptr);
}

/// A photo or a set that the server has yet to give an id.
bool isAwaitingID(const AssetPtr& asset)
{
    const auto* prop = dynamic_cast<const PropBase*>(asset.get());
    return prop && prop->getPropType() != PropBase::TYPE_PROP && prop->id() == 0;
}

} // namespace

void SaveFlow::askToClose()
{
    if (!_editor.isDirty()) {
        doCloseNoSave();
        return;
    }
    const PopupOptions question{.type = PopupType::Confirm,
                                .text = L::text(shell().isCharCreate() ? "discard" : "close-scene"),
                                .okayIcon = "icon-close",
                                .okayTheme = "korvel-button-icon-red"};
    Popup::ask(&_editor.panel(), question, [this](const PopupAnswer& answer) {
        if (answer.isYes())
            doCloseNoSave();
    });
}

void SaveFlow::askToDuplicate()
{
    const PopupOptions question{.type = PopupType::Confirm, .text = L::text("confirm-panel-dupl")};
    Popup::ask(&_editor.panel(), question, [this](const PopupAnswer& answer) {
        if (answer.isYes())
            start(Goal::Duplicate);
    });
}

// Also the end of a successful save. The goal is cleared first, so that whoever hears `completed`
// finds no save running.
void SaveFlow::doCloseNoSave()
{
    reset();
    shell().showSpinner();
    _editor.completed.dispatch();
}

void SaveFlow::start(Goal goal)
{
    putSelectionAway();
    _goal = goal;
    // Without characters to send there is no call, and the record goes next. Otherwise it waits
    // for the reply, from which the characters are confirmed.
    if (const auto parameters = UnsavedChars::gather(_editor))
        call("saveCharacters", *parameters, [this](const Value& reply) { onSaveChars(reply); });
    else
        saveScene();
}

void SaveFlow::onSaveChars(const Value& reply)
{
    if (UnsavedChars::confirm(_editor, reply))
        saveScene();
    else
        fail();
}

void SaveFlow::saveScene()
{
    // A panel without changes skips the record and the snapshot, but its goal is still carried
    // out: it is duplicated or closed.
    if (!_editor.isDirty()) {
        onSaved();
        return;
    }
    // The panel cannot be saved yet, which is no failure, so it stops without an error message.
    if (std::ranges::any_of(_editor.layers().allAssets(), isAwaitingID)) {
        stop();
        return;
    }

    // Does the drawing that may still be waiting for a pause, before the record is gathered and,
    // later, the snapshot taken.
    _editor.onTimeout();
    Value record = payload();
    if (const AssetPtr character = _editor.panel().getCharacter(); character && shell().isCharCreate())
        record.set("v", Char::getVersion(character->id()));
    // The server has always been sent the very object that the cache keeps, mark and all.
    if (!Comic::getInstance().getPanelKey().isEmpty())
        record.set("_cached", true);
    // The reply handler holds the record that was sent, so the cache gets exactly that and not
    // what the editor holds by then.
    call("saveScene", record, [this, record](const Value& reply) { onSave(record, reply); });
}

void SaveFlow::onSave(const Value& record, const Value& reply)
{
    Comic& comic = Comic::getInstance();
    comic.setPanelCache(comic.getPanelKey(), record);
    // The server's time goes to the open panel and the cached record alike; without one, both keep
    // the time they had.
    if (const Value& time = reply["sm"]; !time.isNull()) {
        _editor.panel().setModTime(time.toNumber());
        comic.updatePanelCache(comic.getPanelKey(), {{"m", time}});
    }
    comic.updatePanel(reply);
    call("saveSnapshot", SnapShot::upload(comic.getIDData(), SnapShot::ofPanel(_editor)),
         [this](const Value&) { onSaved(); });
}

void SaveFlow::onSaved()
{
    // The payload is gathered anew, so it carries the save time that the last reply brought.
    if (_goal == Goal::Duplicate)
        call("duplicateScene", payload(), [this](const Value& reply) { onDuplicatePanel(reply); });
    else
        doCloseNoSave();
}

void SaveFlow::onDuplicatePanel(const Value& reply)
{
    // A reply can pass as no failure and still lack the key, without which the copy could not be
    // addressed.
    if (reply["newSceneKey"].toString().isEmpty()) {
        fail();
        return;
    }
    // The comic has one more panel now, and is only fetched again when the grid is marked.
    ComicScroller::getInstance().setDirty();
    Value copy = payload();
    // The copy differs from the payload in its key and version: a reply with version 5 makes this
    // send 4.
    copy.set("scene", reply["newSceneKey"]).set("v", reply["version"].toNumber() - 1);
    call("saveScene", copy, [this](const Value&) { doCloseNoSave(); });
}

Value SaveFlow::payload() const
{
    Value parameters = Value::object();
    // Merges into a new object each time, so that callers can add their own keys to the result.
    return Utils::mergeObjects(parameters, Comic::getInstance().getIDData(), _editor.getSaveData());
}

void SaveFlow::call(const QString& method, const Value& parameters, Step next)
{
    shell().showSpinner();
    // The reply is tied to the open panel's lifetime: one that arrives after the panel has closed
    // must not carry on the chain.
    Net::remote(method, parameters, whileAlive(&_editor.panel(), [this, next = std::move(next)](const Value& reply) {
                    if (Net::detectFailure(reply, false))
                        fail();
                    else
                        next(reply);
                }));
}

void SaveFlow::stop()
{
    // Everything is reset before the signal, so a listener finds `isRunning` false and may start
    // another save.
    halt();
    stopped.dispatch();
}

void SaveFlow::fail()
{
    halt();
    shell().showSaveError();
    stopped.dispatch();
}

void SaveFlow::halt()
{
    reset();
    // The panel that the user meant to go on to would otherwise open after some later save.
    shell().state().pendingPanel.reset();
    shell().state().pendingPanelTargetType = 0;
    shell().hideSpinner();
}

} // namespace korvel
