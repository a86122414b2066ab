#include "runtime/device/SingleInstance.h"

#include "runtime/data/Md5.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace korvel {

namespace {

constexpr int HAND_OVER_TIMEOUT_MS = 5000;
constexpr int RETRY_PAUSE_MS = 50;
constexpr qint64 MAX_LINK_SIZE = 65536;
/// A socket address holds 107 bytes, and Qt first binds inside a temporary folder beside the final path.
constexpr qsizetype MAX_SOCKET_PATH_SIZE = 100;

QString socketPathFor(const QString& dataFolder)
{
    const QString folder = QFileInfo(dataFolder).canonicalFilePath();
    const QString beside = folder + "/links.socket";
    if (beside.toUtf8().size() <= MAX_SOCKET_PATH_SIZE)
        return beside;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/korvel-" + md5(folder);
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder)
    : _socketPath(socketPathFor(dataFolder)),
      _folder(dataFolder),
      _lockPath(dataFolder + "/instance.lock"),
      _lock(_lockPath)
{
    _lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (_abandonedLock >= 0) {
        // Removed while it is held, so that no one else is taking it over at the same moment.
        ::unlink(QFile::encodeName(_lockPath).constData());
        ::close(_abandonedLock);
    }
    // The folder last, so that the next app never finds the lock file of one that has let go of the folder.
    _lock.unlock();
    releaseFolder();
}

bool SingleInstance::claim()
{
    if (!holdFolder())
        return false;
    // A lock that cannot be written, as on a full disk, is no reason to keep the app from starting: the folder is held.
    if (!_lock.tryLock() && _lock.error() == QLockFile::LockFailedError && !replaceLinkedLock() &&
        !holdAbandonedLock()) {
        releaseFolder();
        return false;
    }
    listen();
    return true;
}

bool SingleInstance::holdFolder()
{
    // The folder itself is locked for as long as the app runs, which needs no room on the disk: where the lock file
    // cannot be written, as on a full disk, a second app would otherwise run beside the first and write the same files.
    // The system lets go of it when the app ends, also when it is killed.
    _folderLock = ::open(QFile::encodeName(_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folderLock < 0 || ::flock(_folderLock, LOCK_EX | LOCK_NB) == 0)
        return true;
    const bool isHeld = errno == EWOULDBLOCK;
    releaseFolder();
    return !isHeld;
}

void SingleInstance::releaseFolder()
{
    if (_folderLock >= 0)
        ::close(_folderLock);
    _folderLock = -1;
}

bool SingleInstance::replaceLinkedLock()
{
    // No app makes its lock a link, and the lock cannot be taken while one is in its place: the link is replaced by the
    // app's own lock, and what it leads to stays as it is. The folder is held, so no other start removes it meanwhile.
    const QByteArray name = QFile::encodeName(_lockPath);
    struct stat entry {};
    if (::lstat(name.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode) || ::unlink(name.constData()) != 0)
        return false;
    return _lock.tryLock() || _lock.error() != QLockFile::LockFailedError;
}

bool SingleInstance::holdAbandonedLock()
{
    // An app that holds the folder keeps its lock file open and locked, and the system lets go of it when the app dies,
    // also when it is killed. Qt replaces the file of an app that is gone only after writing a lock of its own beside
    // it, which a full disk refuses; then the file that is still there is held in its place, which keeps a later start
    // out as the lock would. It counts only while it is still the file at the path, which nobody replaced meanwhile.
    const QByteArray name = QFile::encodeName(_lockPath);
    const int file = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat held {};
    struct stat there {};
    if (file < 0)
        return false;
    if (::flock(file, LOCK_EX | LOCK_NB) == 0 && ::fstat(file, &held) == 0 && ::lstat(name.constData(), &there) == 0 &&
        held.st_dev == there.st_dev && held.st_ino == there.st_ino) {
        _abandonedLock = file;
        return true;
    }
    ::close(file);
    return false;
}

void SingleInstance::listen()
{
    _server = std::make_unique<QLocalServer>();
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(_server.get(), &QLocalServer::newConnection, [this] { acceptCaller(); });
    QLocalServer::removeServer(_socketPath);
    if (!_server->listen(_socketPath))
        qWarning("Links will not reach this app while it runs: %s", qPrintable(_server->errorString()));
}

bool SingleInstance::handOver(const QString& link) const
{
    // The other app takes the lock a moment before it listens.
    const QDeadlineTimer deadline(HAND_OVER_TIMEOUT_MS);
    QLocalSocket socket;
    for (socket.connectToServer(_socketPath); !socket.waitForConnected(HAND_OVER_TIMEOUT_MS);
         socket.connectToServer(_socketPath)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(RETRY_PAUSE_MS);
    }
    socket.write(link.toUtf8().toBase64() + '\n');
    return socket.waitForBytesWritten(HAND_OVER_TIMEOUT_MS);
}

void SingleInstance::acceptCaller()
{
    QLocalSocket* caller = _server->nextPendingConnection();
    caller->setReadBufferSize(MAX_LINK_SIZE);
    QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
    QObject::connect(caller, &QLocalSocket::readyRead, caller, [this, caller] {
        if (caller->canReadLine())
            linkReceived.dispatch(QString::fromUtf8(QByteArray::fromBase64(caller->readLine())));
    });
}

} // namespace korvel
