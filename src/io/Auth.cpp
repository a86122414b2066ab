/*
 * Builds the auth block afresh at each call from the shell's remembered task, leaving out a field
 * whose value is empty.
 */
#include "io/Auth.h"

#include "core/Shell.h"

namespace korvel::Auth {

Value getObj()
{
    Value block = Value::object();
    for (const auto& [name, field] : {std::pair{USERNAME, TASK_USERNAME}, {CODE, TASK_AUTH}, {KEY, TASK_KEY}}) {
        if (const QString value = shell().getRemembered(field); !value.isEmpty())
            block.set(name, value);
    }
    return block;
}

} // namespace korvel::Auth
