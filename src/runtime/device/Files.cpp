#include "runtime/device/Files.h"

#include "runtime/device/EventLoop.h"
#include "runtime/device/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace korvel::Files {

std::optional<QString> pathInside(const QString& folder, const QString& relativePath)
{
    if (relativePath.contains(QChar::Null) || relativePath.contains('\\'))
        return std::nullopt;
    const QString prefix = QDir::cleanPath(folder) + '/';
    const QString path = QDir::cleanPath(prefix + relativePath);
    return path.startsWith(prefix) ? std::optional(path) : std::nullopt;
}

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

bool makeFolder(const QString& path)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    // Made one level at a time, so that none of them is ever open to other users, whatever the umask.
    return makeFolder(folder.absolutePath()) && QDir().mkdir(path, OWNER_ONLY_FOLDER);
}

bool write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Flushed by hand, so that a full disk is noticed before the new file takes the old one's place.
    return makeFolder(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) && file.write(bytes) == bytes.size() &&
           file.flush() && file.commit();
}

bool append(const QString& path, const QByteArray& bytes)
{
    if (!makeFolder(QFileInfo(path).path()))
        return false;
    const QByteArray name = QFile::encodeName(path);
    const bool existed = QFileInfo::exists(path);
    const int file = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return false;
    const off_t size = ::lseek(file, 0, SEEK_END);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(file, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            break;
        written += step;
    }
    const bool isWhole = written == bytes.size();
    // What went in of a failed write would run into the next one.
    if (!isWhole && size >= 0)
        (void)::ftruncate(file, size);
    ::close(file);
    if (!isWhole && !existed)
        QFile::remove(path);
    return isWhole;
}

void removeFolder(const QString& path, std::function<void(bool)> onDone)
{
    callSoon([path, onDone = std::move(onDone)] {
        // A write that lands after the delete would bring back a file of the folder.
        FileWriter::wait();
        // A link in the folder's place is removed itself: what it leads to is not ours. Links inside are not followed.
        const bool isLink = QFileInfo(path).isSymLink();
        onDone(!path.isEmpty() && (isLink ? QFile::remove(path) : QDir(path).removeRecursively()));
    });
}

} // namespace korvel::Files
