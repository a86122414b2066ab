#pragma once

#include "runtime/data/Value.h"

#include <QByteArray>

#include <optional>

/// JSON text in UTF-8. Members keep their order both ways.
namespace korvel::Json {

/// Compact text. Missing members are left out; holes in a list and numbers that are not finite become null.
QByteArray encode(const Value& value);

/// Nothing for text that is not JSON or is nested too deeply.
std::optional<Value> decode(const QByteArray& text);

} // namespace korvel::Json
