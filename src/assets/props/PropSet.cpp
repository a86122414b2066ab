/*
 * Builds a group of props from a catalogue record and lets it be coloured, blurred, drawn and
 * saved as one prop. `init` checks whether the full record is there and otherwise fetches it;
 * `onLoaded` then builds the children, which can be sets themselves. Drawing is done by the
 * children, and the set reports itself drawn once none of them is waiting. The static members
 * share one catalogue of sets and the state of the community section.
 */
#include "assets/props/PropSet.h"

#include "assets/AssetHost.h"
#include "assets/AssetPool.h"
#include "assets/props/PropEntry.h"
#include "assets/props/PropLibrary.h"
#include "assets/props/PropPhoto.h"
#include "assets/props/PropSetCatalog.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "graphics/Palette.h"
#include "io/FileLoader.h"
#include "io/Net.h"
#include "utils/Utils.h"

#include <set>

namespace korvel {

namespace {

struct Community {
    bool visible = false;
    QString title;
    /// Kind and text of the searches whose finds are in the catalogue.
    std::set<std::pair<int, QString>> searches;
};

PropSetCatalog catalog;
Community community;

// Gives nothing for an empty text or one that does not decode to an object. The D pair is the top
// left corner and the B pair the bottom right.
std::optional<QRectF> unpackBorder(const QString& packed)
{
    const Value sides = packed.isEmpty() ? Value() : Utils::decode(packed);
    if (!sides.isObject())
        return std::nullopt;
    return QRectF(QPointF(sides["Dx"].toNumber(), sides["Dy"].toNumber()),
                  QPointF(sides["Bx"].toNumber(), sides["By"].toNumber()));
}

QString packBorder(const QRectF& border)
{
    return Utils::encode(
        {{"Dx", border.left()}, {"Dy", border.top()}, {"Bx", border.right()}, {"By", border.bottom()}});
}

} // namespace

void PropSet::setData(const Value& rawData, bool init)
{
    if (!init)
        return catalog.merge(rawData);
    catalog = PropSetCatalog(rawData);
    // Shared sets can switch the section on, but their absence does not switch it off again after
    // `setCommunity` has shown it.
    community.visible |= catalog.hasSharedSets();
    // The finds of earlier searches went with the old catalogue, so those searches have to ask the
    // server again.
    community.searches.clear();
}

void PropSet::restart()
{
    catalog = PropSetCatalog();
    community = {};
}

void PropSet::setCommunity(bool visible, const QString& title)
{
    community.visible = visible;
    community.title = title;
}

bool PropSet::communityVisible()
{
    return community.visible;
}

QString PropSet::communityTitle()
{
    return community.title;
}

bool PropSet::hasData(int id, bool checkAll)
{
    const PropSetRecord* record = getData(id);
    // A brief record is enough for a caller that passes `checkAll`, but not for building the set,
    // so `init` fetches the full one.
    return record && (checkAll || !record->brief);
}

const PropSetRecord* PropSet::getData(int id)
{
    return catalog.find(id);
}

int PropSet::getPool(int id)
{
    return catalog.poolOf(id);
}

QString PropSet::getURL(int id)
{
    const PropSetRecord* record = getData(id);
    return Net::serverDynamicBase() + "propset/_" + QString::number(id) + FileLoader::v(record ? record->version : 0) +
           ".png";
}

void PropSet::add(PropSet& target, int version)
{
    // The record is filed under the id that the set has now, so a newly saved set must have been
    // given its id before this call.
    catalog.addOwn(PropSetRecord::read(target.getSetData()));
    catalog.find(target.id())->version = version;
}

void PropSet::update(PropSet& target)
{
    catalog.update(PropSetRecord::read(target.getSetData()));
}

bool PropSet::has(int pool, int kind)
{
    return catalog.has({pool, kind});
}

std::vector<int> PropSet::getList(int pool, int kind, const QString& settingNum)
{
    return catalog.list({pool, kind}, settingNum);
}

std::vector<int> PropSet::search(int pool, int kind, const QString& keywords)
{
    return catalog.search({pool, kind}, keywords);
}

void PropSet::searchCommunity(const QString& search, int kind, std::function<void()> onComplete)
{
    if (community.searches.contains({kind, search}))
        return onComplete();
    shell().showSpinner();
    loadFromServer("loadPropsDyn", {{"text", search}, {"type", kind}}, [=](const Value& reply) {
        // A failed search is not remembered, so repeating it asks the server again. `onComplete`
        // runs either way.
        if (!reply.isNull()) {
            community.searches.emplace(kind, search);
            catalog.merge(reply);
        }
        onComplete();
    });
}

QString PropSet::getUIName() const
{
    const PropSetRecord* record = getData(id());
    return record ? record->name : _propName;
}

void PropSet::setUIName(const QString& newName)
{
    PropBase::setUIName(newName);
    // The record is renamed as well, because `getUIName` prefers it to the set's own copy of the
    // name.
    if (PropSetRecord* record = catalog.find(id()))
        record->name = newName;
}

void PropSet::init(const Value& data)
{
    PropBase::init(data);
    _matchesBkgdColor = false;
    // A set with an id of 0 or less has no record to wait for and counts as loaded.
    _loaded = id() <= 0 || hasData(id());
    if (!_loaded)
        fetchRecord();
}

void PropSet::onChangedID()
{
    // What the former record brought is cleared here, so that nothing of it shows while the new
    // one is on its way.
    PropBase::onChangedID();
    _propName.clear();
    _sceneKey.clear();
    setBkgd(0, 0);
    _border.reset();
    setClipRect(std::nullopt);
}

void PropSet::fetchRecord()
{
    // The wait is tied to `_fetch`, whose handlers `onStashed` drops, so a late reply does not
    // build a set that has been put away.
    const auto endWait = whileAlive(&_fetch, [this] {
        // This also runs after an error. The set then counts as loaded but stays empty, and
        // whoever waits for it is not held up forever.
        _loaded = true;
        onLoaded(true, true);
        if (_matchesBkgdColor)
            matchBkgdColor();
    });
    const Value request{{"id", id()}, {"mine", getPool(id()) == Globals::POOL_MINE}};
    loadFromServer("loadPropsDyn", request, [setID = id(), endWait](const Value& reply) {
        // Another set with the same id may have brought the record in the meantime, and then the
        // reply is not needed. Otherwise sets and photos are both filed before `endWait`, because
        // the children built there look themselves up.
        if (!hasData(setID)) {
            setData(reply, false);
            PropPhoto::setData(reply, false);
        }
        endWait();
    });
}

void PropSet::onLoaded(bool doUpdateHash, bool resampleNow)
{
    // The children are built before the base class goes on, so that an update of the hash already
    // reaches them.
    if (const PropSetRecord* record = id() > 0 ? getData(id()) : nullptr)
        build(*record);
    PropBase::onLoaded(doUpdateHash, resampleNow);
}

void PropSet::build(const PropSetRecord& record)
{
    _propName = record.name;
    _sceneKey = record.sceneKey;
    setBkgd(record.bkgdColor, record.bkgdGradient);
    // `onLoaded` can run more than once, and a set that has its props keeps them instead of
    // getting each one twice.
    if (props().empty())
        buildChildren(record.props);

    _border = unpackBorder(record.border);
    // Only a background is cut off at its border. Any other set just keeps the border to be saved
    // again.
    setClipRect(isBkgd() ? _border : std::nullopt);
    // A background brings many props along, and room is made for them.
    if (isBkgd()) {
        AssetPool::getInstance().purge();
        PropLibrary::getInstance().purgeUnused();
    }
}

void PropSet::buildChildren(Value::Items entries)
{
    // Props are added from the bottom up. The sort is stable, so entries with equal "z" stay in
    // the record's order: 3, 1, 3 puts the second at the bottom, then the first, then the third.
    std::ranges::stable_sort(entries, {}, [](const Value& entry) { return entry["z"].toNumber(); });
    for (const Value& entry : entries) {
        const int propType = entry["s"].toInt();
        // A set that holds itself, directly or through others, would be built without end. If set
        // 5 holds set 8 and that holds 5 again, the inner 5 is left out.
        if (propType == TYPE_PROPSET && isWithin(entry["id"].toInt()))
            continue;
        const auto child =
            PropBase::add(entry, this, propType, {.doUpdateHash = false, .overrideColorID = _colorID[0]});
        if (!child)
            continue;
        // The colours come from the entry and not from the child, which may already wear this
        // set's colour. `setColor` needs them to undo that.
        _ownColors[child.get()] = PropEntry::readColors(entry);
        if (_blurAmount > 0)
            child->setBlurAmount(_blurAmount, false);
    }
}

bool PropSet::isWithin(int setID) const
{
    const PropSet* outer = ancestor<PropSet>();
    return id() == setID || (outer && outer->isWithin(setID));
}

void PropSet::onStashed()
{
    PropBase::onStashed();
    _fetch.dropHandlers();
    _drawing.dropHandlers();
    // The colours are keyed by the child's address, and a pooled child may turn up later in
    // another set, so the keys must not outlive its stay here.
    _ownColors.clear();
    for (const auto& child : props())
        AssetPool::getInstance().add(*child);
}

void PropSet::matchBkgdColor()
{
    // Before the record has arrived the wish is only noted, and `fetchRecord` calls again once it
    // is there. A background colour of 0 leaves the panel's colour as it is.
    _matchesBkgdColor = !_loaded;
    const PropSetRecord* record = getData(id());
    if (_loaded && record && record->bkgdColor != 0)
        assetHost().setBkgdColor(record->bkgdColor);
}

bool PropSet::isEditable() const
{
    const PropSetRecord* record = getData(id());
    if (!record)
        shell().logError(AppError::PropSetMissing, QString("Propset data is null (propset id %1)").arg(id()));
    return record && !record->locked;
}

std::vector<std::shared_ptr<PropBase>> PropSet::props() const
{
    std::vector<std::shared_ptr<PropBase>> props;
    for (const DisplayObjectPtr& child : children()) {
        if (auto prop = std::dynamic_pointer_cast<PropBase>(child))
            props.push_back(std::move(prop));
    }
    return props;
}

void PropSet::addProps(const std::vector<AssetPtr>& assets)
{
    for (const AssetPtr& asset : assets) {
        // A set without a parent takes the place of the first asset in its layer, so it must be
        // added before that asset moves into it. With assets at 3 and 5 the set goes in at 3, and
        // the second asset no longer affects its place.
        if (Container* layer = asset->parent(); layer && !parent())
            layer->addChildAt(shared_from_this(), layer->childIndex(*asset));
        addChild(asset);
        _ownColors[asset.get()] = asset->colorID();
    }
}

void PropSet::setBkgd(int colorID, int gradient)
{
    _bkgdColor = colorID;
    _bkgdGradient = gradient;
}

void PropSet::setBorderData()
{
    _border = boundsIn(*this);
}

void PropSet::setRelativeClipRect(const QRectF& rect, const DisplayObject& relative)
{
    // With a turned camera the two corners may change sides, and a rectangle of negative size would clip everything.
    const QTransform toSet = relative.transformTo(*this);
    _border = QRectF(toSet.map(rect.topLeft()), toSet.map(rect.bottomRight())).normalized();
}

QRectF PropSet::getBorderData()
{
    // The border is measured on the first request and then kept. Props added later do not widen it
    // until `setBorderData` is called.
    if (!_border)
        setBorderData();
    return *_border;
}

Value PropSet::getSetData()
{
    Value entries = Value::list();
    for (const auto& child : props())
        entries.append(child->getSaveData());

    Value data{{"w", width()},       {"h", height()},       {"p", entries},
               {"d", Value::list()}, {"id", id()},          {"n", getUIName()},
               {"scene", _sceneKey}, {"bs", _bkgdGradient}, {"b", packBorder(getBorderData())}};
    // The keys "c" and "k" are left out when they do not apply, so their presence alone tells that
    // the set has a colour or is a background.
    if (hasColor())
        data.set("c", _colorID[0]);
    if (isBkgd())
        data.set("k", _bkgdColor);
    return data;
}

void PropSet::setSaved(int id, const QString& sceneKey, const QString& name)
{
    // The id comes first, because `onChangedID` clears the scene key and the name.
    setId(id);
    _sceneKey = sceneKey;
    _propName = name;
}

// Only a set that has been built before knows its border by now; any other is placed at its natural size.
double PropSet::fitScale(QSizeF area, bool /*mayEnlarge*/) const
{
    const QRectF border = clipRect().value_or(QRectF());
    if (border.isEmpty())
        return 1;
    // The larger ratio makes the set cover the area instead of fitting inside it: a border of 800
    // by 400 in 200 by 200 gives 0.25 and 0.5, so 0.5, and the width sticks out. It is never
    // enlarged.
    return std::min(1.0, std::max(area.width() / border.width(), area.height() / border.height()));
}

void PropSet::setColor(int /*slot*/, int colorID)
{
    // The transparent colour means no colour for a set, so choosing it gives the children their
    // own colours back.
    _colorID[0] = colorID == Palette::TRANSPARENT_ID ? 0 : colorID;
    Colors common;
    common.fill(_colorID[0]);
    // Giving the colours back restores every child as the record placed it: a library prop its fills, and a set inside
    // this one the colour it was saved with, not none. Anything else would show a look that the panel loses as soon
    // as it is opened again, since only this set's own colour is saved with it.
    for (const auto& child : props()) {
        child->setColors(hasColor() ? common : _ownColors[child.get()]);
        child->updateHash();
    }
}

void PropSet::setBlurAmount(double amount, bool doUpdate)
{
    for (const auto& child : props())
        child->setBlurAmount(amount, doUpdate);
    // The base class is told not to draw, since the children hold the image. `finishDrawing` then
    // reports once for the whole set.
    PropBase::setBlurAmount(amount, false);
    if (doUpdate)
        finishDrawing();
}

bool PropSet::updateHash(bool resampleNow)
{
    // Drawing is left to the children's own decisions, or each would be drawn twice.
    PropBase::updateHash(false);
    updateHashChildren(resampleNow);
    return true;
}

void PropSet::updateHashChildren(bool resampleNow)
{
    // Old waits are dropped before the children update, or a child that finishes at once would
    // trigger a report in the middle of the loop.
    _drawing.dropHandlers();
    for (const auto& child : props())
        child->updateHash(resampleNow);
    // A caller that wants the drawing now gets its report even if some art is still loading. The
    // waits set up below lead to another report when that art arrives.
    if (resampleNow)
        reportDrawn();
    awaitChildren();
}

void PropSet::invalidateImage()
{
    for (const auto& child : props())
        child->invalidate();
}

bool PropSet::isDirty() const
{
    return std::ranges::any_of(props(), &Asset::isDirty);
}

bool PropSet::isWaiting() const
{
    // A set whose record is still being fetched has no children to ask, so it has to count as
    // waiting by itself. This also holds for sets inside sets.
    return !_loaded || std::ranges::any_of(props(), &PropBase::isWaiting);
}

void PropSet::resample()
{
    if (!isDirty())
        return;
    for (const auto& child : props()) {
        if (child->isDirty())
            child->resample();
    }
    finishDrawing();
}

void PropSet::finishDrawing()
{
    awaitChildren();
    // With three children loading, the first two to finish only renew the waits, and the third
    // brings the report. A set without children reports at once.
    if (!isWaiting())
        reportDrawn();
}

void PropSet::awaitChildren()
{
    // Starting afresh keeps a child from being connected twice when this is called again before it
    // has finished.
    _drawing.dropHandlers();
    for (const auto& child : props()) {
        if (child->isWaiting())
            child->completed.connect(&_drawing, [this] { finishDrawing(); });
    }
}

void PropSet::reportDrawn()
{
    onDrawn(getTotalScale() / shell().getResolutionDowngrade());
}

} // namespace korvel
