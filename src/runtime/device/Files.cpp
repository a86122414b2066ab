#include "runtime/device/Files.h"

#include "runtime/device/EventLoop.h"
#include "runtime/device/FileWriter.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace korvel::Files {

namespace {

bool writeAll(int file, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(file, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

bool removeLink(const QByteArray& name)
{
    struct stat entry {};
    return ::lstat(name.constData(), &entry) == 0 && S_ISLNK(entry.st_mode) && ::unlink(name.constData()) == 0;
}

/// Opens the file for adding to it; `made` tells whether this call made it.
int openForAppending(const QByteArray& name, bool& made)
{
    made = false;
    const int file = ::open(name.constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (file >= 0 || (errno != ENOENT && errno != ELOOP))
        return file;
    // A link in the file's place is not ours to add to: whatever it leads to stays as it is, and a file of our own
    // takes the link's place.
    if (errno == ELOOP && !removeLink(name))
        return -1;
    made = true;
    constexpr int FLAGS = O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    return ::open(name.constData(), FLAGS, S_IRUSR | S_IWUSR);
}

/// The path with every link on the way followed; nothing when it leads nowhere.
std::optional<QByteArray> realPath(const QString& path)
{
    char* resolved = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved)
        return std::nullopt;
    QByteArray real(resolved);
    std::free(resolved);
    return real;
}

bool isInside(const QByteArray& realFolder, const QByteArray& realPath)
{
    return realPath.startsWith(realFolder.endsWith('/') ? realFolder : realFolder + '/');
}

std::optional<QByteArray> readAll(int file, qsizetype expectedSize)
{
    QByteArray bytes;
    bytes.reserve(expectedSize);
    char buffer[65536];
    for (;;) {
        const ssize_t step = ::read(file, buffer, sizeof buffer);
        if (step < 0 && errno == EINTR)
            continue;
        if (step < 0)
            return std::nullopt;
        if (step == 0)
            return bytes;
        bytes.append(buffer, step);
    }
}

} // namespace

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

bool leadsInside(const QString& folder, const QString& path)
{
    const auto realFolder = realPath(folder);
    const auto real = realPath(path);
    return realFolder && real && isInside(*realFolder, *real);
}

std::optional<QByteArray> readInside(const QString& folder, const QString& path)
{
    // Not blocking, so that a pipe in the file's place does not hold the app up; it is no file to read.
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    // The file that was opened must be the one at the real path, so that a link put in its place meanwhile cannot lead
    // the read out of the folder.
    const auto realFolder = realPath(folder);
    const auto real = realPath(path);
    struct stat opened {};
    struct stat there {};
    const bool isOurs = realFolder && real && isInside(*realFolder, *real) && ::fstat(file, &opened) == 0 &&
                        S_ISREG(opened.st_mode) && ::stat(real->constData(), &there) == 0 &&
                        opened.st_dev == there.st_dev && opened.st_ino == there.st_ino;
    const auto bytes = isOurs ? readAll(file, static_cast<qsizetype>(opened.st_size)) : std::nullopt;
    ::close(file);
    return bytes;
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
    if (!makeFolder(QFileInfo(path).path()))
        return false;
    const QByteArray name = QFile::encodeName(path);
    QByteArray temporary = name + ".XXXXXX";
    // Made anew with a name of its own, so nothing in its place is followed.
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0)
        return false;
    // Synced before it takes the old file's place, so that a full disk is noticed while the old one is still whole.
    bool isWritten = ::fchmod(file, S_IRUSR | S_IWUSR) == 0 && writeAll(file, bytes) && ::fdatasync(file) == 0;
    isWritten = ::close(file) == 0 && isWritten;
    // Renamed over the path itself: a link there is replaced by the file, not followed to the file it leads to, as a
    // save through Qt would.
    if (isWritten && ::rename(temporary.constData(), name.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

bool append(const QString& path, const QByteArray& bytes)
{
    if (!makeFolder(QFileInfo(path).path()))
        return false;
    const QByteArray name = QFile::encodeName(path);
    bool made = false;
    const int file = openForAppending(name, made);
    if (file < 0)
        return false;
    const off_t size = ::lseek(file, 0, SEEK_END);
    const bool isWhole = writeAll(file, bytes);
    // What went in of a failed write would run into the next one.
    if (!isWhole && size >= 0)
        (void)::ftruncate(file, size);
    ::close(file);
    if (!isWhole && made)
        ::unlink(name.constData());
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
