/*
 * Fills the app's catalogues from a content folder, then turns panel records into pictures with
 * the app's own display classes. The constructor does all the loading, so that drawing can run
 * straight through without waiting. Each drawing empties and refills two layers, the scene below
 * and the bubbles above, after setting the scale that the assets ask for through the host
 * interface.
 */
#include "Studio.h"

#include "assets/characters/Char.h"
#include "assets/characters/Pose.h"
#include "assets/dialogs/Dialog.h"
#include "assets/dialogs/Fonts.h"
#include "assets/flash/FlashCharacter.h"
#include "assets/flash/FlashSkinManager.h"
#include "assets/props/PropLibrary.h"
#include "assets/props/PropSet.h"
#include "assets/props/PropSimple.h"
#include "graphics/Palette.h"
#include "io/LocalFile.h"
#include "runtime/device/Device.h"
#include "runtime/vector/VectorMovie.h"

#include <QCoreApplication>
#include <QPainter>

namespace korvel::art {

namespace {

/// Textures lie between pixels, which blurs them less when the picture is drawn larger and then shrunk.
constexpr int OVERSAMPLING = 2;

} // namespace

Studio::Studio(const Folder& content)
    : _platformData(content.readJson("platform.json")),
      _comicData(content.readJson("comic.json"))
{
    // Has to come before loadProps(), which writes its cache into this folder. The folder is
    // temporary and goes away with the studio.
    Device::configure({.dataDir = _storage.path()});
    state().basePath = _platformData["fsr"].toString();
    Palette::init(_platformData);
    Dialog::initDefaults(_platformData);
    Fonts::init(_comicData);
    loadProps(content.subfolder("files"));
    loadSkins(content.subfolder("files"));
}

// The library finds all that it needs in its cache, and so never turns to a server.
void Studio::loadProps(const Folder& files)
{
    // No slash is added, so the base path must bring its own.
    const QString props = state().basePath + "props";
    for (const QString& name : files.find(props, "*.swf"))
        LocalFile(name).putBytes(files.read(name));
    LocalFile(props + "/library-meta.json").putBytes(files.read(state().basePath + _platformData["fpm"].toString()));
    LocalFile(props + "/library-version.json").putString(_platformData["prv"].toString());

    PropSimple::initCatalog(_platformData);
    PropLibrary& library = PropLibrary::getInstance();
    library.init([](bool) {});
    PropSimple::setData();
    PropSet::setData(_platformData);
    PropSet::setData(_comicData, false);
    // Nothing else in this program runs an event loop, so events are handled here until each prop
    // has arrived. Drawing can then count on all of them.
    for (const int id : PropSimple::getAll()) {
        library.loadVector(id);
        while (library.isLoading(id))
            QCoreApplication::processEvents();
    }
}

void Studio::loadSkins(const Folder& files)
{
    FlashSkinManager::init(_platformData);
    Char::initCatalog(_platformData);
    FlashCharacter::init(_platformData);
    FlashCharacter::setData(_platformData);
    FlashCharacter::setData(_comicData, false);
    Pose::setData(_platformData);
    for (int i = 0; i < Char::getNumSkins(); ++i) {
        const auto movie = VectorMovie::read(files.read(Char::getRemoteFileName(i)));
        if (!movie)
            fail("the app cannot read " + Char::getRemoteFileName(i));
        Char::setSkin(i, movie->createRoot());
        Char::setSkinMeta(i, files.readJson(Char::getMetaFileName(i, true)));
    }
    // Comes last, once each skin has both its movie and its meta data.
    Char::buildSkins();
}

double Studio::getTotalScale(const Asset& asset) const
{
    // The length of the transformed x axis, which a rotation leaves alone: at scale 2 and a
    // quarter turn, m11 is 0 and m12 is 2 or -2, which still gives 2.
    const QTransform matrix = asset.transformTo(*_view) * _view->transform();
    return std::hypot(matrix.m11(), matrix.m12());
}

void Studio::placeAssets(const Value& record)
{
    _bubbles->removeChildren();
    _scene->removeChildren();
    // Sorted by depth, so that children are added from back to front. Characters and props share
    // the map, so each depth may occur only once in a record; a later entry would replace an
    // earlier one.
    std::map<int, AssetPtr> byDepth;
    for (const Value& entry : record["c"].items())
        byDepth[entry["z"].toInt()] = Char::add(entry);
    for (const Value& entry : record["p"].items())
        byDepth[entry["z"].toInt()] = PropBase::add(entry, nullptr, entry["s"].toInt(), {.doUpdateHash = false});
    for (const auto& [depth, asset] : byDepth) {
        if (!asset)
            fail("the app cannot place an item of a panel");
        _scene->addChild(asset);
    }
    // A bubble names its target by depth. A depth that no item has yields an empty pointer, which
    // is why this follows the check above.
    for (const Value& entry : record["d"].items())
        Dialog::add(entry, *_bubbles, false, -1, byDepth[entry["tgt"].toInt()]);
}

void Studio::drawAssets(const Container& layer)
{
    // The cast throws for a child that is no asset, so the layers may hold nothing else.
    for (const DisplayObjectPtr& child : layer.children())
        dynamic_cast<Asset&>(*child).updateHash(true);
}

QImage Studio::drawPanel(const Value& record, double density)
{
    const QSizeF size(record["w"].toNumber(), record["h"].toNumber());
    // A record of 100 by 80 at density 1 is painted at 200 by 160 and shrunk to 100 by 80 at the
    // end.
    _view->setScale(density * OVERSAMPLING);
    // The scene has its origin in the middle of the panel, moved by the record's own offset.
    _scene->setPosition(size.width() / 2 + record["x"].toNumber(), size.height() / 2 + record["y"].toNumber());
    _scene->setScale(record["z"].toNumber());
    placeAssets(record);
    drawAssets(*_scene);
    drawAssets(*_bubbles);

    QImage picture((size * _view->scaleX()).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The gradient is made in the picture's pixels and so is painted before the painter takes on
    // the view's scale.
    if (const int color = record["k"].toInt()) {
        painter.drawImage(0, 0,
                          Palette::generateGradient(Palette::getColor(color), record["bs"].toInt(), picture.width(),
                                                    picture.height(), 0));
    }
    painter.setTransform(_view->transform());
    _view->paint(painter);
    return picture.scaled((size * density).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace korvel::art
