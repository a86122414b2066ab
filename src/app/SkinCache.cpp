/*
 * Supplies a skin's art and meta from local files or, failing that, from the server. `loadArt`
 * compares the recorded version and clears all three files before a download; `loadMeta` has to
 * follow, because it trusts the meta file it finds and records the version only if the art was
 * stored.
 */
#include "app/SkinCache.h"

#include "io/FileLoader.h"
#include "runtime/data/Json.h"

namespace korvel {

namespace {

bool isTree(const Value& meta)
{
    // A bare JSON number or string is no meta, though it decodes.
    return meta.isObject() || meta.isList();
}

} // namespace

SkinCache::SkinCache(const Names& names)
    : _names(names),
      _skinFile(names.localSkin),
      _metaFile(names.localMeta),
      _versionFile(names.version)
{
}

void SkinCache::loadArt(std::function<void(const ClipPtr&)> onArt)
{
    if (_versionFile.getObject()["file"] != _names.remoteSkin) {
        downloadArt(onArt);
        return;
    }
    // A stored file that cannot be read as a movie leads to a download as well.
    _skinFile.getContents(whileAlive(this, [this, onArt](const std::optional<VectorMovie>& movie) {
        _isSkinStored = movie.has_value();
        if (movie)
            onArt(movie->createRoot());
        else
            downloadArt(onArt);
    }));
}

void SkinCache::downloadArt(std::function<void(const ClipPtr&)> onArt)
{
    // A meta describes one version of the art, so the three files go together.
    for (LocalFile* file : {&_versionFile, &_metaFile, &_skinFile})
        file->remove();

    const auto onBytes = [this, onArt](const std::optional<QByteArray>& bytes) {
        const auto movie = bytes ? VectorMovie::read(*bytes) : std::nullopt;
        // Only bytes that parse are stored. If storing fails, the art is still delivered, but no
        // version gets recorded.
        _isSkinStored = movie && _skinFile.putBytes(*bytes);
        onArt(movie ? movie->createRoot() : nullptr);
    };
    FileLoader::loadBytes(FileLoader::BUCKET_DYNAMIC, _names.remoteSkin, whileAlive(this, onBytes));
}

void SkinCache::loadMeta(std::function<void(const Value&)> onMeta)
{
    if (const Value cached = _metaFile.getObject(); isTree(cached)) {
        onMeta(cached);
        return;
    }
    const auto onBytes = [this, onMeta](const std::optional<QByteArray>& bytes) {
        // Missing bytes decode as empty text, which is not valid JSON, so `isTree` fails first and
        // `*bytes` is not reached.
        const Value meta = Json::decode(bytes.value_or(QByteArray())).value_or(Value());
        // The version is recorded last, so that a download cut short is tried again at the next start.
        if (isTree(meta) && _metaFile.putBytes(*bytes) && _isSkinStored)
            _versionFile.putObject({{"file", _names.remoteSkin}});
        onMeta(isTree(meta) ? meta : Value());
    };
    FileLoader::loadBytes(FileLoader::BUCKET_DYNAMIC, _names.remoteMeta, whileAlive(this, onBytes));
}

} // namespace korvel
