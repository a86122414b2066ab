/*
 * Holds the user's work as one tree in memory and in a JSON file, and finds files and pictures in
 * two folders. What lies in the data folder hides what the sample content has under the same name.
 * Callers change a copy of the tree and hand it to `commit`; until then the picture methods, which
 * look scenes up in the committed tree, do not know a new scene.
 */
#include "server/Store.h"

#include "runtime/data/Json.h"
#include "server/Files.h"

#include <QUuid>

namespace korvel::demo {

namespace {

constexpr auto WORK_FILE = "work.json";
/// Above every id of the sample content.
constexpr int FIRST_ID = 1000;

const struct {
    QLatin1StringView key;
    // A sample comic's key differs from its file name: "sample01" is read from
    // "comics/sample.json".
    const char* name;
} SAMPLE_COMICS[] = {{SAMPLE_COMIC, "sample"}, {TEMPLATE_COMIC, "template"}, {CHARACTER_TASK, "character"}};

Value byID(const Value& records)
{
    Value map = Value::object();
    for (const Value& record : records.items())
        map.set(record["id"].toString(), record);
    return map;
}

QString panelPath(const QString& comic, const QString& scene)
{
    return "comics/" + comic + '/' + scene + ".png";
}

} // namespace

Store::Store(QString contentFolder, QString dataFolder)
    : _contentFolder(std::move(contentFolder)),
      _dataFolder(std::move(dataFolder)),
      _work(readJsonBelow(_dataFolder, WORK_FILE))
{
    // This covers a first start without a work file. The new tree is only in memory until someone
    // commits it.
    if (!_work.isObject())
        _work = startingWork();
}

Value Store::startingWork() const
{
    const Value platform = content("platform.json");
    Value work{{"authCode", QUuid::createUuid().toString(QUuid::Id128)},
               {"nextID", FIRST_ID},
               {"opts", platform["opts"].toInt()},
               {"characters", byID(platform["userCharacters"])},
               {"sets", byID(platform["userPropSets"])},
               {"photos", byID(content("comic.json")["userPropPhotos"])}};
    for (const auto& [key, name] : SAMPLE_COMICS)
        work.edit("comics").set(key, content(QString("comics/%1.json").arg(name)));
    return work;
}

Value Store::content(const QString& path) const
{
    return readJsonBelow(_contentFolder, path);
}

bool Store::commit(Value work)
{
    // The file is written first, so that after a failure the tree in memory still matches what is
    // on disk.
    if (!writePrivate(_dataFolder + '/' + WORK_FILE, Json::encode(work)))
        return false;
    _work = std::move(work);
    return true;
}

std::optional<QByteArray> Store::file(const QString& path) const
{
    const auto uploaded = readBelow(_dataFolder + "/files", path);
    return uploaded ? uploaded : readBelow(_contentFolder + "/files", path);
}

bool Store::putFile(const QString& path, const QByteArray& bytes)
{
    return writePrivate(_dataFolder + "/files/" + path, bytes);
}

std::optional<QByteArray> Store::panelImage(const QString& comicKey, const QString& sceneKey) const
{
    // A scene that has been deleted gets no picture, even if its file is still there.
    if (!findScene(_work["comics"][comicKey], sceneKey))
        return std::nullopt;
    if (auto uploaded = readBelow(_dataFolder, panelPath(comicKey, sceneKey)))
        return uploaded;
    // Uploaded pictures lie under the comic's key and sample ones under its file name: scene s1 of
    // "sample01" is "comics/sample01/s1.png" in the data folder, but "comics/sample/s1.png" in the
    // content folder.
    const auto* sample = std::ranges::find_if(SAMPLE_COMICS, [&](const auto& it) { return it.key == comicKey; });
    return sample == std::end(SAMPLE_COMICS) ? std::nullopt
                                             : readBelow(_contentFolder, panelPath(sample->name, sceneKey));
}

bool Store::putPanelImage(const QString& comicKey, const QString& sceneKey, const QByteArray& png)
{
    return findScene(_work["comics"][comicKey], sceneKey) &&
           writePrivate(_dataFolder + '/' + panelPath(comicKey, sceneKey), png);
}

std::optional<qsizetype> findScene(const Value& comic, const Value& sceneKey)
{
    const Value::Items& scenes = comic["scenes"].items();
    const auto found = std::ranges::find_if(scenes, [&](const Value& scene) { return scene["key"] == sceneKey; });
    // The distance from the start is the index, so the first scene gives 0, which is a result and
    // not the same as finding nothing.
    return found == scenes.end() ? std::nullopt : std::optional(found - scenes.begin());
}

} // namespace korvel::demo
