/*
 * Keeps tasks in a map sorted by due time and then ticket, with a second map from ticket to due
 * time so that cancel() can find the entry. In real time a single-shot QTimer is set for the
 * earliest entry and runDueWork() runs what is due; in virtual time only advance() does. Both maps
 * must change together.
 */
#include "runtime/device/Scheduler.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>

namespace korvel {

Scheduler& Scheduler::instance()
{
    // Never destroyed: timers inside other statics still cancel themselves while the process ends.
    static auto* const scheduler = new Scheduler;
    return *scheduler;
}

Scheduler::Scheduler()
{
    _realTime.start();
}

qint64 Scheduler::now() const
{
    return _virtualTime ? *_virtualTime : _realTime.elapsed();
}

Scheduler::Ticket Scheduler::schedule(int delay, Task task, bool repeats)
{
    // A repeating task gets at least 1 ms, because a period of 0 marks a task that runs once.
    delay = std::max(delay, repeats ? 1 : 0);
    const Ticket ticket = ++_lastTicket;
    enqueue(ticket, now() + delay, {std::make_shared<Task>(std::move(task)), repeats ? delay : 0});
    setAlarm();
    return ticket;
}

void Scheduler::cancel(Ticket ticket)
{
    const auto found = _dueTimes.find(ticket);
    if (found == _dueTimes.end())
        return;
    // What the task holds may cancel other tasks when it goes, so it outlives the change to the queue.
    const auto removed = _queue.extract({found->second, ticket});
    _dueTimes.erase(found);
}

void Scheduler::useVirtualTime()
{
    _virtualTime = now();
    delete _alarm.data();
}

void Scheduler::advance(qint64 milliseconds)
{
    const qint64 end = now() + milliseconds;
    while (hasWorkBy(end)) {
        // The clock steps to each due time, so with a 40 ms beat advance(100) from 0 runs it at 40
        // and 80 and ends at 100. Overdue work never turns the clock back.
        _virtualTime = std::max(now(), _queue.begin()->first.first);
        runFirst();
    }
    _virtualTime = std::max(now(), end);
}

void Scheduler::enqueue(Ticket ticket, qint64 due, Entry entry)
{
    _queue.emplace(std::pair{due, ticket}, std::move(entry));
    _dueTimes[ticket] = due;
}

bool Scheduler::hasWorkBy(qint64 time) const
{
    return !_queue.empty() && _queue.begin()->first.first <= time;
}

// The queue is settled before the task runs, so a task may cancel or reschedule itself; the
// extracted node keeps it alive meanwhile. A 100 ms beat due at 1000 but run at 1350 is next due
// at 1351, not 1100.
void Scheduler::runFirst()
{
    const auto first = _queue.extract(_queue.begin());
    const auto [due, ticket] = first.key();
    const Entry& entry = first.mapped();
    // Beats that were missed are dropped rather than made up for in a burst.
    if (entry.period > 0)
        enqueue(ticket, std::max(due + entry.period, now() + 1), entry);
    else
        _dueTimes.erase(ticket);
    (*entry.task)();
}

void Scheduler::runDueWork()
{
    const auto keepTicking = qScopeGuard([this] { setAlarm(); });
    // Fixed once, so work that falls due later waits for the next alarm and the event loop gets
    // its turn.
    const qint64 start = now();
    while (hasWorkBy(start))
        runFirst();
}

void Scheduler::setAlarm()
{
    if (_virtualTime || _queue.empty() || !QCoreApplication::instance())
        return;
    if (!_alarm) {
        _alarm = new QTimer(QCoreApplication::instance());
        _alarm->setSingleShot(true);
        _alarm->setTimerType(Qt::PreciseTimer);
        _alarm->callOnTimeout([this] { runDueWork(); });
    }
    // Restarting moves the one alarm to the earliest entry. After a cancel it may ring early,
    // which runs nothing and sets it again.
    _alarm->start(static_cast<int>(std::max<qint64>(0, _queue.begin()->first.first - now())));
}

} // namespace korvel
