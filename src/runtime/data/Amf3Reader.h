/*
 * Declares the recursive AMF3 parser together with its reference tables. The tables last as long
 * as the reader, so values that refer to each other must be read with the same one, in the order
 * in which they were written.
 */
#pragma once

#include "runtime/data/Amf3Marker.h"
#include "runtime/data/AmfInput.h"

#include <QStringList>

namespace korvel {

/// Reads AMF3 values that share one set of reference tables. Failure shows in the input.
class Amf3Reader {
public:
    explicit Amf3Reader(AmfInput& input) : _input(input) {}

    Value readValue();

private:
    // The shape that objects may share: the values of the sealed keys follow in this order without
    // their names, and a dynamic object adds named members after them.
    struct Traits {
        bool isDynamic = false;
        QStringList sealedKeys;
    };

    quint32 readU29();
    QString readString();
    Value readReferable(Amf3Marker marker);
    Value readInline(Amf3Marker marker, quint32 header);
    Value::Members readMembers();
    Value::Items readItems(quint32 count);
    Value readArray(quint32 denseCount);
    Traits readTraits(quint32 header);
    Value readObject(quint32 header);
    template <typename Number>
    Value readNumberVector(quint32 count);
    Value readObjectVector(quint32 count);
    Value readDictionary(quint32 count);

    // Not owned; it must outlive the reader.
    AmfInput& _input;
    QStringList _strings;
    std::vector<Traits> _traits;
    AmfInput::References _objects;
};

} // namespace korvel
