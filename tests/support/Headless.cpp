/*
 * Passes its settings through environment variables, because Qt chooses its platform plugin from
 * them while QGuiApplication is constructed.
 */
#include "support/Headless.h"

#include <QFile>

namespace korvel {

void runHeadless(const QString& folder)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
}

} // namespace korvel
