/*
 * Holds the current choice of template scene in one shared state and loads scenes into the open
 * panel. addScene() records the choice, then takes the scene's record from the cache or asks the
 * server for it; both ways meet in onLoadSetting(), which lets TemplateScene merge the record into
 * the panel. init() can turn template mode on, and reset() turns it off and empties the cache as
 * well.
 */
#include "editor/template/Template.h"

#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/panel/OpenPanel.h"
#include "editor/template/TemplateScene.h"
#include "io/Net.h"

#include <QStringList>

#include <tuple>

namespace korvel {
namespace {

constexpr int HEXADECIMAL = 16;

struct State {
    bool isActive = false;
    QString setting;
    QString scene;
    std::vector<int> charIDs;
    /// The scenes fetched so far, by setting, scene and number of characters.
    std::map<std::tuple<QString, QString, size_t>, Value> cache;
};

State state;

// Only the number of characters counts, not who they are, so another cast of the same size reuses
// the record.
auto cacheKey(const TemplateScene& scene)
{
    return std::tuple(scene.setting, scene.scene, scene.charIDs.size());
}

void onLoadSetting(TemplateScene scene, const Value& record)
{
    state.cache[cacheKey(scene)] = record;
    scene.record = record;
    scene.loadInto(Editor::getInstance(), state.isActive);
}

void fetch(const TemplateScene& scene, std::function<void()> onFailure)
{
    // The lambda holds its own copy of the scene, so a late reply is stored under the key it was
    // asked for, even if the state has moved on.
    const auto onReply = [scene, onFailure = std::move(onFailure)](const Value& reply) {
        if (reply["sceneData"].isObject())
            onLoadSetting(scene, reply["sceneData"]);
        else if (onFailure)
            onFailure();
        shell().hideSpinner();
    };
    shell().showSpinner();
    Net::remote("loadSetting", {{"setting", scene.setting}, {"scene", scene.scene}, {"numChars", scene.charIDs.size()}},
                whileAlive(&Editor::getInstance().panel(), onReply));
}

} // namespace

void Template::init(const Value& parameters)
{
    const QStringList parts = parameters["setting"].toString().split('.');
    if (parts.size() != 2)
        return;
    state.isActive = true;
    state.setting = parts[0];
    state.scene = parts[1];
    state.charIDs.clear();
    // The IDs are hexadecimal: "1f,a0" becomes 31 and 160. Those beyond MAX_NUM_CHARS are dropped,
    // and unreadable ones become 0.
    for (const QString& id : parameters["chars"].toString().split(',', Qt::SkipEmptyParts).mid(0, MAX_NUM_CHARS))
        state.charIDs.push_back(id.toInt(nullptr, HEXADECIMAL));
}

void Template::reset()
{
    state = {};
}

bool Template::isActive()
{
    return state.isActive;
}

QString Template::getSetting()
{
    return state.setting;
}

void Template::setSetting(const QString& value)
{
    state.setting = value;
}

void Template::setScene(const QString& value)
{
    state.scene = value;
}

int Template::getNumChars()
{
    return static_cast<int>(state.charIDs.size());
}

void Template::replaceCharIDs(const CharIDMap& ids)
{
    for (int& id : state.charIDs) {
        // Each ID is looked up once, so if the map turns 1 into 2 and 2 into 3, a 1 becomes 2, not
        // 3.
        if (const auto found = ids.find(id); found != ids.end())
            id = found->second;
    }
}

bool Template::addScene()
{
    return addScene(state.charIDs);
}

bool Template::addScene(std::vector<int> chars, const QString& setting, const QString& scene,
                        std::function<void()> onFailure)
{
    if (!setting.isEmpty())
        state.setting = setting;
    if (!scene.isEmpty())
        state.scene = scene;
    state.charIDs = std::move(chars);
    if (getNumChars() > MAX_NUM_CHARS)
        return false;

    const TemplateScene wanted{{}, state.setting, state.scene, state.charIDs};
    // The record is copied because onLoadSetting() writes to the very cache entry it came from.
    if (const auto cached = state.cache.find(cacheKey(wanted)); cached != state.cache.end())
        onLoadSetting(wanted, Value(cached->second));
    else
        fetch(wanted, std::move(onFailure));
    // True says that the load was begun; a fetched scene arrives later.
    return true;
}

} // namespace korvel
