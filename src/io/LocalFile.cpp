#include "io/LocalFile.h"

#include "runtime/data/ImageCodec.h"
#include "runtime/data/Json.h"
#include "runtime/device/Device.h"
#include "runtime/device/EventLoop.h"
#include "runtime/device/FileWriter.h"
#include "runtime/device/Files.h"
#include "runtime/device/Vault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace korvel {

namespace {

QString cacheFolder()
{
    return Device::storageDirectory() + "/cache";
}

/// Whether a folder on the way from the storage folder to the file is a link, which would take a write elsewhere.
bool passesALink(const QString& path)
{
    const QString storage = QDir::cleanPath(Device::storageDirectory());
    for (QString folder = QFileInfo(path).path(); folder.size() > storage.size(); folder = QFileInfo(folder).path()) {
        if (QFileInfo(folder).isSymLink())
            return true;
    }
    return false;
}

QStringList pathsOf(const std::vector<LocalFile>& files)
{
    QStringList paths;
    for (const LocalFile& file : files) {
        if (const auto path = file.writablePath())
            paths << *path;
    }
    return paths;
}

Value parsed(const std::optional<QByteArray>& json)
{
    return (json ? Json::decode(*json) : std::nullopt).value_or(nullptr);
}

} // namespace

LocalFile::LocalFile(const QString& relativePath)
    : _relativePath(relativePath),
      _path(Files::pathInside(cacheFolder(), relativePath))
{
}

bool LocalFile::exists() const
{
    return _path && QFileInfo(*_path).isFile() && Files::leadsInside(Device::storageDirectory(), *_path);
}

std::optional<QByteArray> LocalFile::getBytes() const
{
    // What a link leads to outside the storage folder is not the app's: whoever put the link there could choose what
    // it reads, such as a resume state that it can never delete.
    return _path ? Files::readInside(Device::storageDirectory(), *_path) : std::nullopt;
}

void LocalFile::getContents(MovieHandler onComplete) const
{
    if (const auto bytes = getBytes())
        callSoon([bytes, onComplete = std::move(onComplete)] { onComplete(VectorMovie::read(*bytes)); });
    else
        onComplete(std::nullopt);
}

bool LocalFile::putBytes(const QByteArray& bytes, qsizetype bytesTotal)
{
    const auto path = writablePath();
    return (path && Files::write(*path, bytesTotal < 0 ? bytes : bytes.left(bytesTotal))) || failWrite();
}

bool LocalFile::putString(const QString& text)
{
    return putBytes(text.toUtf8());
}

std::optional<QString> LocalFile::getString() const
{
    const auto bytes = getBytes();
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

bool LocalFile::putObject(const Value& object)
{
    return putBytes(Json::encode(object));
}

Value LocalFile::getObject(bool requireNonNull) const
{
    const Value object = parsed(getBytes());
    return object.isNull() && requireNonNull ? Value::object() : object;
}

bool LocalFile::putBMD(const QImage& image)
{
    const QByteArray png = ImageCodec::encodePng(image, ImageCodec::Compression::Fast);
    return png.isEmpty() ? failWrite() : putBytes(png);
}

bool LocalFile::putProtectedObject(const Value& object)
{
    const auto sealed = Vault::seal(Json::encode(object));
    return sealed ? putBytes(*sealed) : failWrite();
}

Value LocalFile::getProtectedObject() const
{
    const auto bytes = getBytes();
    return parsed(bytes && Vault::isSealed(*bytes) ? Vault::open(*bytes) : bytes);
}

bool LocalFile::isProtected() const
{
    const auto bytes = getBytes();
    return bytes && Vault::isSealed(*bytes);
}

void LocalFile::remove()
{
    if (const auto path = writablePath())
        QFile::remove(*path);
}

bool LocalFile::appendBytes(const QByteArray& bytes)
{
    const auto path = writablePath();
    return (path && Files::append(*path, bytes)) || failWrite();
}

void LocalFile::putBytesLater(QByteArrayList pieces, const std::vector<LocalFile>& syncFirst,
                              const std::vector<LocalFile>& thenRemove)
{
    if (const auto path = writablePath())
        FileWriter::write(*path, std::move(pieces), pathsOf(syncFirst), pathsOf(thenRemove));
}

void LocalFile::removeLater(const std::vector<LocalFile>& files, const std::vector<LocalFile>& syncFirst)
{
    FileWriter::remove(pathsOf(files), pathsOf(syncFirst));
}

QStringList LocalFile::list(const QString& pattern)
{
    // A cache folder that leads out of the storage folder holds nothing that the app reads.
    if (!Files::leadsInside(Device::storageDirectory(), cacheFolder()))
        return {};
    // Links that lead nowhere are listed too, so that a name the caller thinks free is never one of them.
    return QDir(cacheFolder()).entryList({pattern}, QDir::Files | QDir::System, QDir::Name);
}

void LocalFile::deleteAll(std::function<void(bool)> closure)
{
    Files::removeFolder(cacheFolder(), std::move(closure));
}

std::optional<QString> LocalFile::writablePath() const
{
    // A link in the file's own place is replaced when it is written; one in a folder's place is refused, since what
    // lies behind it is not the app's to replace.
    return _path && !passesALink(*_path) ? _path : std::nullopt;
}

bool LocalFile::failWrite() const
{
    Device::events().failed.dispatch({UncaughtError::WRITE_FAILED, "Failed to write " + _relativePath});
    return false;
}

} // namespace korvel
