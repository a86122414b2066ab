/*
 * Loads a numbered series of texture atlases and, on request, a colour map, and keeps local copies
 * of them for the next time. load() first checks the local meta file: if it fits the wanted
 * version the copies are used, otherwise everything is downloaded. loadNext() and loadItem() then
 * take turns until all items are there, and the map follows. Success and failure both end in
 * finish(), which writes the meta file last and reports the outcome.
 */
#include "graphics/AtlasManager.h"

#include "core/Shell.h"
#include "io/FileLoader.h"
#include "io/LocalFile.h"
#include "runtime/data/ImageCodec.h"
#include "runtime/data/Json.h"
#include "runtime/device/Timer.h"

namespace korvel {

namespace {

/// Milliseconds between two items, in which the loading screen can move.
constexpr int PAUSE = 1;
/// A server that is just being updated may answer once with the old meta file.
constexpr int META_ATTEMPTS = 2;
/// The shares of the progress: each of the two steps before the items, and all items together.
constexpr double INIT_SHARE = 0.1;
// Progress thus runs from 0.1 over 0.2 to 0.6: with two of four items done it is 0.2 + 0.4 * 2 / 4
// = 0.4.
constexpr double ITEMS_SHARE = 0.4;

const QString META_NAME = "meta";
const QString MAP_NAME = "map";

Value parsed(const QByteArray& json)
{
    return Json::decode(json).value_or(Value());
}

} // namespace

AtlasManager::AtlasManager(QString type, QString version) : _type(std::move(type)), _version(std::move(version)) {}

void AtlasManager::load(bool withMap, Outcome onDone)
{
    // Callbacks of a load still under way are dropped first, or they would add their items to the
    // list emptied here.
    _load.dropHandlers();
    _atlases.clear();
    _colorMap = {};
    _numItems = 0;
    _withMap = withMap;
    _onDone = std::move(onDone);
    _copiesComplete = true;
    changed.dispatch({.value = INIT_SHARE});

    LocalFile copy(path(META_NAME, ".json"));
    const Value meta = copy.getObject();
    _forced = !isCurrent(meta);
    if (!_forced)
        return start(meta);
    // The meta copy vouches for all the others. It goes before the first is replaced and returns after the last.
    copy.remove();
    fetchMeta(META_ATTEMPTS);
}

TexturePtr AtlasManager::getTexture(const QString& name) const
{
    // If several atlases have a texture of that name, the one loaded first wins.
    for (const TextureAtlas& atlas : _atlases) {
        if (TexturePtr texture = atlas.texture(name))
            return texture;
    }
    return nullptr;
}

QString AtlasManager::path(const QString& name, const QString& ending) const
{
    return shell().state().basePath + _type + "s/" + _type + "s-" + name + ending;
}

/// A failed download gives no bytes.
void AtlasManager::fetch(const QString& name, const QString& ending, std::function<void(const QByteArray&)> onFetched)
{
    // Only the remote name carries the version: type "prop", version "12" and item 0 give
    // "props/props-0-12.png" there and "props/props-0.png" for the local copy, both after the base
    // path. A new version therefore overwrites the old copies.
    FileLoader::loadBytes(
        FileLoader::BUCKET_DYNAMIC, path(name + '-' + _version, ending),
        whileAlive(&_load, [onFetched = std::move(onFetched)](const std::optional<QByteArray>& bytes) {
            onFetched(bytes.value_or(QByteArray()));
        }));
}

void AtlasManager::store(const QString& name, const QString& ending, const QByteArray& bytes)
{
    // The right side of &= is evaluated in any case, so a file is written even after an earlier
    // one has failed.
    _copiesComplete &= LocalFile(path(name, ending)).putBytes(bytes);
}

/// No bytes when there is no copy of this version.
QByteArray AtlasManager::stored(const QString& name, const QString& ending) const
{
    // While the version is being replaced, old copies must not be read; the empty bytes make the
    // caller download.
    return _forced ? QByteArray() : LocalFile(path(name, ending)).getBytes().value_or(QByteArray());
}

bool AtlasManager::isCurrent(const Value& meta) const
{
    const Value& version = meta["v"];
    // The file may give the version as a number or as text. _version is text, so a number is
    // compared by its numeric value.
    const bool matches = version.isNumber() ? version.number() == Value(_version).number() : version == Value(_version);
    return matches && meta["i"].number();
}

void AtlasManager::fetchMeta(int attemptsLeft)
{
    fetch(META_NAME, ".json", [this, attemptsLeft](const QByteArray& json) {
        if (const Value meta = parsed(json); isCurrent(meta))
            start(meta);
        else if (attemptsLeft > 1)
            fetchMeta(attemptsLeft - 1);
        else
            finish(false);
    });
}

void AtlasManager::start(const Value& meta)
{
    _meta = meta;
    // `i` is the last index, so 3 stands for the four items 0 to 3.
    _numItems = std::max(0, toInt32(meta["i"].toNumber() + 1));
    loadNext();
}

void AtlasManager::loadNext()
{
    // The atlases loaded so far are the counter: each addItem() that succeeds adds exactly one,
    // which makes their number the next index.
    const int itemsDone = static_cast<int>(_atlases.size());
    changed.dispatch({2 * INIT_SHARE + ITEMS_SHARE * itemsDone / std::max(1, _numItems), _numItems});
    Timer::singleShot(PAUSE, &_load, [this, itemsDone] {
        if (itemsDone < _numItems)
            loadItem(QString::number(itemsDone));
        else if (_withMap)
            loadMap();
        else
            finish(true);
    });
}

void AtlasManager::loadItem(const QString& name)
{
    if (addItem(stored(name, ".xml"), stored(name, ".png")))
        return loadNext();

    fetch(name, ".xml", [this, name](const QByteArray& description) {
        fetch(name, ".png", [this, name, description](const QByteArray& sheet) {
            // The pair is stored only after it has parsed, so a broken download does not become a
            // local copy.
            if (!addItem(description, sheet))
                return finish(false);
            store(name, ".xml", description);
            store(name, ".png", sheet);
            loadNext();
        });
    });
}

bool AtlasManager::addItem(const QByteArray& description, const QByteArray& sheet)
{
    const QImage pixels = ImageCodec::decode(sheet).value_or(QImage());
    std::optional<TextureAtlas> atlas = TextureAtlas::parse(description, pixels, Texture::Format::Packed16);
    if (atlas)
        _atlases.push_back(std::move(*atlas));
    return atlas.has_value();
}

void AtlasManager::loadMap()
{
    _colorMap = parsed(stored(MAP_NAME, ".json"));
    if (_colorMap.isList())
        return finish(true);

    fetch(MAP_NAME, ".json", [this](const QByteArray& json) {
        _colorMap = parsed(json);
        if (_colorMap.isList())
            store(MAP_NAME, ".json", json);
        finish(_colorMap.isList());
    });
}

void AtlasManager::finish(bool loaded)
{
    // A single copy that could not be written keeps the meta file away, so the next load downloads
    // everything again.
    if (loaded && _forced && _copiesComplete)
        store(META_NAME, ".json", Json::encode(_meta));
    // The handler is taken out before it is called, so it may start another load() without that
    // load's own handler being lost.
    std::exchange(_onDone, {})(loaded);
}

} // namespace korvel
