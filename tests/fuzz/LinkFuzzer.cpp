#include "app/Link.h"

using namespace korvel;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QString link = unescapeLink(QString::fromUtf8(data, static_cast<qsizetype>(size)));
    AdminLink::parse(link);

    // The rest of the app relies on a task having its action and a key without options.
    const auto parsed = TaskLink::parse(link);
    if (parsed && (parsed->task[TASK_ACTION].isEmpty() || parsed->task[TASK_KEY].isEmpty() ||
                   parsed->task[TASK_KEY].contains(':')))
        std::abort();
    return 0;
}
