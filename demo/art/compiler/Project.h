#pragma once

#include "Colors.h"
#include "Sketchbook.h"
#include "common/Files.h"

namespace korvel::art {

/// The folder of the vector art and the atlases among the downloads.
inline const QString ART_PATH = "art/";

/// What every step of the compilation works with: the sources, the place for the results, and the replies that the
/// steps fill in between them.
struct Project {
    Project(const QString& sourcePath, const QString& contentPath);

    Folder sources;
    Folder content;
    /// The part of the content that the app downloads.
    Folder files;
    /// Changes with the sources, so that the app never keeps stale art in its cache.
    int version;
    Colors colors;
    Sketchbook sketchbook;

    Value initData;
    Value platformData;
    Value comicData;
};

} // namespace korvel::art
