#pragma once

#include <QString>

namespace korvel::Debug {

/// Writes a line to the trace log, which QT_LOGGING_RULES="korvel.debug=true" shows. Never give it a secret.
void echo(const QString& message);

} // namespace korvel::Debug
