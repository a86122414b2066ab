#pragma once

#include "runtime/data/Value.h"

namespace korvel::demo {

/// The page that the app returns to: a comic as it is saved.
QByteArray comicPage(const QString& key, const Value& comic);

/// The page that the intro screen opens.
QByteArray startPage();

} // namespace korvel::demo
