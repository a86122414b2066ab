/*
 * Turns a Value tree into compact JSON text and, through an Encoder, copies unchanged objects out
 * of the text of the run before. The Writer walks the tree, looks each object up by the address of
 * its members among the last run's passages, and writes its members out only when nothing is
 * found. Encoder::encode collects text and passages in a second Encoder, indexes them, and only
 * then lets it replace the old one, which is read from until the walk is over.
 */
#include "runtime/data/Json.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace korvel::Json {

namespace {

void writeNumber(QByteArray& out, double number)
{
    // Whole numbers below the limit go through an integer, so 100000 gives 100000 rather than the
    // shorter 1e+05, and -0.0 gives 0. Other finite numbers get the shortest text that reads back
    // as the same double. JSON has no NaN or infinity, hence null.
    constexpr double WHOLE_LIMIT = 1e15;
    char digits[32];
    if (!std::isfinite(number))
        out += "null";
    else if (std::abs(number) < WHOLE_LIMIT && number == std::trunc(number))
        out.append(digits, std::to_chars(digits, std::end(digits), static_cast<qint64>(number)).ptr - digits);
    else
        out.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
}

bool needsEscape(char byte)
{
    // Without the cast, UTF-8 bytes from 0x80 on would be negative where char is signed, and would
    // pass for control characters.
    return byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ';
}

void writeEscaped(QByteArray& out, char byte)
{
    constexpr char HEX_DIGITS[] = "0123456789abcdef";
    switch (byte) {
    case '"':
    case '\\': out.append('\\').append(byte); break;
    case '\n': out.append("\\n"); break;
    // Only control characters get here, so the byte is below 0x20 and neither half can be
    // negative: a tab, 0x09, ends in the digits 0 and 9.
    default: out.append("\\u00").append(HEX_DIGITS[byte >> 4]).append(HEX_DIGITS[byte & 0xf]);
    }
}

void writeString(QByteArray& out, const QByteArray& utf8)
{
    out += '"';
    for (const char* next = utf8.begin(); next != utf8.end();) {
        const char* special = std::find_if(next, utf8.end(), needsEscape);
        out.append(next, special - next);
        next = special;
        if (special != utf8.end())
            writeEscaped(out, *next++);
    }
    out += '"';
}

/// Keys and most texts are plain ASCII with nothing to escape, which goes in as it stands, in one pass, rather than
/// through a UTF-8 copy.
void writeString(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    // One byte for each letter and two for the quotes. If a letter turns out to need more, the
    // output is cut back to `start`, which drops the quote and letters written so far, and the
    // text starts over as UTF-8.
    out.resize(start + text.size() + 2);
    char* next = out.data() + start;
    *next++ = '"';
    for (const QChar letter : text) {
        const char16_t code = letter.unicode();
        if (code >= 0x80 || needsEscape(static_cast<char>(code))) {
            out.resize(start);
            return writeString(out, text.toUtf8());
        }
        *next++ = static_cast<char>(code);
    }
    *next = '"';
}

std::size_t slotOf(const void* address, std::size_t mask)
{
    // Addresses of heap blocks differ mostly in their middle bits.
    const auto bits = static_cast<quint64>(reinterpret_cast<std::uintptr_t>(address));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
}

} // namespace

/// Fills an encoder, drawing on what the one before it wrote.
class Encoder::Writer {
public:
    /// Without `next`, nothing is kept for another encoder to draw on.
    Writer(QByteArray& out, Encoder* next, const Encoder& last) : _out(out), _next(next), _last(last) {}

    void write(const Value& value)
    {
        switch (value.type()) {
        case Value::Type::Missing:
        case Value::Type::Null: _out += "null"; break;
        case Value::Type::Bool: _out += value.toBool() ? "true" : "false"; break;
        case Value::Type::Number: writeNumber(_out, value.rawNumber()); break;
        case Value::Type::String: writeString(_out, value.toString()); break;
        case Value::Type::Bytes: writeString(_out, value.toBytes().toBase64()); break;
        case Value::Type::List: writeList(value.items()); break;
        case Value::Type::Object: writeObject(value); break;
        }
    }

private:
    void writeList(const Value::Items& items)
    {
        _out += '[';
        for (const char* separator = ""; const Value& item : items) {
            _out += std::exchange(separator, ",");
            write(item);
        }
        _out += ']';
    }

    void writeObject(const Value& object)
    {
        const qsizetype start = _out.size();
        const Value::Members& members = object.members();
        // An address can stand for content because Value clones a shared object before changing
        // it: while another copy holds the object, an edit ends up at a new address.
        if (const Passage* known = _last.find(members))
            _out.append(_last._text.constData() + known->start, known->length);
        else
            writeMembers(members);
        // Offsets count from the start of `_out`, which is the next encoder's own text whenever
        // `_next` is set. Objects inside a copied passage are not visited, so they get no passage
        // of their own in this run.
        if (const qsizetype length = _out.size() - start; _next && length >= _next->_shortestPassage)
            _next->_passages.push_back({&members, object, start, length});
    }

    void writeMembers(const Value::Members& members)
    {
        _out += '{';
        for (const char* separator = ""; const auto& [key, value] : members) {
            // Skipped before the separator is taken, so {a: missing, b: 1} gives {"b":1} without a
            // stray comma. In a list a missing item is written as null instead, which keeps the
            // later items at their index.
            if (value.isMissing())
                continue;
            _out += std::exchange(separator, ",");
            writeString(_out, key);
            _out += ':';
            write(value);
        }
        _out += '}';
    }

    QByteArray& _out;
    Encoder* _next;
    const Encoder& _last;
};

const Encoder::Passage* Encoder::find(const Value::Members& members) const
{
    if (_slots.empty())
        return nullptr;
    const std::size_t mask = _slots.size() - 1;
    // A slot holds a passage's number plus one, and 0 means free. The probe ends because at least
    // half of the slots are free.
    for (std::size_t slot = slotOf(&members, mask); _slots[slot] != 0; slot = (slot + 1) & mask) {
        if (const Passage& passage = _passages[_slots[slot] - 1]; passage.members == &members)
            return &passage;
    }
    return nullptr;
}

void Encoder::index()
{
    if (_passages.empty())
        return;
    // A power of two, so that `mask` can wrap the probe around: 5 passages get bit_ceil(10) = 16
    // slots.
    _slots.assign(std::bit_ceil(2 * _passages.size()), 0);
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t number = 0; number < _passages.size(); ++number) {
        std::size_t slot = slotOf(_passages[number].members, mask);
        while (_slots[slot] != 0)
            slot = (slot + 1) & mask;
        _slots[slot] = static_cast<quint32>(number + 1);
    }
}

QByteArray Encoder::encode(const Value& value)
{
    Encoder next(_shortestPassage);
    // The text is handed out as it is, and shared, so it is written into storage of its own.
    next._text.reserve(_text.size() + _text.size() / 8);
    next._passages.reserve(_passages.size());
    Writer(next._text, &next, *this).write(value);
    next.index();
    *this = std::move(next);
    return _text;
}

QByteArray encode(const Value& value)
{
    // An empty encoder has no slots, so every lookup fails and each object is written in full.
    const Encoder none{};
    QByteArray text;
    Encoder::Writer(text, nullptr, none).write(value);
    return text;
}

} // namespace korvel::Json
