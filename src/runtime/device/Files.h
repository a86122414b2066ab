#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>

/// Whole-file access to the app's private storage. Paths are absolute.
namespace korvel::Files {

/// The path of `relativePath` inside `folder`; nothing when it would lead out of the folder or names no file.
std::optional<QString> pathInside(const QString& folder, const QString& relativePath);

std::optional<QByteArray> read(const QString& path);

/// Whether the file or folder at `path` lies inside `folder` once every link on the way has been followed. A link
/// that leads out of the folder, or nowhere, does not.
bool leadsInside(const QString& folder, const QString& path);

/// `read` for a file of the app's own folder: a file that is reached through a link leading out of `folder` is
/// missing. A link that stays inside the folder is read.
std::optional<QByteArray> readInside(const QString& folder, const QString& path);

/// Folders of the app's private storage are open to the user alone.
inline constexpr QFile::Permissions OWNER_ONLY_FOLDER = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

/// Creates the folder and those on the way that are missing, each for the user alone.
[[nodiscard]] bool makeFolder(const QString& path);

/// Replaces the file in one step, creating the folders on the way. After a failure the old file is still whole. A link
/// in the file's place is replaced too, never followed.
[[nodiscard]] bool write(const QString& path, const QByteArray& bytes);

/// Adds the bytes at the end of the file in one write, creating the file and the folders on the way. After a
/// failure the file is as it was, or missing again when the call made it. A link in the file's place is not followed
/// but replaced by a new file.
[[nodiscard]] bool append(const QString& path, const QByteArray& bytes);

/// Deletes a folder with everything in it and calls back from the event loop, after the writes handed to the
/// background before. A missing folder counts as deleted.
void removeFolder(const QString& path, std::function<void(bool removed)> onDone);

} // namespace korvel::Files
