/*
 * Takes a picture from the camera or the library through an upload and on to the editor. `upload`
 * shrinks the picture and sends it, `onUploaded` reads the new photo's id from the reply and asks
 * for the catalogue, and `place` hands both on. The callbacks are bound to the singleton's
 * lifetime, so `restart` can drop those still waiting. The two flags at the top are set by `init`
 * and cleared by `restart`.
 */
#include "assets/PhotoSource.h"

#include "assets/AssetHost.h"
#include "assets/props/PropPhoto.h"
#include "core/Shell.h"
#include "io/Net.h"
#include "lang/L.h"
#include "runtime/device/ImagePicker.h"
#include "ui/Popup.h"
#include "utils/Utils.h"

namespace korvel {

namespace {

bool uploadEnabled = false;
bool visible = false;

QImage shrunkToFit(const QImage& picture, int maxSide)
{
    const int longest = std::max(picture.width(), picture.height());
    if (longest <= maxSide)
        return picture;
    // With a limit of 1024, 4000 by 3000 becomes 1024 by 768. The product is taken in 64 bits, and
    // a very thin picture keeps at least one pixel: 5000 by 2 would otherwise get a height of 0.
    const auto shrunk = [&](qint64 side) { return std::max(1, static_cast<int>(side * maxSide / longest)); };
    return picture.scaled(shrunk(picture.width()), shrunk(picture.height()), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

void cancel()
{
    shell().hideSpinner();
    assetHost().showPhotoMode();
}

void place(int photoID, const Value& catalog)
{
    if (!Net::detectFailure(catalog)) {
        // The catalogue goes in before the photo is placed by its id, which may be new to it.
        PropPhoto::setData(catalog);
        assetHost().addPhoto(photoID);
    }
    shell().hideSpinner();
}

} // namespace

void PhotoSource::init(const Value& loadedData)
{
    uploadEnabled = loadedData["uploadEnabled"].toNumber() >= 1;
    visible = true;
}

void PhotoSource::restart()
{
    uploadEnabled = visible = false;
    // A picture on its way belongs to the panel of the task that is over.
    getInstance().dropHandlers();
}

bool PhotoSource::uploadingAllowed()
{
    return uploadEnabled;
}

bool PhotoSource::isVisible()
{
    return visible;
}

void PhotoSource::showCamera()
{
    if (!ImagePicker::current().isCameraAvailable())
        return refuse("err-camera");
    shell().showSpinner();
    ImagePicker::current().openCamera(whileAlive(this, [this](const QImage& picture) { upload(picture); }));
}

void PhotoSource::showCameraRoll()
{
    if (!ImagePicker::current().isLibraryAvailable())
        return refuse("err-camera-roll");
    ImagePicker::current().openLibrary(whileAlive(this, [this](const QImage& picture) { upload(picture); }));
}

void PhotoSource::refuse(const QString& textKey)
{
    Popup::ask(this, {.text = L::text(textKey)}, [](const PopupAnswer&) { cancel(); });
}

void PhotoSource::upload(const QImage& picture)
{
    // A null picture ends the attempt, and `cancel` also hides the spinner that `showCamera` put
    // up.
    if (picture.isNull())
        return cancel();
    shell().showSpinner();
    Net::remote("saveUpload", Utils::encodedPNG(shrunkToFit(picture, MAX_SIZE)),
                whileAlive(this, [this](const Value& reply) { onUploaded(reply); }));
}

void PhotoSource::onUploaded(const Value& reply)
{
    const int photoID = reply["id"].toInt();
    if (photoID <= 0)
        return cancel();
    Net::remote("reloadPropPhotos", {{"photo", photoID}},
                whileAlive(this, [photoID](const Value& catalog) { place(photoID, catalog); }));
}

} // namespace korvel
