/*
 * Writes messages to a category created once, with debug output off by default.
 */
#include "core/Debug.h"

#include <QLoggingCategory>

namespace korvel::Debug {

void echo(const QString& message)
{
    static const QLoggingCategory trace("korvel", QtInfoMsg);
    qCDebug(trace).noquote() << message;
}

} // namespace korvel::Debug
