/*
 * Turns one AMF0 value into a Value by choosing on its marker byte and calling itself for whatever
 * an object or array holds. Objects and arrays take their places in _objects as they begin, and a
 * reference marker counts by that order. After a failure the methods still return something, so
 * the result means nothing until the input's failed() has been asked.
 */
#include "runtime/data/Amf0Reader.h"

namespace korvel {

Value Amf0Reader::readValue()
{
    _input.chargeValue();
    switch (static_cast<Amf0Marker>(_input.read<quint8>())) {
    case Amf0Marker::Number: return _input.read<double>();
    case Amf0Marker::Boolean: return _input.read<quint8>() != 0;
    case Amf0Marker::String: return readString();
    case Amf0Marker::LongString:
    case Amf0Marker::XmlDocument: return _input.readText(_input.read<quint32>());
    case Amf0Marker::Null: return nullptr;
    case Amf0Marker::Undefined:
    case Amf0Marker::Unsupported: return {};
    case Amf0Marker::Date: return readDate();
    case Amf0Marker::Reference: return _input.follow(_objects, _input.read<quint16>());
    case Amf0Marker::Object: return readObject();
    case Amf0Marker::TypedObject: {
        [[maybe_unused]] const QString className = readString();
        return readObject();
    }
    case Amf0Marker::EcmaArray: {
        // Read only to get past it: the members end at an empty key and an end marker, as in a
        // plain object.
        [[maybe_unused]] const auto countHint = _input.read<quint32>();
        return readObject();
    }
    case Amf0Marker::StrictArray: return readStrictArray();
    case Amf0Marker::SwitchToAmf3: return _amf3.readValue();
    default: return _input.fail();
    }
}

QString Amf0Reader::readString()
{
    return _input.readText(_input.read<quint16>());
}

Value Amf0Reader::readDate()
{
    const auto milliseconds = _input.read<double>();
    // Its two bytes must be consumed, or the next marker would be read from them.
    [[maybe_unused]] const auto timeZone = _input.read<qint16>();
    return milliseconds;
}

Value Amf0Reader::readObject()
{
    return _input.readReferable(_objects, [this] {
        Value object = Value::object();
        // After a failure readString() gives an empty text, which ends this loop too.
        for (QString key = readString(); !key.isEmpty(); key = readString())
            object.set(key, readValue());
        return static_cast<Amf0Marker>(_input.read<quint8>()) == Amf0Marker::ObjectEnd ? object : _input.fail();
    });
}

Value Amf0Reader::readStrictArray()
{
    return _input.readReferable(_objects, [this] {
        Value::Items items;
        // The items are added one by one, with nothing reserved for a count that the data merely
        // claims.
        for (const auto count = _input.read<quint32>(); items.size() < count && !_input.failed();)
            items.push_back(readValue());
        return Value::list(std::move(items));
    });
}

} // namespace korvel
