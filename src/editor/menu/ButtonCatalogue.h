#pragma once

#include "events/Dispatcher.h"

#include <QString>

#include <span>
#include <variant>

namespace korvel {

class Menu;

/// One kind of menu button: how it looks and what it does.
struct ButtonKind {
    using Handler = void (*)(Menu& menu, const QString& name);

    static std::span<const ButtonKind> all();
    /// Null for an unknown name.
    static const ButtonKind* find(const QString& name);

    QString iconName() const { return QString("icon-") + icon; }
    QString styleName() const { return QString("korvel-button-") + color; }
    /// The number on a button that chooses a fill; empty on all others.
    QString label() const;
    /// Whether pressing it again at once is likely to be meant.
    bool isRepeatable() const;
    bool hasLongPress() const;

    void press(Menu& menu) const;
    void longPress(Menu& menu) const;

    const char* name;
    const char* icon;
    const char* color;
    /// The command that a press sends to the editor, the mode that it enters, or whatever else it does.
    std::variant<CommandName, int, Handler> action;
};

} // namespace korvel
