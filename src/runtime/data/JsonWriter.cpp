#include "runtime/data/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace korvel::Json {

namespace {

void writeNumber(std::string& out, double number)
{
    constexpr double WHOLE_LIMIT = 1e15;
    char digits[32];
    if (!std::isfinite(number))
        out += "null";
    else if (std::abs(number) < WHOLE_LIMIT && number == std::trunc(number))
        out.append(digits, std::to_chars(digits, std::end(digits), static_cast<qint64>(number)).ptr);
    else
        out.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

bool needsEscape(char byte)
{
    return byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ';
}

std::string escaped(char byte)
{
    constexpr char HEX_DIGITS[] = "0123456789abcdef";
    switch (byte) {
    case '"':
    case '\\': return {'\\', byte};
    case '\n': return "\\n";
    default: return {'\\', 'u', '0', '0', HEX_DIGITS[byte >> 4], HEX_DIGITS[byte & 0xf]};
    }
}

void writeString(std::string& out, const QByteArray& utf8)
{
    out += '"';
    for (const char* next = utf8.begin(); next != utf8.end();) {
        const char* special = std::find_if(next, utf8.end(), needsEscape);
        out.append(next, special);
        next = special;
        if (special != utf8.end())
            out += escaped(*next++);
    }
    out += '"';
}

/// Keys and most texts are plain ASCII with nothing to escape, which goes in as it stands, in one pass, rather than
/// through a UTF-8 copy.
void writeString(std::string& out, QStringView text)
{
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(text.size()) + 2);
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

} // namespace

/// Fills an encoder, drawing on what the one before it wrote.
class Encoder::Writer {
public:
    /// Without `next`, nothing is kept for another encoder to draw on.
    Writer(std::string& out, Encoder* next, const Encoder& last) : _out(out), _next(next), _last(last) {}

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
        const size_t start = _out.size();
        if (const auto known = _last._passages.find(&object.members()); known != _last._passages.end())
            _out.append(_last._text, known->second.start, known->second.length);
        else
            writeMembers(object.members());
        if (const size_t length = _out.size() - start; _next && length >= _next->_shortestPassage)
            _next->_passages[&object.members()] = {object, start, length};
    }

    void writeMembers(const Value::Members& members)
    {
        _out += '{';
        for (const char* separator = ""; const auto& [key, value] : members) {
            if (value.isMissing())
                continue;
            _out += std::exchange(separator, ",");
            writeString(_out, key);
            _out += ':';
            write(value);
        }
        _out += '}';
    }

    std::string& _out;
    Encoder* _next;
    const Encoder& _last;
};

QByteArray Encoder::encode(const Value& value)
{
    Encoder next(_shortestPassage);
    next._text.reserve(_text.size() + _text.size() / 8);
    Writer(next._text, &next, *this).write(value);
    *this = std::move(next);
    return QByteArray::fromStdString(_text);
}

QByteArray encode(const Value& value)
{
    const Encoder none{};
    std::string text;
    Encoder::Writer(text, nullptr, none).write(value);
    return QByteArray::fromStdString(text);
}

} // namespace korvel::Json
