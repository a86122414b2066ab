#pragma once

#include "runtime/data/Md5.h"
#include "utils/Utils.h"

namespace korvel {

/// The packed text of a value and the digest of that text, worked out again only when the value has changed.
class PackedField {
public:
    const PackedField& pack(const Value& value)
    {
        if (_text.isEmpty() || value != _value) {
            _value = value;
            _text = Utils::encode(value);
            _digest = md5(_text);
        }
        return *this;
    }

    const QString& text() const { return _text; }
    const QString& digest() const { return _digest; }

private:
    Value _value;
    QString _text;
    QString _digest;
};

} // namespace korvel
