#pragma once

#include "runtime/data/Value.h"

#include <QtEndian>

#include <functional>
#include <optional>
#include <vector>

namespace korvel {

/// Untrusted bytes on their way into the AMF readers, with the limits that they share. The first failure sticks, and
/// every later read gives nothing, so a reader only has to look at failed() in its loops.
class AmfInput {
public:
    /// A value that later ones may refer to. It is empty while it is still being read.
    struct Referable {
        std::optional<Value> value;
        qint64 weight = 0;
        int height = 0;
    };
    using References = std::vector<Referable>;

    explicit AmfInput(QByteArrayView bytes);

    bool failed() const { return _failed; }
    /// Gives a missing value, for the caller to return.
    Value fail();

    template <typename Number>
    Number read()
    {
        const QByteArrayView bytes = take(sizeof(Number));
        return failed() ? 0 : qFromBigEndian<Number>(bytes.data());
    }
    QByteArrayView take(qsizetype count);
    QString readText(qsizetype size);

    /// Counts a value, or the bytes of a text, against what the input may expand to. A reference costs as much as what
    /// it refers to, because whoever walks the result will pay that much.
    void chargeValue() { charge(VALUE_WEIGHT); }
    void charge(qint64 weight);

    Value readReferable(References& table, const std::function<Value()>& readValue);
    Value follow(const References& table, quint32 index);

private:
    static constexpr qint64 VALUE_WEIGHT = 8;

    void reachDepth(int depth);

    QByteArrayView _rest;
    qint64 _allowance;
    int _depth = 0;
    int _deepest = 0;
    bool _failed = false;
};

} // namespace korvel
