#pragma once

#include "runtime/data/Value.h"

#include <QByteArray>

#include <optional>

/// Action Message Format 3.
namespace korvel::Amf3 {

enum class KeyOrder { AsStored, Sorted };

/// The same value always gives the same bytes; with sorted keys, so do all values that are equal. Members that are
/// missing or have an empty key are left out.
QByteArray encode(const Value& value, KeyOrder order = KeyOrder::AsStored);

/// The first value in the bytes; whatever follows it is ignored. Nothing for data that is cut short, is nested too
/// deeply, refers to itself or would expand beyond all proportion, and for an object in a private encoding of its own.
///
/// Kinds that Value lacks are read as the nearest it has: a date as its milliseconds, XML as text, a vector as a list,
/// a dictionary or typed object as a plain object.
std::optional<Value> decode(const QByteArray& bytes);

} // namespace korvel::Amf3
