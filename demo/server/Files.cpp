/*
 * Reads and writes whole files for the rest of the server.
 */
#include "server/Files.h"

#include "runtime/data/Json.h"

#include <QDir>
#include <QSaveFile>

namespace korvel::demo {

std::optional<QByteArray> readBelow(const QString& folder, const QString& path)
{
    const QString root = QDir(folder).canonicalPath();
    const QFileInfo found(QFileInfo(root + '/' + path).canonicalFilePath());
    // Both paths have their links and ".." resolved before they are compared. The slash matters:
    // "/data2/x" begins with "/data" but not with "/data/". An empty root means that the folder
    // does not exist.
    if (root.isEmpty() || !found.isFile() || !found.filePath().startsWith(root + '/'))
        return std::nullopt;
    QFile file(found.filePath());
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

Value readJsonBelow(const QString& folder, const QString& path)
{
    return Json::decode(readBelow(folder, path).value_or(QByteArray())).value_or(Value());
}

bool writePrivate(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // The folder must exist before `open`, and the permissions are narrowed before any byte is
    // written. The old file is replaced only by `commit`, which a failed step before it prevents.
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(bytes) == bytes.size() &&
           file.commit();
}

} // namespace korvel::demo
