#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

namespace korvel {

/// Downloads from the server's file bases. Each calls back exactly once and never at once, with nothing on any failure.
class FileLoader {
public:
    template <typename Result>
    using Closure = std::function<void(const std::optional<Result>&)>;

    enum Bucket { BUCKET_NONE, BUCKET_STATIC, BUCKET_DYNAMIC, BUCKET_ASSET, BUCKET_STREAMING };

    static void loadBytes(Bucket bucket, const QString& path, Closure<QByteArray> closure);
    static void loadText(Bucket bucket, const QString& path, Closure<QString> closure);
    static void loadImage(Bucket bucket, const QString& path, Closure<QImage> closure);

    static QString getServer(Bucket bucket);
    /// The path under the bucket's base, unless it is an absolute URL already.
    static QString getURL(Bucket bucket, const QString& path);
    /// What goes between a file's name and its extension: "_v7_", or nothing for a version of 0.
    static QString v(int version);
};

} // namespace korvel
