#pragma once

#include "runtime/data/Value.h"

#include <QByteArray>

#include <optional>
#include <vector>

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
        /// The address of its members, which copies share.
        const Value::Members* members = nullptr;
        Value object;
        qsizetype start = 0;
        qsizetype length = 0;
    };

    const Passage* find(const Value::Members& members) const;
    /// Fills `_slots` once the text is written.
    void index();

    qsizetype _shortestPassage;
    QByteArray _text;
    std::vector<Passage> _passages;
    /// The passages by the address of their members, in open addressing: each slot holds the number of a passage
    /// plus one, or 0 when it is free, and there are at least twice as many slots as passages. It costs far less to
    /// fill than a map that takes the passages one by one.
    std::vector<quint32> _slots;
};

/// Nothing for text that is not JSON or is nested too deeply.
std::optional<Value> decode(const QByteArray& text);

} // namespace korvel::Json
