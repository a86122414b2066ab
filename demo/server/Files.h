#pragma once

#include "runtime/data/Value.h"

#include <optional>

namespace korvel::demo {

/// The bytes of a file below `folder`. Nothing when there is none, or when `path` leads out of the folder.
std::optional<QByteArray> readBelow(const QString& folder, const QString& path);

/// The same as JSON; missing when it cannot be had.
Value readJsonBelow(const QString& folder, const QString& path);

/// Replaces a file, whole or not at all, with one that only this user can read. Makes its folders.
bool writePrivate(const QString& path, const QByteArray& bytes);

} // namespace korvel::demo
