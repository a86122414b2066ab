/*
 * Turns a bucket and a path into a URL and fetches it with an HTTP GET. The text and image loaders
 * wrap `loadBytes` and only convert its bytes, so a failed download reaches their callers as the
 * same empty optional.
 */
#include "io/FileLoader.h"

#include "io/Net.h"
#include "runtime/data/ImageCodec.h"
#include "runtime/net/Http.h"

namespace korvel {

void FileLoader::loadBytes(Bucket bucket, const QString& path, Closure<QByteArray> closure)
{
    Http::get(getURL(bucket, path), [closure = std::move(closure)](const HttpResponse& response) {
        closure(response.ok() ? std::optional(response.body) : std::nullopt);
    });
}

void FileLoader::loadText(Bucket bucket, const QString& path, Closure<QString> closure)
{
    loadBytes(bucket, path, [closure = std::move(closure)](const std::optional<QByteArray>& bytes) {
        // A download that succeeds with no bytes gives an empty string, which is not the same as a
        // failure.
        closure(bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt);
    });
}

void FileLoader::loadImage(Bucket bucket, const QString& path, Closure<QImage> closure)
{
    loadBytes(bucket, path, [closure = std::move(closure)](const std::optional<QByteArray>& bytes) {
        closure(bytes ? ImageCodec::decode(*bytes) : std::nullopt);
    });
}

QString FileLoader::getServer(Bucket bucket)
{
    switch (bucket) {
    case BUCKET_STATIC: return Net::serverStatic();
    case BUCKET_DYNAMIC:
    case BUCKET_ASSET: return Net::serverDynamic();
    case BUCKET_STREAMING: return Net::serverStreaming();
    case BUCKET_NONE: break;
    }
    return Net::getServer();
}

QString FileLoader::getURL(Bucket bucket, const QString& path)
{
    // Base and path are joined as they stand, with no slash put between them. An absolute URL
    // makes the bucket irrelevant.
    return path.startsWith("http://") || path.startsWith("https://") ? path : getServer(bucket) + path;
}

QString FileLoader::v(int version)
{
    return version > 0 ? QString("_v%1_").arg(version) : QString();
}

} // namespace korvel
