#pragma once

#include "runtime/vector/VectorClip.h"

#include <QByteArray>

#include <optional>

namespace korvel {

struct MovieLibrary;

/// The art of a vector movie file (SWF): its shapes, and the first frame of its sprites and of the movie itself.
/// Code in the file is never run. Cheap to copy; the clips that it makes outlive it.
class VectorMovie {
public:
    /// Nothing for a file that is damaged, refers to itself or would unfold into more than its size justifies.
    static std::optional<VectorMovie> read(const QByteArray& file);

    /// A new clip holding the movie's own children.
    ClipPtr createRoot() const;
    /// A new clip of the symbol with that class name, or null.
    ClipPtr createSymbol(const QString& className) const;

private:
    static std::optional<VectorMovie> decode(const QByteArray& file);

    explicit VectorMovie(std::shared_ptr<const MovieLibrary> library) : _library(std::move(library)) {}

    std::shared_ptr<const MovieLibrary> _library;
};

} // namespace korvel
