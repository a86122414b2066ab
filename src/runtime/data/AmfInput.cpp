/*
 * Hands out bytes from the front of a view it does not own and limits both how far they may expand
 * and how deeply they may nest. While readReferable() reads a value it measures its weight and
 * height, so that follow() can charge a reference without walking the value.
 */
#include "runtime/data/AmfInput.h"

#include <algorithm>

namespace korvel {

namespace {

constexpr int MAX_DEPTH = 64;
// An input of 100 bytes may expand to 1048576 + 100 * 64 = 1054976.
constexpr qint64 BASE_ALLOWANCE = 1 << 20;
constexpr qint64 ALLOWANCE_PER_BYTE = 64;

} // namespace

AmfInput::AmfInput(QByteArrayView bytes) : _rest(bytes), _allowance(BASE_ALLOWANCE + bytes.size() * ALLOWANCE_PER_BYTE)
{
}

Value AmfInput::fail()
{
    _failed = true;
    _rest = {};
    return {};
}

QByteArrayView AmfInput::take(qsizetype count)
{
    if (count > _rest.size()) {
        fail();
        return {};
    }
    return std::exchange(_rest, _rest.sliced(count)).first(count);
}

QString AmfInput::readText(qsizetype size)
{
    charge(size);
    const QByteArrayView bytes = take(size);
    return bytes.isEmpty() ? QString("") : QString::fromUtf8(bytes);
}

void AmfInput::charge(qint64 weight)
{
    _allowance -= weight;
    if (_allowance < 0)
        fail();
}

Value AmfInput::readReferable(References& table, const std::function<Value()>& readValue)
{
    // Kept as an index, since nested values add to the table and may move its entries.
    const size_t slot = table.size();
    table.emplace_back();
    const qint64 allowanceBefore = _allowance;
    // Starts afresh, so that _deepest measures this value alone; the outer maximum is merged back
    // below.
    const int deepestOutside = std::exchange(_deepest, _depth);

    reachDepth(++_depth);
    const Value value = failed() ? Value() : readValue();
    --_depth;

    // For a list within a list, the inner height is 1 and the outer 2.
    table[slot] = {value, allowanceBefore - _allowance, _deepest - _depth};
    _deepest = std::max(_deepest, deepestOutside);
    return value;
}

Value AmfInput::follow(const References& table, quint32 index)
{
    // An entry without a value is still being read, so the reference would make it contain itself.
    if (index >= table.size() || !table[index].value)
        return fail();
    charge(table[index].weight);
    reachDepth(_depth + table[index].height);
    return *table[index].value;
}

void AmfInput::reachDepth(int depth)
{
    _deepest = std::max(_deepest, depth);
    if (depth > MAX_DEPTH)
        fail();
}

} // namespace korvel
