#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QString>

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace korvel {

/// A number as a 32-bit integer: cut towards zero, wrapped around, and 0 when it is not finite.
int toInt32(double number);

/// The loose tree that AMF3 and JSON carry.
///
/// A value is missing until something is put into it, and missing differs from null. An object keeps its keys in the
/// order of their arrival; a list may have holes, which read as missing. The server sends a map with numeric keys now
/// as a list and now as an object, so both answer to an index as well as to its decimal text.
///
/// Reading never fails: whatever is not there is missing. Copies are cheap and independent of each other.
class Value {
public:
    enum class Type { Missing, Null, Bool, Number, String, Bytes, List, Object };
    struct Member;
    using Items = std::vector<Value>;
    using Members = std::vector<Member>;

    /// An index from here on makes an object of a list, so that one stray key cannot allocate without bounds.
    static constexpr qsizetype MAX_INDEX = 1 << 16;

    Value() = default;
    Value(std::nullptr_t) : _data(nullptr) {}
    template <std::same_as<bool> Bool>
    Value(Bool flag) : _data(flag)
    {
    }
    template <typename Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number)
        : _data(static_cast<double>(number))
    {
    }
    Value(const char* text) : _data(QString::fromUtf8(text)) {}
    Value(QLatin1StringView text) : _data(QString(text)) {}
    Value(QString text) : _data(std::move(text)) {}
    /// An object: `Value{{"x", 1}, {"y", 2}}`.
    Value(std::initializer_list<Member> members);

    static Value object();
    static Value list(Items items = {});
    static Value bytes(QByteArray bytes);
    template <typename Range>
    static Value listOf(const Range& range)
    {
        return list(Items(range.begin(), range.end()));
    }

    Type type() const { return static_cast<Type>(_data.index()); }
    bool isMissing() const { return type() == Type::Missing; }
    /// Null or missing.
    bool isNull() const { return type() <= Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isBytes() const { return type() == Type::Bytes; }
    bool isList() const { return type() == Type::List; }
    bool isObject() const { return type() == Type::Object; }

    /// False for null, missing, false, 0, NaN and the empty text. The text "0" is true.
    bool toBool() const;
    /// The finite number that this is or spells (true is 1, the empty text 0), if any.
    std::optional<double> number() const;
    double toNumber(double fallback = 0) const { return number().value_or(fallback); }
    int toInt(int fallback = 0) const { return toInt32(toNumber(fallback)); }
    /// A number exactly as it is stored, finite or not, for the encoders; 0 for everything else.
    double rawNumber() const { return isNumber() ? std::get<double>(_data) : 0; }
    /// A text as it is; a number or a flag spelt out ("3", "0.5", "true"); `fallback` for everything else.
    QString toString(const QString& fallback = {}) const;
    QByteArray toBytes() const;

    /// The length of a list with its holes, or the number of an object's keys; else 0.
    qsizetype size() const;
    bool has(QAnyStringView key) const { return !(*this)[key].isMissing(); }
    const Value& operator[](QAnyStringView key) const;
    const Value& operator[](std::integral auto index) const { return item(static_cast<qsizetype>(index)); }

    /// The items of a list, holes included; empty for everything else.
    const Items& items() const;
    /// The members of an object; empty for everything else.
    const Members& members() const;
    /// Keys and values of an object, or indexes (as text) and items of a list without its holes.
    Members entries() const;

    /// The member to change in place, added when it is missing. What cannot hold the key becomes an object first. The
    /// reference lasts until this value is next changed or copied.
    Value& edit(QAnyStringView key);
    /// The same by index. What is no object becomes a list, and grows holes as needed.
    Value& edit(std::integral auto index) { return editItem(static_cast<qsizetype>(index)); }
    Value& set(QAnyStringView key, Value value);
    Value& set(std::integral auto index, Value value)
    {
        edit(index) = std::move(value);
        return *this;
    }
    /// Adds an item at the end. What is no list becomes an empty one first.
    Value& append(Value value);
    /// Takes a key out of an object, or leaves a hole in a list.
    void remove(QAnyStringView key);

    /// Same type and same content; the order of keys does not count.
    bool operator==(const Value& other) const;

private:
    class Object;

    const Value& item(qsizetype index) const;
    Value& editItem(qsizetype index);
    Items& ownItems();
    Object& ownObject();

    std::variant<std::monostate, std::nullptr_t, bool, double, QString, QByteArray, std::shared_ptr<Items>,
                 std::shared_ptr<Object>>
        _data;
};

struct Value::Member {
    QString key;
    Value value;
};

} // namespace korvel
