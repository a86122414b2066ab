#pragma once

#include "io/IStorage.h"

#include <QImage>

namespace korvel {

/// A file in the app's cache folder. A path that leads out of the folder is a file that is missing and cannot be
/// written. A failed write is also reported as an error of the app.
class LocalFile : public IStorage {
public:
    explicit LocalFile(const QString& relativePath);

    bool exists() const override;
    std::optional<QByteArray> getBytes() const override;
    void getContents(MovieHandler onComplete) const override;
    bool putBytes(const QByteArray& bytes, qsizetype bytesTotal = -1) override;
    bool putString(const QString& text) override;
    std::optional<QString> getString() const override;
    bool putObject(const Value& object) override;
    Value getObject(bool requireNonNull = false) const override;

    /// Writes the image as a PNG file.
    bool putBMD(const QImage& image);
    /// `putObject` and `getObject` for secrets: the file is encrypted, though one in the clear is still read.
    bool putProtectedObject(const Value& object);
    Value getProtectedObject() const;
    /// The file was written by `putProtectedObject`. Whether its content is whole, only `getProtectedObject` can tell.
    bool isProtected() const;
    void remove();

    /// Deletes the whole cache folder and calls back from the event loop. Whoever keeps a copy of a file in memory
    /// must be told to forget it then.
    static void deleteAll(std::function<void(bool deleted)> closure);

private:
    bool failWrite() const;

    QString _relativePath;
    std::optional<QString> _path;
};

} // namespace korvel
