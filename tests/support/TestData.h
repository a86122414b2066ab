#pragma once

#include "runtime/data/Value.h"

#include <QByteArray>
#include <QString>

#include <iosfwd>

namespace korvel {

/// The bytes of a file in tests/data.
QByteArray testData(const QString& name);

/// Lets a failed expectation show its values.
void PrintTo(const Value& value, std::ostream* out);

} // namespace korvel

void PrintTo(const QString& text, std::ostream* out);
