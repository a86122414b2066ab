/*
 * Loads a comic from the server and moves between its grid and the editor. A load runs from
 * `requestComic` through `onComicData` to `startComic`, which decides between the grid and a
 * panel. Opening a panel hands the editor saved state or the server's record, and the edit screen
 * shows only once the editor reports the panel as opened. A new panel is made on the server first
 * and becomes the active one through a reload of the comic. Closing or deleting a panel leads back
 * into the same reload, or ends a task that has just one panel.
 */
#include "app/PanelFlow.h"

#include "app/Catalogues.h"
#include "app/Screens.h"
#include "assets/dialogs/Fonts.h"
#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "comics/ComicScroller.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "io/AppState.h"
#include "io/Net.h"
#include "lang/L.h"
#include "screens/ScreenComic.h"
#include "ui/Popup.h"
#include "utils/Utils.h"

namespace korvel {

namespace {

Comic& comic()
{
    return Comic::getInstance();
}

ComicScroller& grid()
{
    return ComicScroller::getInstance();
}

/// Such a task has no grid.
bool isAboutOnePanel()
{
    // A limit of 1 counts only when it is fixed; otherwise the comic still gets its grid.
    return shell().isCharCreate() || (comic().limits().maxPanelsFixed && comic().limits().maxPanels == 1);
}

} // namespace

PanelFlow::PanelFlow(Screens& screens) : _screens(screens) {}

void PanelFlow::loadComic(const QString& key)
{
    // Both kinds of load set this flag before the request, because the steps after the reply
    // branch on it. A later `reloadComic` leaves it as it is.
    shell().state().isCharCreate = false;
    requestComic(key, Batch::Everything);
}

void PanelFlow::loadChar(const QString& key)
{
    shell().state().isCharCreate = true;
    requestComic(key, Batch::Everything);
}

void PanelFlow::reset()
{
    dropHandlers();
    _opening.dropHandlers();
    _pendingNewPanel.clear();
    shell().state().pendingPanel.reset();
    shell().state().pendingPanelTargetType = ComicPanel::TARGET_IMAGE;
}

void PanelFlow::requestComic(const QString& key, Batch batch)
{
    comic().setKey(key);
    shell().showSpinner();
    Net::remote("loadData", {{"key", key}, {"batch", static_cast<int>(batch)}, {"sysinfo", Utils::getSystemInfo()}},
                whileAlive(this, [this, batch](const Value& reply) { onComicData(reply, batch); }));
}

void PanelFlow::onComicData(const Value& reply, Batch batch)
{
    // A failed load leaves `_pendingNewPanel` in place, so the next load that succeeds still picks
    // it up, unless `reset` comes first.
    if (Net::detectFailure(reply))
        return;
    comic().setData(reply);
    grid().setDirty();
    if (!_pendingNewPanel.isEmpty()) {
        // `reloadComic` has emptied the panel key, so this is what names the new panel to
        // `startComic`. The exchange empties the member, so that later reloads do not open the
        // panel again.
        comic().setPanelKey(std::exchange(_pendingNewPanel, {}));
        grid().resetRecentScrollPosition();
    }
    if (batch == Batch::Everything)
        Catalogues::takeComicData(reply);
    if (batch == Batch::Everything && !shell().isCharCreate()) {
        Fonts::init(reply);
        // The comic starts only after these fonts have been dealt with. A reload of the comic
        // alone skips this step, as does a character.
        Fonts::loadInit(reply["preFonts"], whileAlive(this, [this] { startComic(); }));
    } else {
        startComic();
    }
}

void PanelFlow::startComic()
{
    // The comic must have at least one panel here, since the first one is read before any choice
    // is made.
    const auto& first = *comic().getPanels().front();
    // A remembered panel wins, except in `MODE_COMIC`. Next comes the first panel, if it is a
    // placeholder, new or the only one allowed. The grid is what remains.
    if (grid().getMode() != Globals::MODE_COMIC && !comic().getPanelKey().isEmpty())
        selectPanel(comic().getPanelKey());
    else if (first.isPlaceholder() || first.isNew() || isAboutOnePanel())
        selectPanel(first.getKey());
    else
        _screens.show(SCREEN_COMIC, true);
}

void PanelFlow::reloadComic(bool force)
{
    // State left over from the panel just closed would otherwise be restored by `openPanel` in
    // place of the next panel's record, and a panel key left set could make `startComic` open that
    // panel again.
    AppState::getInstance().dispose();
    comic().setPanelKey({});
    if (force || grid().isDirty())
        requestComic(comic().getKey(), Batch::ComicOnly);
    else
        startComic();
}

void PanelFlow::selectPanel(const QString& key, int newPanelWidth, int targetType)
{
    shell().showSpinner();
    comic().setPanelKey(key);
    shell().state().pendingPanelTargetType = targetType;
    if (key.isEmpty())
        addPanel(newPanelWidth);
    else
        openPanel(key);
}

void PanelFlow::addPanel(int width)
{
    // For a new panel the way is `addPanel`, `reloadComic(true)`, `onComicData`, `startComic` and
    // then, outside `MODE_COMIC`, `selectPanel` with the key that the server gave. A reply without
    // a key counts as an error.
    const auto onMade = [this](const Value& record) {
        _pendingNewPanel = record["scene"].toString();
        if (Net::detectError(record, false) || _pendingNewPanel.isEmpty()) {
            shell().showError();
            return;
        }
        comic().setPanelCache(_pendingNewPanel, record);
        reloadComic(true);
    };
    comic().loadScene({}, whileAlive(this, onMade), width);
}

void PanelFlow::openPanel(const QString& key)
{
    Editor& editor = Editor::getInstance();
    // Drops the wait for a panel asked for earlier, so that one `opened` cannot run two handlers.
    // The handler below drops itself too and thus works once.
    _opening.dropHandlers();
    // Connected before the editor receives anything, so the signal is not missed even if it comes
    // at once.
    editor.opened.connect(&_opening, [this] {
        _opening.dropHandlers();
        // The last panel's screen may still be up, and it would not pass the editor's word on a second time.
        _screens.show(SCREEN_EDIT, true);
    });

    AppState& resumed = AppState::getInstance();
    // Saved comic state goes before the server's record, and `key` is not used then.
    if (resumed.getType() == AppState::TYPE_COMIC && resumed.hasData()) {
        editor.restoreState(resumed.getData());
        return;
    }
    comic().loadScene(key, whileAlive(this, [&editor](const Value& record) {
                          if (!Net::detectFailure(record))
                              editor.onLoadScene(record);
                      }));
}

void PanelFlow::closePanel()
{
    Editor::getInstance().onUnload();
    // `finished` makes the task flow end the whole task.
    if (isAboutOnePanel())
        finished.dispatch();
    else
        reloadComic();
}

void PanelFlow::deletePanel()
{
    // Fixed before the question is asked, so the answer applies to this panel even if another
    // becomes the current one meanwhile.
    const QString key = isEditing() ? comic().getPanelKey() : comic().getRecentPanelKey();
    const auto onAnswer = [this, key](const PopupAnswer& answer) {
        if (answer.isYes())
            requestDeletion(key);
        else
            onDeletionDeclined();
    };
    Popup::ask(this,
               {.type = PopupType::Confirm,
                .text = L::text("confirm-delete-scene"),
                .okayIcon = "icon-trash",
                .okayTheme = "korvel-button-icon-red"},
               onAnswer);
}

void PanelFlow::requestDeletion(const QString& key)
{
    // The panel goes only once the server has deleted it: taken as done, a failed deletion would show the panel gone
    // and bring it back at the next reload.
    shell().showSpinner();
    Net::remote("deleteScene", comic().getIDData(key), whileAlive(this, [this, key](const Value& reply) {
                    if (Net::detectFailure(reply, false))
                        shell().showSaveError();
                    else
                        onDeleted(key);
                }));
}

void PanelFlow::onDeleted(const QString& key)
{
    comic().deletePanel(key);
    // Makes the `reloadComic` inside `closePanel` fetch the comic again, as it would otherwise go
    // on with what it has.
    grid().setDirty();
    if (isEditing()) {
        closePanel();
        return;
    }
    shell().hideSpinner();
    grid().onDoneDelete();
    ScreenComic::reload(false);
}

void PanelFlow::onDeletionDeclined()
{
    // The editor's panel is untouched, so there is nothing to restore; only the grid has sizes to
    // put back.
    if (isEditing())
        return;
    grid().resetPanelSizes();
    grid().onDoneDelete();
    ScreenComic::reload(true);
}

bool PanelFlow::isEditing() const
{
    return _screens.activeID() == SCREEN_EDIT;
}

} // namespace korvel
