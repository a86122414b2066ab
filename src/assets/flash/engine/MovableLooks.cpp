/*
 * Keeps the changes made to single looks and carries them between the genome data and the figure.
 * Sizes are stored by name, offsets by position in the skin's movableLooks. Pivots live in the
 * figure too: applyOffsets writes the stored offsets into it and saveOffsets reads them back, so a
 * moved pivot lasts only once it is saved. Of a size, just the rotation is put on the parts here;
 * scales are stored, and a change that reaches the neck also picks the looks of head and neck.
 */
#include "assets/flash/engine/MovableLooks.h"

#include "assets/flash/PartNames.h"

#include <algorithm>

namespace korvel {

namespace {

using Size = MovableLooks::Size;

constexpr std::pair<const char*, std::optional<double> Size::*> SIZE_FIELDS[] = {
    {"scaleX", &Size::scaleX}, {"scaleY", &Size::scaleY}, {"rotation", &Size::rotation}};

/// Head and neck have three looks each, for a slim, a broad and a thick neck.
int lookForNeck(std::optional<double> width)
{
    // A width of 1.1 gives look 0, 1.2 gives 1 and 1.4 gives 2; without a width it is 1.
    constexpr double BROAD_FROM = 1.2;
    constexpr double THICK_FROM = 1.4;
    if (width && *width < BROAD_FROM)
        return 0;
    return width && *width >= THICK_FROM ? 2 : 1;
}

std::optional<QPointF> readOffset(const Value& pair)
{
    const auto x = pair[0].number();
    const auto y = pair[1].number();
    // Both numbers are needed, so the empty pair that write leaves for a look without an offset
    // reads as none.
    return x && y ? std::optional(QPointF(*x, *y)) : std::nullopt;
}

Size readSize(const Value& record)
{
    Size size;
    for (const auto& [key, field] : SIZE_FIELDS)
        size.*field = record[key].number();
    return size;
}

Value writeSize(const Size& size)
{
    Value record = Value::object();
    for (const auto& [key, field] : SIZE_FIELDS) {
        if (size.*field)
            record.set(key, *(size.*field));
    }
    return record;
}

} // namespace

void MovableLooks::read(const Value& data)
{
    const qsizetype count = std::ssize(_skin.movableLooks);
    _sizes.clear();
    // Without "m" every look keeps this offset of (0, 0) and "s" is not read either. An empty pair
    // inside "m" means no offset, which leaves the pivot as resetPivots made it.
    _offsets.assign(count, QPointF());
    if (!data["m"].isNull()) {
        for (qsizetype index = 0; index < count; ++index) {
            _offsets[index] = readOffset(data["m"][index]);
            if (!data["s"][index].isNull())
                _sizes.insert(_skin.movableLooks[index].name, readSize(data["s"][index]));
        }
        // With 10 movable looks and 7 pairs in the data, the last three places are dropped if
        // empty, so write puts out 7 pairs again.
        while (std::ssize(_offsets) > data["m"].size() && !_offsets.back())
            _offsets.pop_back();
    }
    applyOffsets();
    applyTilts();
}

Value MovableLooks::write() const
{
    // Offsets are read by position, so a look without one keeps its place with an empty pair.
    Value offsets = Value::list();
    for (const auto& offset : _offsets)
        offsets.append(offset ? Value::list({offset->x(), offset->y()}) : Value::list());
    Value sizes = Value::list();
    for (const auto& look : _skin.movableLooks)
        sizes.append(_sizes.contains(look.name) ? writeSize(_sizes[look.name]) : Value(nullptr));
    return {{"m", offsets}, {"s", sizes}};
}

void MovableLooks::applyOffsets()
{
    // A look without an offset must not keep one applied earlier, so all pivots are reset first.
    for (FlashBodyPart* part : _figure.parts())
        part->resetPivots();
    for (std::size_t index = 0; index < _offsets.size(); ++index) {
        const QString& leader = _skin.movableLooks[index].name;
        for (const QString& name : QStringList(leader) + _skin.matchScale.value(leader)) {
            if (FlashBodyPart* owner = ownerOf(name); owner && _offsets[index])
                owner->setPivotData(name, *_offsets[index]);
        }
    }
}

// "scaleXY" is answered with scaleX alone. Coordinates come from the current pivot, not from the
// stored offsets, and an unknown field or missing pivot gives 0.
double MovableLooks::getLooksScale(const QString& name, const QString& field) const
{
    // A look that was never stretched is drawn at its own size, and that is what the stretch slider must start from:
    // reading a missing size as nothing, or as 0, would start it at the last or the first step.
    if (const Field sized = fieldNamed(field == u"scaleXY" ? "scaleX" : field))
        return (sizeOf(name).*sized).value_or(sized == &Size::rotation ? 0 : 1);
    const ClipPtr pivot = pivotOf(name);
    if (pivot && (field == u"x" || field == u"y"))
        return field == u"x" ? pivot->x() : pivot->y();
    return 0;
}

// Sizes reach the matching looks before applyTilts, because those may have a new rotation too.
// saveOffsets comes last, since it reads the pivots that doSymmetryPivots has just moved.
void MovableLooks::setLooksScale(const QString& name, const QString& field, double value)
{
    if (const Field sized = fieldNamed(field == u"scaleXY" ? "scaleX" : field)) {
        resize(name, sized, value);
        doSymmetryScalables(name);
        applyTilts();
    } else if (const ClipPtr pivot = pivotOf(name); pivot && (field == u"x" || field == u"y")) {
        pivot->setPosition(field == u"x" ? QPointF(value, pivot->y()) : QPointF(pivot->x(), value));
    } else {
        return;
    }
    doSymmetryPivots(name);
    saveOffsets();
}

void MovableLooks::doSymmetryPivots(const QString& name)
{
    const ClipPtr pivot = pivotOf(name);
    if (!_skin.human || !pivot)
        return;
    const QString base = PartNames::baseName(name);
    QStringList followers;
    if (base == u"eye")
        followers = {"eye1", "eye2", "brow1", "brow2", "eyeShadow1", "eyeShadow2"};
    else if (base == u"brow")
        followers = {"brow1", "brow2"};
    else if (name == u"moustache" || name == u"nose")
        followers = {"moustache", "nose"};

    // An eye passes on its x: eye1 at 12 puts brow1 and eyeShadow1 at 12 and the three on the
    // other side at -12. Brows share their y instead, as do nose and moustache.
    for (const QString& follower : followers) {
        // Brows and eye shadows may hang from another part than the eyes.
        const ClipPtr marker = pivotOf(follower);
        if (marker && base == u"eye")
            marker->setX(follower.back() == name.back() ? pivot->x() : -pivot->x());
        else if (marker)
            marker->setY(pivot->y());
    }
}

MovableLooks::Field MovableLooks::fieldNamed(const QString& field)
{
    // "x", "y" and unknown names give a null member pointer, by which callers tell sizes from
    // coordinates.
    const auto* found = std::ranges::find_if(SIZE_FIELDS, [&](const auto& entry) { return field == entry.first; });
    return found == std::end(SIZE_FIELDS) ? nullptr : found->second;
}

FlashBodyPart* MovableLooks::ownerOf(const QString& name) const
{
    return _figure.part(_skin.pivots.value(name).parent);
}

ClipPtr MovableLooks::pivotOf(const QString& name) const
{
    const FlashBodyPart* owner = ownerOf(name);
    return owner ? owner->getMarker(name) : nullptr;
}

void MovableLooks::resize(const QString& name, Field field, double value)
{
    Size& size = _sizes[name];
    size.*field = value;
    const auto look = std::ranges::find(_skin.movableLooks, name, &SkinInfo::MovableLook::name);
    if (look == _skin.movableLooks.end() || !look->linked)
        return;
    // A linked look takes the same value on its other axis, but only where that axis has a range:
    // with y.min and y.max both 1, scaleY stays as it was.
    if (field == &Size::scaleX && look->y.min != look->y.max)
        size.scaleY = value;
    if (field == &Size::scaleY && look->x.min != look->x.max)
        size.scaleX = value;
}

void MovableLooks::doSymmetryScalables(const QString& name)
{
    // This is a copy, since inserting into the hash below may invalidate references to its
    // entries.
    const Size size = sizeOf(name);
    if (const QString twin = PartNames::oppositeName(name); !twin.isEmpty())
        _sizes.insert(twin, size);

    bool neckChanged = name == u"neck";
    for (const auto& group : _skin.movableLooksGroups) {
        for (const auto& [key, field] : SIZE_FIELDS) {
            // Each field has its own members, so looks can share a width without sharing a height.
            const QStringList members = group.value(key);
            if (!members.contains(name))
                continue;
            for (const QString& member : members)
                _sizes[member].*field = size.*field;
            neckChanged |= members.contains("neck");
        }
    }
    if (neckChanged)
        _figure.setLooks({"head", "neck"}, lookForNeck(size.scaleX));
}

void MovableLooks::applyTilts()
{
    for (const auto& look : _skin.movableLooks) {
        // A missing rotation is set as 0, which clears a tilt left by earlier data.
        if (FlashBodyPart* part = _figure.part(look.name))
            part->setTilt(sizeOf(look.name).rotation.value_or(0));
    }
}

void MovableLooks::saveOffsets()
{
    // read may have shortened the list, so the dropped places are added back, still empty.
    _offsets.resize(_skin.movableLooks.size());
    for (std::size_t index = 0; index < _offsets.size(); ++index) {
        // The back of a head has no pivot for the nose, which is no reason to forget where the nose was.
        const QString& name = _skin.movableLooks[index].name;
        if (const auto offset = ownerOf(name) ? ownerOf(name)->getPivotData(name) : std::nullopt)
            _offsets[index] = offset;
    }
}

} // namespace korvel
