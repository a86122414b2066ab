#pragma once

#include "runtime/vector/Filter.h"
#include "runtime/vector/movie/MovieStream.h"

#include <vector>

namespace korvel {

/// Reads the filter list of a placement. Bevels, gradient glows and convolutions are passed over.
std::vector<Filter> readFilters(MovieStream& tag);

} // namespace korvel
