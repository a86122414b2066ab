#include "assets/props/PropSimple.h"

#include "assets/flash/FlashProp.h"
#include "assets/props/PropCatalog.h"
#include "assets/props/PropLibrary.h"
#include "assets/props/PropPack.h"
#include "core/Shell.h"
#include "graphics/FX.h"
#include "graphics/Palette.h"

namespace korvel {

namespace {

/// The share of the panel that a new prop may fill.
constexpr double FIT_RATIO = 0.9;
constexpr double OPAQUE_ALPHA = 255;
constexpr double GLOW_STRENGTH = 16;
constexpr int GLOW_QUALITY = 3;

/// What the platform data says about the library.
struct Announcement {
    QString version;
    QString metaFileName;
    int numFiles = 0;
    Value props;
    Value packs;
    bool showRestricted = false;
};

Announcement announced;
PropCatalog catalog;

PropLibrary& library()
{
    return PropLibrary::getInstance();
}

void reportMissingArt(AppError error, int propID)
{
    shell().logError(error, "Prop vector not found: " + QString::number(propID));
}

int orDefault(int colorID, int propID, int slot)
{
    const PropRecord* record = catalog.find(propID);
    return colorID == 0 && record ? record->colors[slot] : colorID;
}

} // namespace

void PropSimple::initCatalog(const Value& data)
{
    if (data["fp"].isNull())
        return;
    announced = {
        .version = data["prv"].toString(),
        .metaFileName = data["fpm"].toString(),
        .numFiles = static_cast<int>(data["fp"].size()),
        .props = data["p"],
        .packs = data["pc"],
        .showRestricted = data.has("props_all") ? data["props_all"].toBool() : announced.showRestricted,
    };
}

void PropSimple::restart()
{
    announced = {};
}

void PropSimple::setData()
{
    // Without the meta list no prop would count as having art, and every pack would be empty.
    Q_ASSERT(library().hasMetaList());
    catalog = PropCatalog(announced.props);
    PropPack::setData(announced.packs);
}

QString PropSimple::version()
{
    return announced.version;
}

QString PropSimple::metaFileName()
{
    return announced.metaFileName;
}

int PropSimple::getNumFiles()
{
    return announced.numFiles;
}

const PropRecord* PropSimple::getData(int id)
{
    return catalog.find(id);
}

std::vector<int> PropSimple::getAll()
{
    return catalog.visibleIDs();
}

bool PropSimple::exists(int id)
{
    return library().getMeta(id) != nullptr;
}

std::vector<int> PropSimple::search(const QString& keywords)
{
    return catalog.search(keywords);
}

std::vector<int> PropSimple::filter(std::vector<int> ids)
{
    if (!announced.showRestricted)
        std::erase_if(ids, [](int id) { return catalog.isRestricted(id); });
    return ids;
}

QString PropSimple::getUIName() const
{
    const PropRecord* record = getData(id());
    return record ? record->name : QString();
}

double PropSimple::fitScale(QSizeF area, bool mayEnlarge) const
{
    const PropMeta* meta = library().getMeta(id());
    if (!meta || meta->size.isEmpty())
        return 1;
    const double fitted = FIT_RATIO * std::min(area.width() / meta->size.width(), area.height() / meta->size.height());
    return mayEnlarge ? fitted : std::min(1.0, fitted);
}

int PropSimple::getNumFills() const
{
    const FlashProp* art = library().getKnownAsset(id());
    if (!art)
        reportMissingArt(AppError::PropMissingForFills, id());
    return art ? art->numFills() : 0;
}

void PropSimple::setColor(int slot, int colorID)
{
    if (slot < 0 || slot >= (getSilhouette() ? 1 : NUM_COLORS))
        return;
    colorID = orDefault(colorID, id(), slot);
    if (slot == 0 || colorID > 0)
        _colorID[slot] = colorID;
    if (!library().getKnownAsset(id()))
        reportMissingArt(AppError::PropMissingForColors, id());
}

void PropSimple::setColors(const Colors& colors)
{
    for (int slot = 0; slot < NUM_COLORS; ++slot)
        _colorID[slot] = orDefault(colors[slot], id(), slot);
}

bool PropSimple::allowTransparent(int slot) const
{
    const PropRecord* record = getData(id());
    return record && std::ranges::count(record->transparentSlots, slot) > 0;
}

bool PropSimple::isAlphable() const
{
    const FlashProp* art = library().getKnownAsset(id());
    return art && art->isAlphable() && !getSilhouette();
}

void PropSimple::resample()
{
    if (_waiting)
        return;
    if (!library().getAsset(id())) {
        // The drawing finds no art: it takes down a picture that no longer shows the prop's look, and notes that the
        // prop cannot be measured, so that it counts as in view and is drawn as soon as the art is back.
        redraw();
        return waitForArt();
    }
    showImage();
    resampleImage();
}

void PropSimple::resampleImage()
{
    if (isDirty())
        redraw();
}

void PropSimple::waitForArt()
{
    _waiting = true;
    library().artLoaded.connect(this, [this](int propID) {
        if (propID == id())
            onArtLoaded();
    });
    library().loadVector(id());
}

void PropSimple::stopWaiting()
{
    _waiting = false;
    library().artLoaded.disconnect(this);
}

void PropSimple::onArtLoaded()
{
    stopWaiting();
    showImage();
    // A set may be waiting for this prop, and must hear of it even when there is nothing to draw.
    if (isDirty() && library().getAsset(id()))
        redraw();
    else
        completed.dispatch();
}

void PropSimple::onStashed()
{
    PropBase::onStashed();
    // Off the tree it would be drawn at the wrong scale.
    stopWaiting();
}

std::optional<Artwork> PropSimple::getArtwork()
{
    FlashProp* art = library().getAsset(id());
    if (!art)
        return std::nullopt;
    paintArt(*art);
    const PropRecord* record = getData(id());
    return Artwork{.clip = art->target(),
                   .fullColor = record && record->hasGradients,
                   .beforeDrawing = [art](const QRectF& area) { art->updateInners(area); }};
}

Color PropSimple::fillColor(int slot) const
{
    const Color color = Palette::getColor(_colorID[slot]);
    if (isAlphable())
        return color.withAlpha(OPAQUE_ALPHA * getOpacity());
    return _colorID[slot] == Palette::TRANSPARENT_ID ? color.withAlpha(0) : color;
}

// All props of one id share the art, so nothing of the previous drawing may be left on it.
void PropSimple::paintArt(FlashProp& art) const
{
    for (int slot = 0; slot < NUM_COLORS; ++slot)
        art.paintFill(slot, slot == 0 || _colorID[slot] > 0 ? std::optional(fillColor(slot)) : std::nullopt);
    art.paintSilhouette(getSilhouette() ? std::optional(fillColor(0)) : std::nullopt);

    // A library prop has a blur of its own, its amount + 1, but glows as every vector asset does, by the amount scaled
    // to the view, in slot 0's colour; without it, the glow that its entry carries would never show.
    Utils::blur(*art.target(), getBlurAmount() + 1);
    FX::glow(*art.target(), FX::getGlowAmount(std::max(0.0, getGlowAmount())), Palette::rgb2hex(fillColor(0)),
             GLOW_STRENGTH, GLOW_QUALITY);
}

} // namespace korvel
