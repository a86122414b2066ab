#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

/// Whole-file access to the app's private storage. Paths are absolute.
namespace korvel::Files {

/// The path of `relativePath` inside `folder`; nothing when it would lead out of the folder or names no file.
std::optional<QString> pathInside(const QString& folder, const QString& relativePath);

std::optional<QByteArray> read(const QString& path);

/// Replaces the file in one step, creating the folders on the way. After a failure the old file is still whole.
[[nodiscard]] bool write(const QString& path, const QByteArray& bytes);

/// Deletes a folder with everything in it and calls back from the event loop. A missing folder counts as deleted.
void removeFolder(const QString& path, std::function<void(bool removed)> onDone);

} // namespace korvel::Files
