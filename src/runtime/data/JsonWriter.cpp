#include "runtime/data/Json.h"

#include <charconv>
#include <cmath>
#include <string>

namespace korvel::Json {

namespace {

void write(std::string& out, const Value& value);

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

void writeList(std::string& out, const Value::Items& items)
{
    out += '[';
    for (const char* separator = ""; const Value& item : items) {
        out += std::exchange(separator, ",");
        write(out, item);
    }
    out += ']';
}

void writeObject(std::string& out, const Value::Members& members)
{
    out += '{';
    for (const char* separator = ""; const auto& [key, value] : members) {
        if (value.isMissing())
            continue;
        out += std::exchange(separator, ",");
        writeString(out, key.toUtf8());
        out += ':';
        write(out, value);
    }
    out += '}';
}

void write(std::string& out, const Value& value)
{
    switch (value.type()) {
    case Value::Type::Missing:
    case Value::Type::Null: out += "null"; break;
    case Value::Type::Bool: out += value.toBool() ? "true" : "false"; break;
    case Value::Type::Number: writeNumber(out, value.rawNumber()); break;
    case Value::Type::String: writeString(out, value.toString().toUtf8()); break;
    case Value::Type::Bytes: writeString(out, value.toBytes().toBase64()); break;
    case Value::Type::List: writeList(out, value.items()); break;
    case Value::Type::Object: writeObject(out, value.members()); break;
    }
}

} // namespace

QByteArray encode(const Value& value)
{
    std::string text;
    write(text, value);
    return QByteArray::fromStdString(text);
}

} // namespace korvel::Json
