/*
 * Parses JSON by recursive descent over a view that shrinks from the front as text is consumed.
 * The skip methods report whether they found what was asked for, and the read methods give nothing
 * at the first error, which their callers pass on without trying anything else. Members are set in
 * the order of the text.
 */
#include "runtime/data/Json.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace korvel::Json {

namespace {

// Bounds the recursion and so the use of the stack. The outermost value has depth 0, so one inside
// 129 nested lists has depth 129 and is refused.
constexpr int MAX_DEPTH = 128;
constexpr std::string_view BYTE_ORDER_MARK = "\xef\xbb\xbf";

/// Qt's own parser sorts the members of an object, and their order means something to us.
class Reader {
public:
    explicit Reader(std::string_view text) : _rest(text) {}

    std::optional<Value> readDocument()
    {
        skip(BYTE_ORDER_MARK);
        auto value = readValue(0);
        skipSpace();
        // Only white space may follow the value; any other rest makes the whole text invalid.
        return _rest.empty() ? value : std::nullopt;
    }

private:
    bool skip(std::string_view word)
    {
        const bool found = _rest.starts_with(word);
        _rest.remove_prefix(found ? word.size() : 0);
        return found;
    }

    std::string_view take(size_t count)
    {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    // When nothing but spaces is left, the search gives npos, and take() cuts that down to what
    // there is.
    void skipSpace() { take(_rest.find_first_not_of(" \t\r\n")); }
    bool skipDigits() { return !take(_rest.find_first_not_of("0123456789")).empty(); }

    bool skipToken(std::string_view token)
    {
        skipSpace();
        return skip(token);
    }

    std::optional<Value> readValue(int depth)
    {
        if (depth > MAX_DEPTH)
            return std::nullopt;
        if (skipToken("{"))
            return readObject(depth + 1);
        // skipToken() has dropped the spaces even if it found no brace, so plain skip() is enough
        // from here on.
        if (skip("["))
            return readList(depth + 1);
        if (skip("\""))
            return readString();
        if (skip("true"))
            return true;
        if (skip("false"))
            return false;
        if (skip("null"))
            return nullptr;
        return readNumber();
    }

    std::optional<Value> readObject(int depth)
    {
        Value object = Value::object();
        if (skipToken("}"))
            return object;
        do {
            // Each step runs only if the one before it succeeded, so a bad key or a lacking colon
            // leaves the value empty.
            const auto key = skipToken("\"") ? readString() : std::nullopt;
            auto value = key && skipToken(":") ? readValue(depth) : std::nullopt;
            if (!value)
                return std::nullopt;
            object.set(*key, std::move(*value));
        } while (skipToken(","));
        // The failed search for a comma has already skipped the spaces. After a comma the loop
        // insists on another member, which is why {"a":1,} is refused.
        return skip("}") ? std::optional(object) : std::nullopt;
    }

    std::optional<Value> readList(int depth)
    {
        Value list = Value::list();
        if (skipToken("]"))
            return list;
        do {
            auto item = readValue(depth);
            if (!item)
                return std::nullopt;
            list.append(std::move(*item));
        } while (skipToken(","));
        return skip("]") ? std::optional(list) : std::nullopt;
    }

    std::optional<QString> readString()
    {
        const auto isSpecial = [](char byte) {
            // Without the cast, bytes from 0x80 on would be negative where char is signed, and
            // UTF-8 text would pass for control characters.
            return byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < ' ';
        };
        QString text = "";
        while (true) {
            // Runs end only at ASCII bytes or at the end of the text, so no UTF-8 sequence is
            // split between two conversions.
            const std::string_view plain = take(std::ranges::find_if(_rest, isSpecial) - _rest.begin());
            text += QString::fromUtf8(plain.data(), std::ssize(plain));
            if (skip("\""))
                return text;
            const auto escaped = skip("\\") ? readEscape() : std::nullopt;
            // Reached at a raw control character, at the end of an unclosed string and after a bad
            // escape.
            if (!escaped)
                return std::nullopt;
            text += *escaped;
        }
    }

    // Gives one UTF-16 unit. A character beyond 16 bits is written as two escapes, whose units
    // come to stand side by side in the text and form the pair.
    std::optional<QChar> readEscape()
    {
        constexpr std::string_view LETTERS = "\"\\/bfnrt";
        constexpr std::string_view MEANINGS = "\"\\/\b\f\n\r\t";
        constexpr size_t UNIT_DIGITS = 4;
        if (skip("u")) {
            const std::string_view digits = take(UNIT_DIGITS);
            quint16 unit = 0;
            const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
            // Parsing stops at the first character that is no hex digit, so 12g4 ends after two
            // and is refused, as are fewer than four digits.
            return end - digits.data() == UNIT_DIGITS ? std::optional(QChar(unit)) : std::nullopt;
        }
        // The two tables match by position: n is at 5 in the first, and the line feed at 5 in the
        // second. At the end of the text take() gives nothing, and the search finds no position.
        const size_t position = LETTERS.find_first_of(take(1));
        return position < LETTERS.size() ? std::optional(QChar::fromLatin1(MEANINGS[position])) : std::nullopt;
    }

    // Checks the grammar of JSON, which is stricter than std::from_chars. Of 01 it takes only the
    // 0, and the 1 left over then fails in the caller.
    bool skipNumber()
    {
        skip("-");
        if (!skip("0") && !skipDigits())
            return false;
        if (skip(".") && !skipDigits())
            return false;
        if (!skip("e") && !skip("E"))
            return true;
        if (!skip("+"))
            skip("-");
        return skipDigits();
    }

    std::optional<Value> readNumber()
    {
        const char* start = _rest.data();
        double number = 0;
        // skipNumber() has moved the front of _rest to the end of the number, which bounds the
        // conversion. A number too large for a double, such as 1e999, is refused.
        if (!skipNumber() || std::from_chars(start, _rest.data(), number).ec != std::errc())
            return std::nullopt;
        return number;
    }

    std::string_view _rest;
};

} // namespace

std::optional<Value> decode(const QByteArray& text)
{
    return Reader({text.constData(), static_cast<size_t>(text.size())}).readDocument();
}

} // namespace korvel::Json
