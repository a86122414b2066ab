/*
 * Loads the sources and starts the replies that later steps fill; members are built in the order
 * of their declaration, so the folders come before the version and the palette before the
 * sketchbook, which takes it.
 */
#include "Project.h"

#include <QCryptographicHash>

namespace korvel::art {

namespace {

int versionOf(const Folder& sources)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const QString& name : sources.find(".", "*"))
        hash.addData(sources.read(name));
    // Three bytes give 0 to 16777215, and adding one keeps the version above 0.
    return hash.result().left(3).toHex().toInt(nullptr, 16) + 1;
}

} // namespace

Project::Project(const QString& sourcePath, const QString& contentPath)
    : sources(sourcePath),
      content(contentPath),
      files(content.subfolder("files")),
      version(versionOf(sources)),
      colors(sources.readJson("palette.json")),
      sketchbook(sources, colors),
      initData(sources.readJson("init.json")),
      platformData(sources.readJson("platform.json")),
      comicData(sources.readJson("comic.json"))
{
    initData.set("textVersion", version);
    platformData.set("fsr", ART_PATH);
}

} // namespace korvel::art
