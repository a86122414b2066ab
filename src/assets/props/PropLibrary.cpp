/*
 * Fetches what is needed to draw library props: the meta list, the thumbnail atlas and the vector
 * art of single props. The meta list comes from a local copy if that has the wanted version,
 * otherwise from the server, with the copy as a last resort. Art goes from `loadVector` through
 * the local file or `download` to `endLoad`, which stores it and announces the end through
 * `artLoaded`. Purging disposes of art but leaves its entry in place, so a prop's known abilities
 * outlast its clip.
 */
#include "assets/props/PropLibrary.h"

#include "assets/flash/FlashProp.h"
#include "assets/props/PropSimple.h"
#include "core/Shell.h"
#include "io/FileLoader.h"
#include "io/LocalFile.h"
#include "runtime/data/Json.h"

#include <QRegularExpression>

namespace korvel {

namespace {

/// The names that go with a meta file such as "props-1.2-meta.json". The local ones carry no version.
struct MetaFiles {
    QString remote;
    QString version;
    QString copy;
    QString versionNote;
};

MetaFiles metaFiles()
{
    const QString remote = shell().state().basePath + PropSimple::metaFileName();
    // The name "props-1.2-meta.json" splits into "props-", "1.2" and ".json", which gives the
    // local names "props-meta.json" and "props-version.json". A new version thus overwrites the
    // old copy instead of adding another file.
    const auto parts = QRegularExpression("^(.*-)([0-9.]+)-meta(.+)$").match(remote);
    // Without a version in the name no copy can count as current, so the list is downloaded each
    // time and the copy serves only when that fails.
    if (!parts.hasMatch())
        return {remote, {}, remote, remote + ".version"};
    const QString stem = parts.captured(1);
    const QString ending = parts.captured(3);
    return {remote, parts.captured(2), stem + "meta" + ending, stem + "version" + ending};
}

bool isCopyCurrent(const MetaFiles& files)
{
    return !files.version.isEmpty() && LocalFile(files.versionNote).getString() == files.version;
}

// The version is recorded last, so that a copy that could not be written is not taken for the current one.
void storeCopy(const MetaFiles& files, const QByteArray& text)
{
    LocalFile versionNote(files.versionNote);
    // The old note goes first, so that a write that breaks off halfway does not leave a version
    // standing beside a damaged copy.
    versionNote.remove();
    if (LocalFile(files.copy).putBytes(text))
        versionNote.putString(files.version);
}

QString artPath(int propID)
{
    const PropRecord* record = PropSimple::getData(propID);
    return shell().state().basePath + "props/prop/" + QString::number(propID) +
           FileLoader::v(record ? record->version : 0) + ".swf";
}

ClipPtr rootOf(const std::optional<VectorMovie>& movie)
{
    return movie ? movie->createRoot() : nullptr;
}

// A movie that can be read but holds no children counts as no art, both for the cache and for a
// download.
bool hasArt(const ClipPtr& movie)
{
    return movie && movie->numChildren() > 0;
}

} // namespace

void PropLibrary::init(Outcome onDone)
{
    const MetaFiles files = metaFiles();
    // A copy of the right version that does not hold a list is refused by `takeMeta`, and the
    // download follows as if there were no copy.
    if (isCopyCurrent(files) && takeMeta(LocalFile(files.copy).getObject()))
        return onDone(true);

    FileLoader::loadBytes(FileLoader::BUCKET_DYNAMIC, files.remote, [=, this](const std::optional<QByteArray>& text) {
        const bool downloaded = text && takeMeta(Json::decode(*text).value_or(Value()));
        if (downloaded)
            storeCopy(files, *text);
        // After a failed download a copy of any version will do. It is read only in that case,
        // since a successful download ends the test early.
        onDone(downloaded || takeMeta(LocalFile(files.copy).getObject()));
    });
}

bool PropLibrary::takeMeta(const Value& list)
{
    // Records are merged by id, so taking a second list replaces the props it names and keeps the
    // others. An empty list still counts as taken.
    for (const Value& record : list.items())
        _meta[record["id"].toInt()] = {{record["w"].toNumber(), record["h"].toNumber()}, record["l"]};
    _hasMetaList = _hasMetaList || list.isList();
    return list.isList();
}

void PropLibrary::makeAtlas(Outcome onDone)
{
    _atlas = std::make_unique<AtlasManager>(AtlasManager::TYPE_PROP, PropSimple::version());
    _atlas->changed.connect(this, [this](const AtlasManager::Progress& progress) {
        _filesTotal = progress.maxValue;
        changed.dispatch(progress);
    });
    // The progress handler is connected before the load starts, so that no early report is missed.
    _atlas->load(false, std::move(onDone));
}

const PropMeta* PropLibrary::getMeta(int propID) const
{
    const auto found = _meta.find(propID);
    return found == _meta.end() ? nullptr : &found->second;
}

TexturePtr PropLibrary::getTexture(int propID) const
{
    return _atlas ? _atlas->getTexture("prop-" + QString::number(propID)) : nullptr;
}

FlashProp* PropLibrary::getAsset(int propID)
{
    const auto found = _art.find(propID);
    // Art that was purged still has its entry but no clip. It counts as not loaded here, while
    // `getKnownAsset` still returns it.
    if (found == _art.end() || !found->second->target())
        return nullptr;
    found->second->flagUsed();
    return found->second.get();
}

const FlashProp* PropLibrary::getKnownAsset(int propID) const
{
    const auto found = _art.find(propID);
    return found == _art.end() ? nullptr : found->second.get();
}

void PropLibrary::loadVector(int propID)
{
    // The id stays in the set until `endLoad`, through both the cache and the server, so a prop
    // drawn many times meanwhile causes one load.
    if (!_loading.insert(propID).second)
        return;
    const QString path = artPath(propID);
    LocalFile(path).getContents([=, this](const std::optional<VectorMovie>& copy) {
        if (const ClipPtr movie = rootOf(copy); hasArt(movie))
            return endLoad(propID, movie);
        // A local file without usable art is removed, so that it does not stand in the way again
        // if the download fails too.
        LocalFile(path).remove();
        download(propID, path);
    });
}

void PropLibrary::download(int propID, const QString& path)
{
    FileLoader::loadBytes(FileLoader::BUCKET_DYNAMIC, path, [=, this](const std::optional<QByteArray>& bytes) {
        const ClipPtr movie = bytes ? rootOf(VectorMovie::read(*bytes)) : nullptr;
        // Only bytes that have proved to hold art are written, so a broken reply never becomes the
        // local copy.
        if (hasArt(movie))
            LocalFile(path).putBytes(*bytes);
        endLoad(propID, movie);
    });
}

void PropLibrary::endLoad(int propID, const ClipPtr& movie)
{
    if (hasArt(movie)) {
        // The art is the movie's first child. If that is not a clip, the whole movie is used
        // without layer codes, because those describe the children of the art clip and would not
        // fit the movie's own.
        const ClipPtr art = std::dynamic_pointer_cast<VectorClip>(movie->childAt(0));
        const PropMeta* meta = getMeta(propID);
        _art[propID] = std::make_shared<FlashProp>(art ? art : movie, art && meta ? meta->layerCodes : Value());
    } else if (movie) {
        shell().logError(AppError::PropArtEmpty,
                         QString("MC has no children (prop ID %1; MC %2)").arg(propID).arg(artPath(propID)));
    } else {
        shell().logError(AppError::PropArtMissing, QString("MC is null (prop ID %1)").arg(propID));
    }
    // The mark is cleared before the signal, so that a handler can start another load of the same
    // prop. The signal also follows a failure, and a listener has to look whether there is art.
    _loading.erase(propID);
    artLoaded.dispatch(propID);
}

void PropLibrary::purgeUnused(bool force)
{
    for (const auto& [id, art] : _art) {
        if (force || art->isUnused())
            art->dispose();
    }
}

} // namespace korvel
