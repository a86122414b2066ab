#pragma once

#include "runtime/data/Value.h"

#include <QDir>
#include <QImage>

namespace korvel::art {

/// Stops the build with a message. A fault in the art is for its author to mend, so nothing tries to go on.
[[noreturn]] void fail(const QString& message);

/// A folder of sources or of results. Whatever cannot be read or written stops the build.
class Folder {
public:
    explicit Folder(const QString& path) : _dir(QDir(path).absolutePath()) {}

    Folder subfolder(const QString& name) const { return Folder(_dir.filePath(name)); }
    /// The files that match `pattern` in and below `subfolder`, relative to this folder and sorted.
    QStringList find(const QString& subfolder, const QString& pattern) const;
    QByteArray read(const QString& name) const;
    Value readJson(const QString& name) const;

    void write(const QString& name, const QByteArray& bytes) const;
    void writeJson(const QString& name, const Value& value) const;
    void writeImage(const QString& name, const QImage& image) const;

private:
    QDir _dir;
};

} // namespace korvel::art
