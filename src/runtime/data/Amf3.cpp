/*
 * Converts between a Value and AMF3 bytes. Encoding walks the value recursively and appends to one
 * byte array; a short text that comes up again is written as a reference, while lists and objects
 * are written out in full. Decoding leaves the parsing to Amf3Reader and turns a failed input into
 * an empty result.
 */
#include "runtime/data/Amf3.h"

#include "runtime/data/Amf3Reader.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace korvel::Amf3 {

namespace {

// An AMF3 integer has 29 bits in two's complement, so it runs from -268435456 to 268435455.
constexpr double INTEGER_LIMIT = 1 << 28;
constexpr quint32 U29_MASK = (1 << 29) - 1;
/// An inline object with inline traits: dynamic, without sealed members.
constexpr quint32 PLAIN_OBJECT_TRAITS = 0x0b;
/// Longer texts are written out each time, so that our own output never expands more than the reader allows.
constexpr qsizetype MAX_SHARED_STRING_SIZE = 48;

class Writer {
public:
    explicit Writer(KeyOrder order) : _order(order) {}

    const QByteArray& bytes() const { return _bytes; }

    void write(const Value& value)
    {
        switch (value.type()) {
        case Value::Type::Missing: return mark(Amf3Marker::Undefined);
        case Value::Type::Null: return mark(Amf3Marker::Null);
        case Value::Type::Bool: return mark(value.toBool() ? Amf3Marker::True : Amf3Marker::False);
        case Value::Type::Number: return writeNumber(value.rawNumber());
        case Value::Type::String: mark(Amf3Marker::String); return writeString(value.toString());
        case Value::Type::Bytes: mark(Amf3Marker::ByteArray); return writeCounted(value.toBytes());
        case Value::Type::List: return writeList(value.items());
        case Value::Type::Object: return writeObject(value.members());
        }
    }

private:
    void mark(Amf3Marker marker) { _bytes += static_cast<char>(marker); }

    // Writes seven bits to a byte, highest first, with the top bit set on each byte but the last.
    // 300 becomes 0x82 0x2c, as 300 >> 7 is 2 and 44 remains.
    void writeU29(quint32 bits)
    {
        // The fourth byte of the longest form has no continuation bit and so holds eight bits.
        const int lastBits = bits < 1 << 21 ? 7 : 8;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            // Leading zero groups are dropped in the short forms but needed in the longest, which
            // the reader knows by its three continuation bits: 1 << 21 starts with 0x80.
            if (bits >> shift != 0 || lastBits == 8)
                _bytes += static_cast<char>(bits >> shift | 0x80);
        }
        _bytes += static_cast<char>(bits & ((1U << lastBits) - 1));
    }

    // The set low bit marks an inline value, so a count of 5 goes out as 11.
    void writeCount(qsizetype count) { writeU29(static_cast<quint32>(count) << 1 | 1); }

    void writeCounted(const QByteArray& bytes)
    {
        writeCount(bytes.size());
        _bytes += bytes;
    }

    void writeNumber(double number)
    {
        // NaN and the infinities fail the range test and go out as doubles.
        if (number >= -INTEGER_LIMIT && number < INTEGER_LIMIT && number == std::trunc(number)) {
            mark(Amf3Marker::Integer);
            // The mask drops the upper sign bits: -1 is written as 0x1fffffff.
            writeU29(static_cast<quint32>(static_cast<int>(number)) & U29_MASK);
        } else {
            mark(Amf3Marker::Double);
            char bigEndian[sizeof number];
            qToBigEndian(number, bigEndian);
            _bytes.append(bigEndian, sizeof bigEndian);
        }
    }

    void writeString(const QString& text)
    {
        // A clear low bit marks a reference, so the text with index 3 is written as 6.
        if (const auto known = _strings.constFind(text); known != _strings.cend())
            return writeU29(*known << 1);
        if (!text.isEmpty() && text.size() <= MAX_SHARED_STRING_SIZE)
            _strings.insert(text, _stringCount);
        // A long text takes a number although it is never referred to, because the reader stores
        // it as well; without that, later references would point to the wrong text. The empty text
        // has no number on either side.
        _stringCount += text.isEmpty() ? 0 : 1;
        writeCounted(text.toUtf8());
    }

    void writeList(const Value::Items& items)
    {
        mark(Amf3Marker::Array);
        writeCount(std::ssize(items));
        // Named members come before the items; this empty key says that there are none.
        writeString({});
        for (const Value& item : items)
            write(item);
    }

    void writeObject(const Value::Members& members)
    {
        std::vector<std::reference_wrapper<const Value::Member>> ordered(members.begin(), members.end());
        if (_order == KeyOrder::Sorted)
            std::ranges::sort(ordered, std::less(), &Value::Member::key);
        mark(Amf3Marker::Object);
        writeU29(PLAIN_OBJECT_TRAITS);
        writeString({});
        for (const Value::Member& member : ordered) {
            // An empty key would be taken for the end of the members.
            if (member.key.isEmpty() || member.value.isMissing())
                continue;
            writeString(member.key);
            write(member.value);
        }
        writeString({});
    }

    KeyOrder _order;
    QByteArray _bytes;
    QHash<QString, quint32> _strings;
    quint32 _stringCount = 0;
};

} // namespace

QByteArray encode(const Value& value, KeyOrder order)
{
    Writer writer(order);
    writer.write(value);
    return writer.bytes();
}

std::optional<Value> decode(const QByteArray& bytes)
{
    AmfInput input(bytes);
    Value value = Amf3Reader(input).readValue();
    // A missing value is a valid result too, so only the input can tell whether reading failed.
    if (input.failed())
        return std::nullopt;
    return value;
}

} // namespace korvel::Amf3
