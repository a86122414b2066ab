/*
 * Implements a loosely typed tree value whose copies share lists and objects until one of them is
 * changed. Reads go through items(), members() and item(), which answer with static empty objects
 * where there is nothing to find. Changes go through ownItems() and ownObject(), which first
 * convert the value to the kind needed and clone storage that another copy still holds. The type
 * is the index of the active variant alternative, so the enum and the variant must keep the same
 * order.
 */
#include "runtime/data/Value.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

const Value& missing()
{
    // One static instance, so that a failed lookup can return a reference that stays valid.
    static const Value value;
    return value;
}

/// The index that `key` spells in its one plain decimal form, or -1.
qsizetype indexIn(QAnyStringView key)
{
    if (key.isEmpty() || !key.front().isDigit())
        return -1;
    // Printing the number again rejects other spellings: "07" gives 7, which prints as "7" and
    // differs. A number too large for int parses as 0 and fails the same way.
    const int index = key.toString().toInt();
    return QString::number(index) == key ? index : -1;
}

QString spell(double number)
{
    constexpr double EXPONENT_FROM = 1e21;
    constexpr double EXPONENT_BELOW = 1e-6;
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0)
        return "0";
    // Plain digits from 1e-6 up to but not including 1e21, an exponent outside that: 1e20 is
    // written with all its digits, 1e21 as "1e+21".
    const bool plain = std::abs(number) >= EXPONENT_BELOW && std::abs(number) < EXPONENT_FROM;
    return QString::number(number, plain ? 'f' : 'e', QLocale::FloatingPointShortest);
}

std::optional<double> finite(double number)
{
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<double> parseNumber(const QString& text)
{
    const QStringView digits = QStringView(text).trimmed();
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const double number = digits.startsWith(u"0x", Qt::CaseInsensitive)
                              ? static_cast<double>(digits.toLongLong(&ok, 16))
                              : digits.toDouble(&ok);
    return ok ? finite(number) : std::nullopt;
}

} // namespace

int toInt32(double number)
{
    constexpr double RANGE = 4294967296.0;
    // The remainder comes first because a double beyond the range of qint64 must not be cast.
    // 3000000000 passes fmod unchanged and wraps to -1294967296; 4294967297 leaves 1.
    return std::isfinite(number) ? static_cast<int>(static_cast<qint64>(std::fmod(number, RANGE))) : 0;
}

/// Members in their order. Most objects are small and are searched; a large one gets an index.
class Value::Object {
public:
    const Members& members() const { return _members; }

    qsizetype find(QAnyStringView key) const
    {
        // The index is either empty or covers every member, so a key that it lacks is not in the
        // object.
        if (!_index.isEmpty())
            return _index.value(key.toString(), -1);
        const auto found = std::ranges::find_if(_members, [key](const Member& member) { return member.key == key; });
        return found == _members.end() ? -1 : found - _members.begin();
    }

    Value& edit(QAnyStringView key)
    {
        if (const qsizetype position = find(key); position >= 0)
            return _members[position].value;
        _members.push_back({key.toString(), {}});
        extendIndex();
        return _members.back().value;
    }

    void remove(qsizetype position)
    {
        // Later members move down by one, which makes their indexed positions stale, so the index
        // is built again from nothing, or left out when fewer than 32 members remain.
        _members.erase(_members.begin() + position);
        _index.clear();
        extendIndex();
    }

private:
    static constexpr qsizetype INDEXED_FROM = 32;

    void extendIndex()
    {
        if (std::ssize(_members) < INDEXED_FROM)
            return;
        // Keys are distinct, so the size of the index is also the first position not yet in it.
        // The 32nd member brings in positions 0 to 31 at once, later ones a single entry each.
        for (qsizetype position = _index.size(); position < std::ssize(_members); ++position)
            _index.insert(_members[position].key, position);
    }

    Members _members;
    QHash<QString, qsizetype> _index;
};

Value::Value(std::initializer_list<Member> members) : _data(std::make_shared<Object>())
{
    // A repeated key keeps its first place and takes the last value.
    for (const auto& [key, value] : members)
        set(key, value);
}

Value Value::object()
{
    Value value;
    value.ownObject();
    return value;
}

Value Value::list(Items items)
{
    Value value;
    value._data = std::make_shared<Items>(std::move(items));
    return value;
}

Value Value::bytes(QByteArray bytes)
{
    Value value;
    value._data.emplace<QByteArray>(std::move(bytes));
    return value;
}

bool Value::toBool() const
{
    switch (type()) {
    case Type::Bool: return std::get<bool>(_data);
    // The comparison is false for NaN as well as for 0.
    case Type::Number: return std::abs(std::get<double>(_data)) > 0;
    case Type::String: return !std::get<QString>(_data).isEmpty();
    // Lists, objects and bytes are true even when empty.
    default: return !isNull();
    }
}

std::optional<double> Value::number() const
{
    switch (type()) {
    case Type::Bool: return std::get<bool>(_data) ? 1 : 0;
    case Type::Number: return finite(std::get<double>(_data));
    case Type::String: return parseNumber(std::get<QString>(_data));
    default: return std::nullopt;
    }
}

QString Value::toString(const QString& fallback) const
{
    switch (type()) {
    case Type::Bool: return std::get<bool>(_data) ? "true" : "false";
    case Type::Number: return spell(std::get<double>(_data));
    case Type::String: return std::get<QString>(_data);
    default: return fallback;
    }
}

QByteArray Value::toBytes() const
{
    return isBytes() ? std::get<QByteArray>(_data) : QByteArray();
}

qsizetype Value::size() const
{
    return isList() ? std::ssize(items()) : std::ssize(members());
}

const Value& Value::operator[](QAnyStringView key) const
{
    if (isList())
        return item(indexIn(key));
    const qsizetype position = isObject() ? std::get<std::shared_ptr<Object>>(_data)->find(key) : -1;
    return position < 0 ? missing() : members()[position].value;
}

const Value& Value::item(qsizetype index) const
{
    // An object answers to the index as text. This cannot recurse further, since operator[] comes
    // back here only for lists.
    if (isObject())
        return (*this)[QString::number(index)];
    return index >= 0 && index < size() ? items()[index] : missing();
}

const Value::Items& Value::items() const
{
    static const Items none;
    return isList() ? *std::get<std::shared_ptr<Items>>(_data) : none;
}

const Value::Members& Value::members() const
{
    static const Members none;
    return isObject() ? std::get<std::shared_ptr<Object>>(_data)->members() : none;
}

Value::Members Value::entries() const
{
    Members entries = members();
    for (qsizetype index = 0; index < std::ssize(items()); ++index) {
        if (!items()[index].isMissing())
            entries.push_back({QString::number(index), items()[index]});
    }
    return entries;
}

Value& Value::edit(QAnyStringView key)
{
    // Only an existing list takes a numeric key as an index: edit("0") on a missing value makes an
    // object, while edit(0) makes a list.
    const qsizetype index = isList() ? indexIn(key) : -1;
    return index >= 0 ? editItem(index) : ownObject().edit(key);
}

Value& Value::editItem(qsizetype index)
{
    // Index 70000 turns a list of 3 into an object, but extends a list of exactly 70000 by one, so
    // appending by index works at any length.
    if (isObject() || index < 0 || (index >= MAX_INDEX && index > size()))
        return ownObject().edit(QString::number(index));
    Items& own = ownItems();
    // Setting index 5 in a list of 3 leaves holes at 3 and 4.
    if (index >= std::ssize(own))
        own.resize(index + 1);
    return own[index];
}

Value& Value::set(QAnyStringView key, Value value)
{
    // `value` is a copy of its own, so it may come from this same tree, even though edit() can
    // move or replace the storage it was read from.
    edit(key) = std::move(value);
    return *this;
}

Value& Value::append(Value value)
{
    ownItems().push_back(std::move(value));
    return *this;
}

void Value::remove(QAnyStringView key)
{
    // has() ensures that the index exists and is no hole, so edit() neither grows the list nor
    // makes an object of it.
    if (isList() && has(key)) {
        edit(key) = Value();
    } else if (isObject()) {
        // Looked up before ownObject(), so an absent key causes no clone. The position still holds
        // in a clone, which keeps the order.
        if (const qsizetype position = std::get<std::shared_ptr<Object>>(_data)->find(key); position >= 0)
            ownObject().remove(position);
    }
}

bool Value::operator==(const Value& other) const
{
    // Settles equal scalars, and lists or objects that share storage, without a walk. Scalars that
    // differ here are unequal for good.
    if (_data == other._data)
        return true;
    if (type() != other.type() || size() != other.size())
        return false;
    if (isList())
        return items() == other.items();
    return isObject() && std::ranges::all_of(members(), [&](const Member& it) { return it.value == other[it.key]; });
}

Value::Items& Value::ownItems()
{
    // The clone is shallow: nested lists and objects stay shared until they are edited themselves.
    // A value that is no list starts empty, as items() is empty for it.
    if (!isList() || std::get<std::shared_ptr<Items>>(_data).use_count() > 1)
        _data = std::make_shared<Items>(items());
    return *std::get<std::shared_ptr<Items>>(_data);
}

Value::Object& Value::ownObject()
{
    if (!isObject()) {
        auto object = std::make_shared<Object>();
        // A list [a, hole, c] becomes {"0": a, "2": c}, and a scalar an empty object. `_data` is
        // replaced only after the loop, because entries() reads from it.
        for (const auto& [key, value] : entries())
            object->edit(key) = value;
        _data = std::move(object);
    }
    auto& object = std::get<std::shared_ptr<Object>>(_data);
    if (object.use_count() > 1)
        object = std::make_shared<Object>(*object);
    return *object;
}

} // namespace korvel
