#pragma once

#include "runtime/display/Touch.h"

#include <QTimer>

#include <map>
#include <optional>

namespace korvel {

/// What the system reports of one finger, in stage pixels.
struct FingerReport {
    int id = 0;
    TouchPhase phase = TouchPhase::Moved;
    QPointF position;
};

/// Turns the system's reports into touch events: it finds each finger's target, counts taps, and sends every event
/// along the paths of the fingers that changed.
class TouchDispatcher {
public:
    TouchDispatcher();

    void report(const std::vector<FingerReport>& fingers);
    /// Ends every touch as cancelled. Further reports about those fingers are ignored.
    void cancel();

    /// Off at first. Switching it off cancels.
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool enabled);

private:
    struct Contact {
        QPointF position;
        qint64 time = 0;
        int tapCount = 0;
    };

    void begin(const FingerReport& finger);
    void update(const FingerReport& finger);
    void noteTap(const Touch& touch);
    void flush();

    std::vector<Touch> _touches;
    std::map<int, Contact> _landings;
    std::optional<Contact> _lastTap;
    QTimer _lateFlush;
    bool _isEnabled = false;
};

} // namespace korvel
