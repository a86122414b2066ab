#pragma once

#include "core/Task.h"

#include <optional>

namespace korvel {

/// A link that hands the app a task.
struct TaskLink {
    Task task;
    /// Asks that a small screen gets the interface of a large one.
    bool highResUI = false;

    static std::optional<TaskLink> parse(const QString& link);
};

/// A link by which support has the app wipe its cache or report its state.
struct AdminLink {
    enum class Action { Reset, Debug };

    Action action;
    QString username;

    static std::optional<AdminLink> parse(const QString& link);
};

/// Decodes %XX sequences, as UTF-8 where they are that and else as Latin-1. Everything else stays as it is.
QString unescapeLink(const QString& link);

} // namespace korvel
