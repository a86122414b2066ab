#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The system's key store. Every call blocks until the store has answered.
namespace korvel::KeyStore {

/// The secret kept under the name; `fresh` is stored and returned when there is none yet. Nothing when no store is
/// running or it refuses.
std::optional<QByteArray> fetchOrStore(const QString& name, const QByteArray& fresh);

} // namespace korvel::KeyStore
