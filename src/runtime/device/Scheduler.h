#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace korvel {

/// The queue behind Clock, Timer and FrameCallback. Work that falls due at the same moment runs in the order in which
/// it was scheduled, in real and in virtual time alike.
class Scheduler {
public:
    using Ticket = quint64;
    using Task = std::function<void()>;

    static Scheduler& instance();

    qint64 now() const;

    /// A repeating task keeps its ticket. No ticket is 0.
    Ticket schedule(int delay, Task task, bool repeats);
    void cancel(Ticket ticket);
    bool isPending(Ticket ticket) const { return _dueTimes.contains(ticket); }

    void useVirtualTime();
    /// Only in virtual time.
    void advance(qint64 milliseconds);

private:
    struct Entry {
        std::shared_ptr<Task> task;
        /// 0 for a task that runs once.
        int period = 0;
    };

    Scheduler();

    void enqueue(Ticket ticket, qint64 due, Entry entry);
    bool hasWorkBy(qint64 time) const;
    void runFirst();
    void runDueWork();
    void setAlarm();

    std::map<std::pair<qint64, Ticket>, Entry> _queue;
    std::unordered_map<Ticket, qint64> _dueTimes;
    Ticket _lastTicket = 0;
    QElapsedTimer _realTime;
    std::optional<qint64> _virtualTime;
    QPointer<QTimer> _alarm;
};

} // namespace korvel
