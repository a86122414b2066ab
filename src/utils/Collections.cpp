/*
 * Helpers for loosely typed data: merging, searching, removing duplicates, building nested objects
 * and testing for emptiness. Most of those that change something do so in place, through the
 * reference they are given. The searches and the unique() overloads for Value share
 * looselyEqual(), and those overloads sort first, because std::unique only sees neighbours.
 */
#include "utils/Utils.h"

#include <functional>

namespace korvel::Utils {

namespace {

/// A number equals its decimal text, true is 1 and null is missing. An object or a list is the same as no other.
bool looselyEqual(const Value& a, const Value& b)
{
    // Null is settled first, so a missing value never equals 0 or an empty text.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.isString() && b.isString())
        return a == b;
    return a.number() && a.number() == b.number();
}

/// Sorts by `order` of each entry's key and keeps the last of each run of equal keys.
template <typename Key, typename Order>
void sortAndThin(Value& list, Key key, Order order)
{
    Value::Items items = list.items();
    std::ranges::stable_sort(items, std::less(), [&](const Value& item) { return std::invoke(order, key(item)); });
    const auto sameKey = [&](const Value& a, const Value& b) { return looselyEqual(key(a), key(b)); };
    // Walking backwards makes std::unique keep the last entry of each run and gather the survivors
    // at the end; base() marks where they start. Sorted entries a1, a2, b with equal keys in a1
    // and a2 become a2, b. The stable sort ensures that a2 is the later one of the original list.
    items.erase(items.begin(), std::unique(items.rbegin(), items.rend(), sameKey).base());
    list = Value::list(std::move(items));
}

} // namespace

Value& mergeObjects(Value& target, const Value& source)
{
    for (const auto& [key, value] : source.entries()) {
        // A null in the source leaves the target's own value in place.
        if (!value.isNull())
            target.set(key, value);
    }
    return target;
}

Value clone(const Value& value)
{
    return value;
}

bool inArray(const Value& value, const Value& list)
{
    return std::ranges::any_of(list.items(), [&](const Value& item) { return looselyEqual(item, value); });
}

void unique(Value& list)
{
    sortAndThin(list, std::identity(), [](const Value& item) { return item.toString(); });
}

void unique(std::vector<int>& list)
{
    // The order is that of the decimal texts, so 9, 10, 2, 10 becomes 10, 2, 9.
    std::ranges::sort(list, std::less(), [](int number) { return QString::number(number); });
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

void unique(Value& list, const QString& field)
{
    const auto fieldOf = [&field](const Value& item) { return item[field]; };
    sortAndThin(list, fieldOf, [](const Value& key) { return key.toNumber(); });
}

Value& initObject(Value& root, std::initializer_list<QString> keys)
{
    Value* inner = &root;
    for (const QString& key : keys) {
        // Steps into each key in turn and creates an object only where there is null. Keys "a" and
        // "b" on an empty root leave an object b inside a, and b is returned; without keys the
        // root itself is.
        inner = &inner->edit(key);
        if (inner->isNull())
            *inner = Value::object();
    }
    return *inner;
}

bool empty(const Value& value)
{
    if (value.isList())
        return value.size() == 0;
    return value.isNumber() ? value.rawNumber() == 0 : !value.toBool();
}

bool isEmpty(const Value& value)
{
    if (value.isString())
        return !value.toBool();
    // An object whose members are all null counts as empty, as does one without members.
    return std::ranges::all_of(value.entries(), [](const Value::Member& member) { return member.value.isNull(); });
}

} // namespace korvel::Utils
