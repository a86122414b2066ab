/*
 * Keeps the current task as a list in the settings store, with `TaskField` as the index. Nothing
 * is held in memory here, so each question reads the store.
 */
#include "app/RememberedTask.h"

#include "core/Debug.h"
#include "core/Platform.h"
#include "core/Product.h"
#include "io/Cookie.h"
#include "io/Net.h"

namespace korvel::RememberedTask {

QString get(TaskField field)
{
    return Cookie::GET(Cookie::TASK)[static_cast<int>(field)].toString();
}

bool exists()
{
    return !get(TASK_ACTION).isEmpty();
}

bool matches(const Task& task)
{
    return std::ranges::all_of(std::array{TASK_HASH, TASK_ACTION, TASK_KEY, TASK_BASE_URL},
                               [&](TaskField field) { return task[field] == get(field); });
}

void remember(const Task& task)
{
    if (!Net::validURL(task[TASK_BASE_URL]))
        Debug::echo("Not a trusted server: " + task[TASK_BASE_URL]);
    // Must come before `apply`, which takes platform and product from the store and not from
    // `task`.
    Cookie::SET(Cookie::TASK, Value::listOf(task));
    apply();
}

void apply()
{
    if (!exists())
        return;
    Platform::SET(get(TASK_PLATFORM));
    Product::SET(get(TASK_PRODUCT));
}

} // namespace korvel::RememberedTask
