#pragma once

#include "runtime/data/Value.h"

#include <QByteArray>

#include <map>
#include <optional>

/// JSON text in UTF-8. Members keep their order both ways.
namespace korvel::Json {

/// Compact text. Missing members are left out; holes in a list and numbers that are not finite become null.
QByteArray encode(const Value& value);

/// `encode` for a large value that is written again and again with few changes. An object that is still a copy of
/// one in the last value is not spelt out anew; its text is taken over.
class Encoder {
public:
    /// Objects whose text is shorter than `shortestPassage` bytes are spelt out each time, which costs less than
    /// keeping them.
    explicit Encoder(qsizetype shortestPassage = 1024) : _shortestPassage(shortestPassage) {}

    QByteArray encode(const Value& value);

private:
    friend QByteArray encode(const Value& value);
    class Writer;
    /// Where an object stands in the text. Holding it keeps its storage from being changed or reused.
    struct Passage {
        Value object;
        qsizetype start = 0;
        qsizetype length = 0;
    };

    qsizetype _shortestPassage;
    QByteArray _text;
    /// By the address of their members, which copies share.
    std::map<const Value::Members*, Passage> _passages;
};

/// Nothing for text that is not JSON or is nested too deeply.
std::optional<Value> decode(const QByteArray& text);

} // namespace korvel::Json
