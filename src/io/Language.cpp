/*
 * Works out the language anew at each call, so a change of the task or of the stored default
 * counts from the next call.
 */
#include "io/Language.h"

#include "core/Shell.h"
#include "io/Cookie.h"

namespace korvel::Language {

QString code()
{
    if (QString ofTask = shell().getRemembered(TASK_LANG); !ofTask.isEmpty())
        return ofTask;
    const Value stored = Cookie::GET(Cookie::DEF_LANG);
    return stored.isString() && stored.toBool() ? stored.toString() : ENGLISH;
}

QString path()
{
    // A code of "de" gives "de/".
    return code() == ENGLISH ? QString() : code() + '/';
}

} // namespace korvel::Language
