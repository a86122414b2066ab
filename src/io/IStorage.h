#pragma once

#include "runtime/data/Value.h"
#include "runtime/vector/VectorMovie.h"

#include <functional>
#include <optional>

namespace korvel {

/// One stored file. Reading a file that is missing gives nothing; a write replaces the file as a whole, or gives false
/// and leaves it as it was.
class IStorage {
public:
    using MovieHandler = std::function<void(const std::optional<VectorMovie>&)>;

    virtual ~IStorage() = default;

    virtual bool exists() const = 0;
    virtual std::optional<QByteArray> getBytes() const = 0;
    /// Reads the file as vector art and calls back once: at once when it is missing, else from the event loop.
    virtual void getContents(MovieHandler onComplete) const = 0;
    /// Writes the first `bytesTotal` bytes, or all of them for -1.
    virtual bool putBytes(const QByteArray& bytes, qsizetype bytesTotal = -1) = 0;
    virtual bool putString(const QString& text) = 0;
    virtual std::optional<QString> getString() const = 0;
    virtual bool putObject(const Value& object) = 0;
    /// The file as JSON. Null when it is missing or is no JSON, or then an empty object with `requireNonNull`.
    virtual Value getObject(bool requireNonNull = false) const = 0;
};

} // namespace korvel
