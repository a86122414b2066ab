/*
 * Parses AMF3 by marker byte and recursion. Simple values are read at once; the others start with
 * a header that either points to an earlier value or leads through readReferable() to
 * readInline(). Strings, traits and values each have a table that grows in reading order, and that
 * order must match the sender's, or later indexes would find the wrong entry. Failure is kept in
 * the input, which the loops over claimed counts ask before going on.
 */
#include "runtime/data/Amf3Reader.h"

#include <algorithm>

namespace korvel {

namespace {

/// A sparse array with more holes than this for each item is kept as an object, which answers to the same indexes.
constexpr qsizetype MAX_HOLES_PER_ITEM = 64;

// Shifts the sign, bit 28, to the top and back again, which copies it into the upper bits:
// 0x1fffffff becomes -1, while 0x0fffffff stays 268435455.
int signed29(quint32 bits)
{
    return static_cast<int>(bits << 3) >> 3;
}

/// The lowest bit of a header tells a value that follows from a reference to an earlier one.
bool isInline(quint32 header)
{
    return (header & 1) != 0;
}

// Joins the two parts of an AMF3 array. With two items and one named member the limit is 2 + 64 =
// 66, so a key of 67 turns the whole array into an object and 66 does not. A key that is no number
// counts as 0 in this test.
Value arrayOf(Value::Items dense, const Value::Members& associative)
{
    const qsizetype indexLimit = std::ssize(dense) + std::ssize(associative) * MAX_HOLES_PER_ITEM;
    const auto isFarAway = [indexLimit](const Value::Member& member) { return member.key.toInt() > indexLimit; };
    Value array = Value::list(std::move(dense));
    if (std::ranges::any_of(associative, isFarAway)) {
        for (const auto& [key, item] : std::exchange(array, Value::object()).entries())
            array.set(key, item);
    }
    for (const auto& [key, item] : associative)
        array.set(key, item);
    return array;
}

} // namespace

Value Amf3Reader::readValue()
{
    _input.chargeValue();
    switch (const auto marker = static_cast<Amf3Marker>(_input.read<quint8>())) {
    case Amf3Marker::Undefined: return {};
    case Amf3Marker::Null: return nullptr;
    case Amf3Marker::False: return false;
    case Amf3Marker::True: return true;
    case Amf3Marker::Integer: return signed29(readU29());
    case Amf3Marker::Double: return _input.read<double>();
    case Amf3Marker::String: return readString();
    // Relies on the enum having no gaps: what is left up to Dictionary starts with a header, and
    // any higher byte is unknown.
    default: return marker <= Amf3Marker::Dictionary ? readReferable(marker) : _input.fail();
    }
}

// Takes seven bits from each of up to three bytes while the top bit is set, then all eight of a
// fourth, which makes 29. The bytes 0x82 0x2c give 2 * 128 + 44 = 300.
quint32 Amf3Reader::readU29()
{
    quint32 bits = 0;
    for (int group = 0; group < 3; ++group) {
        const auto byte = _input.read<quint8>();
        bits = bits << 7 | (byte & 0x7f);
        if (byte < 0x80)
            return bits;
    }
    return bits << 8 | _input.read<quint8>();
}

QString Amf3Reader::readString()
{
    const quint32 header = readU29();
    const quint32 sizeOrIndex = header >> 1;
    if (isInline(header)) {
        QString text = _input.readText(sizeOrIndex);
        // The empty text gets no index, so storing it would shift all later ones.
        if (sizeOrIndex > 0)
            _strings.append(text);
        return text;
    }
    if (sizeOrIndex >= _strings.size())
        return _input.fail().toString();
    // A reference of a byte or two can stand for a long text, so it pays for that length each
    // time.
    _input.charge(_strings[sizeOrIndex].size());
    return _strings[sizeOrIndex];
}

Value Amf3Reader::readReferable(Amf3Marker marker)
{
    const quint32 header = readU29();
    if (!isInline(header))
        return _input.follow(_objects, header >> 1);
    return _input.readReferable(_objects, [&] { return readInline(marker, header >> 1); });
}

// The header comes without its reference bit. What remains is a size in bytes, a count or, for an
// object, the flags of its traits; a date ignores it.
Value Amf3Reader::readInline(Amf3Marker marker, quint32 header)
{
    switch (marker) {
    case Amf3Marker::Date: return _input.read<double>();
    case Amf3Marker::Array: return readArray(header);
    case Amf3Marker::Object: return readObject(header);
    // Charged first, so that bytes beyond the allowance are not copied: the failure empties the
    // input, and take() then gives nothing.
    case Amf3Marker::ByteArray: _input.charge(header); return Value::bytes(_input.take(header).toByteArray());
    case Amf3Marker::IntVector: return readNumberVector<qint32>(header);
    case Amf3Marker::UintVector: return readNumberVector<quint32>(header);
    case Amf3Marker::DoubleVector: return readNumberVector<double>(header);
    case Amf3Marker::ObjectVector: return readObjectVector(header);
    case Amf3Marker::Dictionary: return readDictionary(header);
    case Amf3Marker::Xml:
    case Amf3Marker::XmlDocument: return _input.readText(header);
    default: return _input.fail();
    }
}

Value::Members Amf3Reader::readMembers()
{
    Value::Members members;
    for (QString key = readString(); !key.isEmpty() && !_input.failed(); key = readString())
        members.push_back({key, readValue()});
    return members;
}

Value::Items Amf3Reader::readItems(quint32 count)
{
    Value::Items items;
    while (items.size() < count && !_input.failed())
        items.push_back(readValue());
    return items;
}

Value Amf3Reader::readArray(quint32 denseCount)
{
    // The named members stand before the items in the data, so they need a statement of their own;
    // the order in which arguments are evaluated is not fixed.
    const Value::Members associative = readMembers();
    return arrayOf(readItems(denseCount), associative);
}

// The lowest bit tells inline traits from a reference, the next two are the flags below, and the
// rest counts the sealed keys. A header of 5 thus means inline, dynamic and no sealed keys.
Amf3Reader::Traits Amf3Reader::readTraits(quint32 header)
{
    constexpr quint32 EXTERNALIZABLE = 2;
    constexpr quint32 DYNAMIC = 4;
    if (!isInline(header) && header >> 1 < _traits.size())
        return _traits[header >> 1];
    // An index beyond the table ends here as well. The body of an externalizable object has a form
    // known only to its class, so there is no way to read past it.
    if (!isInline(header) || (header & EXTERNALIZABLE) != 0) {
        _input.fail();
        return {};
    }
    [[maybe_unused]] const QString className = readString();
    Traits traits{(header & DYNAMIC) != 0, {}};
    while (traits.sealedKeys.size() < header >> 3 && !_input.failed())
        traits.sealedKeys.append(readString());
    return _traits.emplace_back(std::move(traits));
}

Value Amf3Reader::readObject(quint32 header)
{
    // A copy, because nested objects may add to _traits and move its entries while this one is
    // being read.
    const Traits traits = readTraits(header);
    Value object = Value::object();
    for (const QString& key : traits.sealedKeys) {
        // Objects that share traits do not repeat the keys in the data, but each result holds
        // them, so each object pays.
        _input.charge(key.size());
        if (_input.failed())
            return {};
        object.set(key, readValue());
    }
    if (traits.isDynamic) {
        for (const auto& [key, value] : readMembers())
            object.set(key, value);
    }
    return object;
}

template <typename Number>
Value Amf3Reader::readNumberVector(quint32 count)
{
    [[maybe_unused]] const auto isFixed = _input.read<quint8>();
    Value::Items items;
    while (items.size() < count && !_input.failed()) {
        // These numbers have no markers and do not pass through readValue(), which would otherwise
        // charge for them.
        _input.chargeValue();
        items.emplace_back(_input.read<Number>());
    }
    return Value::list(std::move(items));
}

Value Amf3Reader::readObjectVector(quint32 count)
{
    [[maybe_unused]] const auto isFixed = _input.read<quint8>();
    [[maybe_unused]] const QString itemType = readString();
    return Value::list(readItems(count));
}

Value Amf3Reader::readDictionary(quint32 count)
{
    [[maybe_unused]] const auto hasWeakKeys = _input.read<quint8>();
    Value object = Value::object();
    for (quint32 entry = 0; entry < count && !_input.failed(); ++entry) {
        // A key may be any kind of value and is turned into text. It is read in its own statement
        // so that it surely comes before its value.
        const QString key = readValue().toString();
        object.set(key, readValue());
    }
    return object;
}

} // namespace korvel
