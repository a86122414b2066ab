/*
 * Keeps the panels of one comic in order, with the active panel, the limits and a cache of scene
 * records, and exchanges them with the server through `Net::remote`. `setData` builds the list and
 * ends it with a placeholder, which `updatePanel` turns into a real panel once it has been saved.
 * Whatever changes the list must call `renumber` afterwards, since `deletePanel` and `movePanel`
 * take a panel's index for its place in the list. `setPanelKey` changes the active key and the
 * active panel together.
 */
#include "comics/Comic.h"

#include "comics/ComicPanel.h"
#include "core/Shell.h"
#include "io/FileLoader.h"
#include "io/Net.h"

namespace korvel {

namespace {

/// A key as one segment of a path, which can neither end the path nor climb out of it.
QString segment(const QString& key)
{
    // Dots are named because percent-encoding leaves them alone by default: "../a" becomes
    // "%2E%2E%2Fa".
    return QString::fromLatin1(QUrl::toPercentEncoding(key, {}, "."));
}

} // namespace

void Comic::restart()
{
    dropHandlers();
    _title.clear();
    _format = 0;
    _limits = {};
    // The records go with the task: the comic may be changed in the browser before the user comes back, and a stale
    // record, opened and saved, would overwrite those changes.
    _panelCache.clear();
    // Cleared by hand, since `setKey` empties the active key but leaves the recent one as it was.
    _recentPanelKey.clear();
    setKey({});
}

void Comic::setData(const Value& data)
{
    // Title and format keep their present values when the data has none.
    _title = data["title"].toString(_title);
    _format = data["format"].toInt(_format);
    _limits.read(data);

    Panels panels;
    for (const auto& [index, scene] : data["scenes"].entries()) {
        if (!scene["key"].toString().isEmpty())
            panels.push_back(std::make_shared<ComicPanel>(scene));
    }
    panels.push_back(std::make_shared<ComicPanel>());
    _panels = std::move(panels);
    // The panels are new objects, so the active one has to be looked up again by its key.
    _activePanel = findPanel(_activePanelKey);
    renumber();
}

void Comic::setKey(const QString& key)
{
    _key = key;
    setPanelKey({});
}

void Comic::setTitle(const QString& title)
{
    _title = title;
    // The user may have gone on to edit a panel by the time that the reply comes.
    Net::remote("saveComic", {{"key", _key}, {"f", _format}, {"title", title}},
                whileAlive(this, [](const Value& reply) {
                    if (Net::detectFailure(reply, false))
                        shell().showSaveError();
                }));
}

int Comic::getNumPanels() const
{
    // The placeholder is not counted: three scenes make a list of four. Before `setData` the list
    // is empty, and the result is 0 rather than -1.
    return std::max(0, static_cast<int>(_panels.size()) - 1);
}

std::shared_ptr<ComicPanel> Comic::findPanel(const QString& key) const
{
    const auto found = std::ranges::find(_panels, key, &ComicPanel::getKey);
    return found == _panels.end() ? nullptr : *found;
}

bool Comic::isFirstPanel() const
{
    // The count is checked first, so `front` is not reached on an empty list.
    return getNumPanels() == 0 || _activePanelKey == _panels.front()->getKey();
}

void Comic::setPanelKey(const QString& key)
{
    _activePanelKey = key;
    _activePanel = findPanel(key);
    // The recent key outlasts the leaving of a panel, which sets an empty key.
    if (!key.isEmpty())
        _recentPanelKey = key;
}

Value Comic::getIDData(const QString& panelKey) const
{
    // Only the active panel is sent with a version; for another panel just the key is known to be
    // meant. An empty key leaves `scene` out altogether.
    const bool isActive = _activePanel && panelKey == _activePanelKey;
    Value identity{{"key", _key}, {"f", _format}};
    if (const QString& scene = isActive ? _activePanel->getKey() : panelKey; !scene.isEmpty())
        identity.set("scene", scene);
    if (isActive)
        identity.set("v", _activePanel->getVersion());
    return identity;
}

// The version is part of the path, so a newly saved image gets a different address from the
// previous one.
QString Comic::getImageURL(const QString& comicKey, const QString& sceneKey, int version)
{
    return FileLoader::getServer(FileLoader::BUCKET_NONE) + "editor/loadImage/" + segment(comicKey) + '/' +
           segment(sceneKey) + '/' + QString::number(version);
}

int Comic::getPanelWidth() const
{
    const int width = sizingPanel() ? sizingPanel()->getWidth() : 0;
    return width > 0 ? width : _limits.defWidth;
}

int Comic::getPanelHeight() const
{
    const int height = sizingPanel() ? sizingPanel()->getImageHeight() : 0;
    return height > 0 ? height : _limits.defHeight;
}

const ComicPanel* Comic::sizingPanel() const
{
    // Without an active panel the first one sets the size. The result is null only when there is
    // neither, and the callers then fall back on the default size.
    return _activePanel || _panels.empty() ? _activePanel.get() : _panels.front().get();
}

void Comic::loadScene(const QString& key, std::function<void(const Value&)> onReply, int newPanelWidth)
{
    if (const auto cached = _panelCache.find(key); cached != _panelCache.end()) {
        // A hit calls back before `loadScene` returns, and `newPanelWidth` plays no part. The
        // callback gets a `Value` of its own, so the argument outlives the entry if the callback
        // drops it from the cache.
        onReply(Value(cached->second));
        return;
    }
    shell().showSpinner();
    Net::remote("loadScene", getIDData(key).set("nw", newPanelWidth),
                whileAlive(this, [this, key, onReply = std::move(onReply)](const Value& reply) {
                    // A request without a key is not cached, nor is a failed reply. `onReply` gets
                    // the failed reply all the same and has to check for it.
                    if (!key.isEmpty() && !Net::detectFailure(reply, false))
                        setPanelCache(reply["scene"].toString(), reply);
                    onReply(reply);
                }));
}

void Comic::setPanelCache(const QString& key, Value record)
{
    if (key.isEmpty())
        return;
    // A null record removes the entry.
    if (record.isNull())
        _panelCache.erase(key);
    else
        _panelCache[key] = record.set("_cached", true);
}

void Comic::updatePanelCache(const QString& key, const Value& fields)
{
    // Fields are merged only into a record that is there already. Stored alone, they would pass
    // for a whole scene in `loadScene`.
    if (const auto cached = _panelCache.find(key); cached != _panelCache.end()) {
        for (const auto& [name, value] : fields.members())
            cached->second.set(name, value);
    }
}

void Comic::resetPanelCache(const QString& key)
{
    _panelCache.erase(key);
}

void Comic::updatePanel(const Value& reply)
{
    const QString key = reply["scene"].toString(_activePanelKey);
    if (!_activePanel) {
        _activePanel = std::make_shared<ComicPanel>(Value{{"key", key}, {"w", reply["w"]}, {"h", reply["h"]}});
        // Goes in just before the placeholder: with three panels, at index 3.
        _panels.insert(_panels.begin() + getNumPanels(), _activePanel);
    } else if (_activePanel->isPlaceholder() && !key.isEmpty()) {
        // The active placeholder is about to become a real panel, so a new one takes over the end
        // of the list.
        _panels.push_back(std::make_shared<ComicPanel>());
    }
    _activePanel->setKey(key);
    _activePanel->setVersion(reply["v"].toInt());
    _activePanel->setNew(false);
    renumber();
    // Finds the panel by its key, which therefore has to be set on it first.
    setPanelKey(key);
    panelUpdated.dispatch();
}

void Comic::updatePanelSize(const QString& key, int width, int height)
{
    // The cached record gets the size too, or reopening the panel from the cache would bring back
    // the old one.
    updatePanelCache(key, {{"w", width}, {"h", height}});
    if (const auto panel = findPanel(key)) {
        panel->setWidth(width);
        panel->setHeight(height);
        panel->setTempWidth(width);
    }
}

bool Comic::needsSaving(const QString& key, bool strict) const
{
    const auto panel = findPanel(key);
    // A panel that is not in the list counts as unsaved.
    return !panel || panel->needsSaving(strict);
}

void Comic::deletePanel(const QString& key)
{
    const auto panel = findPanel(key);
    if (!panel || panel->isPlaceholder())
        return;
    ComicPanel::deleteCachedImage(key);
    resetPanelCache(key);
    std::erase(_panels, panel);
    // The index is still the one from before the erasure: after panel 2 is deleted, the recent
    // panel is the one at 1.
    if (panel->index() > 0)
        _recentPanelKey = _panels[panel->index() - 1]->getKey();
    if (panel == _activePanel)
        setPanelKey({});
    renumber();
}

bool Comic::movePanel(const QString& key, const QString& beforeKey)
{
    const auto moved = findPanel(key);
    const auto target = findPanel(beforeKey);
    // One order is saved at a time, so `previous` is not taken while another save is under way.
    if (shell().state().backgroundBusy || !moved || !target || moved->isPlaceholder())
        return false;

    const QStringList previous = panelKeys();
    std::erase(_panels, moved);
    // Both indices date from before the erasure, which shifts a later target down by one. In A B C
    // D, moving A before D inserts at 3 - 1 = 2 and gives B C A D; moving C before A inserts at 0.
    // A placeholder as target puts the panel last.
    _panels.insert(_panels.begin() + target->index() - (target->index() > moved->index() ? 1 : 0), moved);
    renumber();

    shell().state().backgroundBusy = true;
    Net::remote("saveSceneOrder", {{"keys", Value::listOf(panelKeys())}},
                whileAlive(this, [this, previous](const Value& reply) { onOrderSaved(reply, previous); }));
    return true;
}

void Comic::onOrderSaved(const Value& reply, const QStringList& previous)
{
    shell().state().backgroundBusy = false;
    // A failed order save is put back and shown: taken as success, the grid would show an order that the server never
    // stored, and the next reload would quietly undo it.
    if (!Net::detectFailure(reply, false))
        return;
    // Panels that `previous` does not hold, such as the placeholder, are ranked at its end and so
    // stay last, in their present order.
    std::ranges::stable_sort(_panels, {},
                             [&](const auto& panel) { return std::ranges::find(previous, panel->getKey()); });
    renumber();
    panelUpdated.dispatch();
    shell().showSaveError();
}

void Comic::gotoAdvanced()
{
    shell().showSpinner();
    Net::remote("disableTemplate", {{"key", _key}}, whileAlive(this, [](const Value& reply) {
                    // After a failure the comic stays open.
                    if (Net::detectFailure(reply))
                        return;
                    shell().hideSpinner();
                    shell().leaveComicForReload();
                }));
}

bool Comic::showNew(bool isEditing) const
{
    // A new panel being edited has no key yet and is not in the count, so it is added. With a
    // fixed limit of 10 and 9 panels, another is offered, but not while the tenth is being edited.
    const bool isEditingNew = isEditing && _activePanelKey.isEmpty();
    return !_limits.maxPanelsFixed || getNumPanels() + (isEditingNew ? 1 : 0) < _limits.maxPanels;
}

bool Comic::canResizePanels() const
{
    return !shell().isSmallScreen() && !shell().isTemplateActive() && !_limits.lockBorders;
}

bool Comic::canReorderPanels() const
{
    return !shell().isSmallScreen();
}

// The order given here is what `movePanel` sends to the server and what a failed save is restored
// from.
QStringList Comic::panelKeys() const
{
    QStringList keys;
    for (const auto& panel : _panels) {
        if (!panel->isPlaceholder())
            keys.append(panel->getKey());
    }
    return keys;
}

void Comic::renumber()
{
    int index = 0;
    for (const auto& panel : _panels)
        panel->setIndex(index++);
}

} // namespace korvel
