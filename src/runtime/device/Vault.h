#pragma once

#include <QByteArray>

#include <optional>

/// Authenticated encryption for files that hold secrets. The key belongs to the private storage folder: it is kept in
/// the system's key store where one is running, else in a file that only this user can read.
namespace korvel::Vault {

/// Fetches the key from the system's key store, or leaves a new one there. Blocks until the store has answered, so it
/// belongs at start-up. Without this call, or without a store, the key file is used.
void useSystemKeyStore();

/// Nothing when no key could be kept.
std::optional<QByteArray> seal(const QByteArray& plain);

bool isSealed(const QByteArray& bytes);

/// Nothing when the bytes were changed or sealed with another key.
std::optional<QByteArray> open(const QByteArray& sealed);

} // namespace korvel::Vault
