#include "runtime/device/SingleInstance.h"

#include "runtime/data/Md5.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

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
      _lock(dataFolder + "/instance.lock")
{
    _lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim()
{
    // A lock that cannot be written, as on a full disk, is no reason to keep the app from starting.
    if (!_lock.tryLock() && _lock.error() == QLockFile::LockFailedError)
        return false;
    _server = std::make_unique<QLocalServer>();
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(_server.get(), &QLocalServer::newConnection, [this] { acceptCaller(); });
    QLocalServer::removeServer(_socketPath);
    if (!_server->listen(_socketPath))
        qWarning("Links will not reach this app while it runs: %s", qPrintable(_server->errorString()));
    return true;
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
