#pragma once

#include <QString>

#include <array>

namespace korvel {

enum TaskField {
    TASK_PLATFORM,
    TASK_LANG,
    TASK_PRODUCT,
    TASK_ACTION,
    TASK_KEY,
    TASK_USERNAME,
    TASK_AUTH,
    TASK_HASH,
    TASK_BASE_URL,
    TASK_RETURN_URL,
    TASK_FIELD_COUNT,
};

/// What a link asks the app to do, by `TaskField`. The settings store keeps it as a list in this order.
using Task = std::array<QString, TASK_FIELD_COUNT>;

inline constexpr QLatin1StringView MOBILE_ACTION_EDIT_COMIC{"edit-comic"};
inline constexpr QLatin1StringView MOBILE_ACTION_EDIT_CHAR{"edit-character"};

} // namespace korvel
