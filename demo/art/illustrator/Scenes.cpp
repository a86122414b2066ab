#include "Scenes.h"

#include "assets/props/PropSet.h"
#include "common/Thumbnails.h"
#include "utils/Utils.h"

namespace korvel::art {

namespace {

/// The app takes a panel whose picture is not of the panel's own size for one that needs saving.
constexpr double PANEL_DENSITY = 1;
constexpr double OBJECT_MARGIN = 1.06;
/// The server offers it to the intro screen under this name, at half its size, so that it is sharp on dense screens.
constexpr auto HOW_TO_PICTURE = "files/how-to.png";
constexpr double HOW_TO_DENSITY = 2;

/// A panel of the tile's size that shows a set: all of an object, or as much of a background as fills it.
Value panelOf(const Value& set)
{
    const Value border = Utils::decode(set["b"].toString());
    const QRectF area(QPointF(border["Dx"].toNumber(), border["Dy"].toNumber()),
                      QPointF(border["Bx"].toNumber(), border["By"].toNumber()));
    const double across = SET_TILE.width() / area.width();
    const double down = SET_TILE.height() / area.height();
    const double zoom = set["k"].toBool() ? std::max(across, down) : std::min(across, down) / OBJECT_MARGIN;
    const Value entry{
        {"id", set["id"]},         {"s", PropBase::TYPE_PROPSET}, {"c", 0}, {"sz", 1}, {"sx", 1}, {"sy", 1}, {"a", 100},
        {"x", -area.center().x()}, {"y", -area.center().y()}};
    return {{"w", SET_TILE.width()}, {"h", SET_TILE.height()}, {"z", zoom},
            {"k", set["k"]},         {"bs", set["bs"]},        {"p", Value::list({entry})}};
}

} // namespace

void drawComics(Studio& studio, const Folder& content)
{
    for (const QString& fileName : content.find("comics", "*.json")) {
        const Value comic = content.readJson(fileName);
        for (const Value& scene : comic["scenes"].items()) {
            content.writeImage(QString("%1/%2.png").arg(fileName.section('.', 0, 0), scene["key"].toString()),
                               studio.drawPanel(scene["record"], PANEL_DENSITY));
        }
    }
}

void drawHowTo(Studio& studio, const Folder& content)
{
    content.writeImage(HOW_TO_PICTURE, studio.drawPanel(content.readJson("how-to.json"), HOW_TO_DENSITY));
}

void drawSetThumbnails(Studio& studio, const Folder& files)
{
    for (const Value& sets : {studio.platformData()["presetPropSets"], studio.platformData()["userPropSets"],
                              studio.comicData()["communityPropSets"]}) {
        for (const Value& set : sets.items())
            files.writeImage(QString("propset/_%1.png").arg(set["id"].toInt()),
                             studio.drawPanel(panelOf(set), THUMBNAIL_DENSITY));
    }
}

} // namespace korvel::art
