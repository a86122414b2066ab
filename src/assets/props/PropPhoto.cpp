/*
 * Holds the photo catalogue, split into pools, and the prop that shows one photo. `onLoaded` looks
 * up the record, puts the origin in the middle and starts an image loader, whose outcome reaches
 * `endLoad` and from there `completed`. The state and the loader change together, and a change of
 * id drops both.
 */
#include "assets/props/PropPhoto.h"

#include "core/Debug.h"
#include "core/Globals.h"
#include "io/Net.h"
#include "runtime/controls/ImageLoader.h"

#include <map>

namespace korvel {

namespace {

struct Pool {
    std::map<int, PhotoRecord> records;
    std::vector<int> listedIDs;

    void take(const Value& list, bool listed)
    {
        // A record is stored in any case, so that placed photos can be found. Its id is listed
        // only if asked for, not hidden, and not listed yet.
        for (const auto& [key, record] : list.entries()) {
            const int id = record["id"].toInt();
            records[id] = {
                record["n"].toString(), {record["w"].toNumber(), record["h"].toNumber()}, record["f"].toString()};
            if (listed && record["hd"].toInt() != 1 && std::ranges::count(listedIDs, id) == 0)
                listedIDs.push_back(id);
        }
    }
};

std::map<int, Pool> pools;

} // namespace

void PropPhoto::setData(const Value& rawData, bool init)
{
    if (init) {
        // Only the user's own pool is emptied. Locked photos pile up, since panels opened earlier
        // may still show them.
        pools.erase(Globals::POOL_MINE);
        pools[Globals::POOL_MINE].take(rawData["userPropPhotos"], true);
    }
    pools[Globals::POOL_LOCKED].take(rawData["lockedPropPhotos"], init);
}

void PropPhoto::restart()
{
    pools.clear();
}

const PhotoRecord* PropPhoto::getData(int id)
{
    // The locked pool is asked first, so its record wins if both pools hold the same id.
    for (const int pool : {Globals::POOL_LOCKED, Globals::POOL_MINE}) {
        const auto& records = pools[pool].records;
        if (const auto found = records.find(id); found != records.end())
            return &found->second;
    }
    Debug::echo("photo not found: " + QString::number(id));
    return nullptr;
}

std::vector<int> PropPhoto::getList(int pool)
{
    return pools[pool].listedIDs;
}

std::vector<int> PropPhoto::search(int pool, const QString& search)
{
    std::vector<int> ids = getList(pool);
    std::erase_if(ids, [&](int id) { return !getData(id)->name.contains(search, Qt::CaseInsensitive); });
    return ids;
}

QString PropPhoto::getURL(int id, bool isFull, const QString& ending)
{
    // Photo 12 has its thumbnail at "photo/_12.png" and its full image at "photo/12.png", unless
    // the record names another ending.
    return Net::serverDynamicBase() + (isFull ? "photo/" : "photo/_") + QString::number(id) +
           (ending.isEmpty() ? ".png" : ending);
}

QString PropPhoto::getUIName() const
{
    const PhotoRecord* record = getData(id());
    return record ? record->name : QString();
}

double PropPhoto::fitScale(QSizeF area, bool /*mayEnlarge*/) const
{
    const PhotoRecord* record = getData(id());
    if (!record || record->size.isEmpty())
        return 1;
    // The whole photo has to fit, and it is never enlarged: 400 by 200 in an area of 200 by 200
    // gives the smallest of 1, 0.5 and 1, so 0.5.
    return std::min({1.0, area.width() / record->size.width(), area.height() / record->size.height()});
}

void PropPhoto::onChangedID()
{
    PropBase::onChangedID();
    dropPicture();
}

void PropPhoto::onLoaded(bool doUpdateHash, bool resampleNow)
{
    PropBase::onLoaded(doUpdateHash, resampleNow);
    const PhotoRecord* record = getData(id());
    if (!record)
        return;
    setPivot(record->size.width() / 2, record->size.height() / 2);
    const QString url = getURL(id(), true, record->ending);
    // A picture that is loading or shown is left alone if its address is the same. A failed one is
    // back at `Blank`, so the next call tries again. In the other states the loader is set, which
    // makes asking for its source valid.
    if (_state == State::Blank || _loader->source() != url)
        load(url);
}

void PropPhoto::load(const QString& url)
{
    dropPicture();
    _state = State::Loading;
    _loader = addNew<ImageLoader>();
    _loader->setSmoothing(Smoothing::Trilinear);
    _loader->completed.connect(this, [this] { endLoad(State::Shown); });
    _loader->failed.connect(this, [this] { endLoad(State::Blank); });
    // The source is set last, so that both handlers are in place even if the outcome comes at
    // once.
    _loader->setSource(url);
}

void PropPhoto::endLoad(State state)
{
    _state = state;
    // This is sent after a failure too, with the state already set, so that a set waiting for this
    // photo sees `isWaiting` false and can go on.
    completed.dispatch();
}

void PropPhoto::dropPicture()
{
    _state = State::Blank;
    if (_loader)
        std::exchange(_loader, nullptr)->removeFromParent();
}

TexturePtr PropPhoto::getTexture() const
{
    return _loader ? _loader->texture() : nullptr;
}

} // namespace korvel
