#pragma once

#include "runtime/data/Amf3Reader.h"

namespace korvel {

/// The byte in front of each AMF0 value.
enum class Amf0Marker : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0a,
    Date = 0x0b,
    LongString = 0x0c,
    Unsupported = 0x0d,
    XmlDocument = 0x0f,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

/// Reads the AMF0 value of one remoting header or message, with the AMF3 values inside it. Failure shows in the input.
class Amf0Reader {
public:
    explicit Amf0Reader(AmfInput& input) : _input(input), _amf3(input) {}

    Value readValue();

private:
    QString readString();
    Value readDate();
    Value readObject();
    Value readStrictArray();

    AmfInput& _input;
    Amf3Reader _amf3;
    AmfInput::References _objects;
};

} // namespace korvel
