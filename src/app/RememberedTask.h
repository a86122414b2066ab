#pragma once

#include "core/Task.h"

/// The task in the settings store, where it outlasts the process until a reset drops it.
namespace korvel::RememberedTask {

/// Empty when there is none.
QString get(TaskField field);
/// A task without an action only chooses the server and the language.
bool exists();
/// Whether `task` is the remembered one, whatever user, auth code, language and return URL it names.
bool matches(const Task& task);

/// Stores the task and applies it.
void remember(const Task& task);
/// Sets the platform and the edition from it.
void apply();

} // namespace korvel::RememberedTask
