/*
 * Reads and writes files below one root folder, and ends the process at the first failure, so
 * callers need no error handling. JSON and images are converted in memory and go through the same
 * byte-level `read` and `write`.
 */
#include "common/Files.h"

#include "runtime/data/Json.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>

#include <cstdio>

namespace korvel::art {

void fail(const QString& message)
{
    std::fprintf(stderr, "demo art: %s\n", qPrintable(message));
    // Skips destructors and exit handlers; the message is already out because stderr is not
    // buffered.
    std::_Exit(EXIT_FAILURE);
}

QStringList Folder::find(const QString& subfolder, const QString& pattern) const
{
    QStringList names;
    for (QDirIterator files(_dir.filePath(subfolder), {pattern}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        names << _dir.relativeFilePath(files.next());
    // Directory order depends on the file system; sorting gives the same list on every run.
    names.sort();
    return names;
}

QByteArray Folder::read(const QString& name) const
{
    QFile file(_dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + file.fileName());
    return file.readAll();
}

Value Folder::readJson(const QString& name) const
{
    const auto value = Json::decode(read(name));
    if (!value)
        fail(name + " is not valid JSON");
    return *value;
}

void Folder::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(_dir.filePath(name));
    QDir().mkpath(QFileInfo(file).path());
    // The flush brings a late error, such as a full disk, to light here instead of losing it in
    // the destructor.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        fail("cannot write " + file.fileName());
}

void Folder::writeJson(const QString& name, const Value& value) const
{
    write(name, Json::encode(value));
}

void Folder::writeImage(const QString& name, const QImage& image) const
{
    QBuffer png;
    if (!image.save(&png, "PNG"))
        fail("nothing was drawn for " + name);
    write(name, png.data());
}

} // namespace korvel::art
