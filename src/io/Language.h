#pragma once

#include <QString>

/// The user's language, which decides the server's address as well as the text.
namespace korvel::Language {

inline constexpr QLatin1StringView ENGLISH{"en"};

/// The task's language, else the stored default, else English.
QString code();
/// The language's segment of a server path with its slash; English has none.
QString path();

} // namespace korvel::Language
