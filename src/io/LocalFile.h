#pragma once

#include "io/IStorage.h"

#include <QByteArrayList>
#include <QImage>

#include <vector>

namespace korvel {

/// A file in the app's cache folder. A path that leads out of the folder is a file that is missing and cannot be
/// written. A link that leads out of the storage folder is read as missing, and written over by a file of the app's
/// own; a file in a folder that is a link is never written, though it is read where the link stays in the storage
/// folder. A failed write is also reported as an error of the app.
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
    /// Adds the bytes at the end of the file; after a failure the file is as it was.
    bool appendBytes(const QByteArray& bytes);
    /// `putBytes` of the pieces put together, done on another thread. It may never happen when the app is killed
    /// first; a later one to the same file may take its place. The files of `syncFirst` reach the disk before, and
    /// those of `thenRemove` are deleted once it has succeeded.
    void putBytesLater(QByteArrayList pieces, const std::vector<LocalFile>& syncFirst = {},
                       const std::vector<LocalFile>& thenRemove = {});
    /// Deletes the files on the same thread as `putBytesLater`, after the files of `syncFirst` have reached the disk.
    static void removeLater(const std::vector<LocalFile>& files, const std::vector<LocalFile>& syncFirst = {});
    /// The names of the files in the cache folder that match a pattern such as "name-*.json", links among them, also
    /// those that lead nowhere. None where the cache folder is a link that leads out of the storage folder.
    static QStringList list(const QString& pattern);

    /// Deletes the whole cache folder and calls back from the event loop. Whoever keeps a copy of a file in memory
    /// must be told to forget it then.
    static void deleteAll(std::function<void(bool deleted)> closure);

    /// The file's place on the disk; nothing for a path that leads out of the folder.
    const std::optional<QString>& path() const { return _path; }
    /// The same, where the file may be written or deleted.
    std::optional<QString> writablePath() const;

private:
    bool failWrite() const;

    QString _relativePath;
    std::optional<QString> _path;
};

} // namespace korvel
