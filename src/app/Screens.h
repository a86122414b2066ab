#pragma once

#include "runtime/base/Signal.h"
#include "ui/ScreenBase.h"

namespace korvel {

class ScreenNavigator;

/// The app's seven screens, one at a time, and what they report.
class Screens : public Lifetime {
public:
    explicit Screens(Container& parent);

    Signal<ScreenAction> changed;
    /// The message screen was answered, with the button's action.
    Signal<QString> messageAnswered;
    Signal<> errorAcknowledged;

    /// Showing the active screen again changes nothing, unless `force` has it built anew.
    void show(const QString& id, bool force = false);
    void clear();

    QString activeID() const;
    /// Null while there is none.
    ScreenBase* active() const;

private:
    template <typename Screen>
    void add(const QString& id);
    void onCompleted(const QString& id, const QString& action);

    std::shared_ptr<ScreenNavigator> _navigator;
};

} // namespace korvel
