#pragma once

#include "runtime/data/Value.h"

/// The block that tells the server who is calling about which comic.
namespace korvel::Auth {

inline constexpr QLatin1StringView USERNAME{"auth_username"};
inline constexpr QLatin1StringView CODE{"auth_code"};
inline constexpr QLatin1StringView KEY{"auth_key"};

/// The fields that the remembered task has a value for.
Value getObj();

} // namespace korvel::Auth
