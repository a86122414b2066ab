#include "runtime/device/FileWriter.h"

#include "runtime/device/Files.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>

namespace korvel::FileWriter {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a write that a later one may take the place of waits before it runs. A burst of changes then costs one
/// write, and the one that lands is always the last; none of it runs while the main thread is still busy with the
/// change that handed it over.
constexpr auto QUIET_PERIOD = std::chrono::milliseconds(200);

struct Job {
    /// The file written, or empty for a job that only deletes.
    QString path;
    QByteArrayList pieces;
    QStringList syncFirst;
    QStringList removals;
    /// Destroyed on the worker once the job has run.
    std::shared_ptr<const void> garbage;
    /// When a write that may be dropped runs at the earliest.
    Clock::time_point due;

    bool mayBeDropped() const { return !path.isEmpty() && removals.isEmpty(); }
};

void sync(const QString& path)
{
    // What a link there leads to is none of ours.
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file >= 0) {
        ::fdatasync(file);
        ::close(file);
    }
}

void run(const Job& job)
{
    for (const QString& path : job.syncFirst)
        sync(path);
    if (!job.path.isEmpty()) {
        QByteArray bytes;
        qsizetype size = 0;
        for (const QByteArray& piece : job.pieces)
            size += piece.size();
        bytes.reserve(size);
        for (const QByteArray& piece : job.pieces)
            bytes += piece;
        // A failure leaves the old file, and the next write to the path tries again.
        if (!Files::write(job.path, bytes))
            return;
    }
    for (const QString& path : job.removals)
        QFile::remove(path);
}

class Worker {
public:
    Worker() : _thread([this] { loop(); }) {}

    ~Worker()
    {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _thread.join();
    }

    void put(Job job)
    {
        {
            const std::scoped_lock lock(_mutex);
            ++_handedOver;
            job.due = Clock::now() + QUIET_PERIOD;
            const auto waiting = job.removals.isEmpty() ? waitingWrite(job.path) : _jobs.end();
            if (waiting != _jobs.end()) {
                for (const QString& path : waiting->syncFirst) {
                    if (!job.syncFirst.contains(path))
                        job.syncFirst.append(path);
                }
                // Changes that never pause still have their file written at that pace.
                job.due = waiting->due;
                *waiting = std::move(job);
                ++_dropped;
            } else {
                _jobs.push_back(std::move(job));
            }
        }
        _changed.notify_all();
    }

    void wait()
    {
        std::unique_lock lock(_mutex);
        const quint64 target = _handedOver;
        ++_waiting;
        _changed.notify_all();
        _changed.wait(lock, [&] { return _done + _dropped >= target; });
        --_waiting;
    }

private:
    /// The write of that file that still waits and may be dropped for a later one. Jobs that delete files run in
    /// their turn, since those files may be needed until then, so nothing is moved in front of them.
    std::deque<Job>::iterator waitingWrite(const QString& path)
    {
        if (path.isEmpty())
            return _jobs.end();
        for (auto job = _jobs.rbegin(); job != _jobs.rend() && job->removals.isEmpty(); ++job) {
            if (job->path == path)
                return std::prev(job.base());
        }
        return _jobs.end();
    }

    void loop()
    {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty())
                return;
            if (isQuiet(_jobs.front())) {
                // A later write may still take its place; whoever waits for the writes has them now.
                const Clock::time_point due = _jobs.front().due;
                _changed.wait_until(lock, due, [&] { return _jobs.empty() || !isQuiet(_jobs.front()); });
                continue;
            }
            {
                const Job job = std::move(_jobs.front());
                _jobs.pop_front();
                lock.unlock();
                run(job);
            }
            lock.lock();
            ++_done;
            _changed.notify_all();
        }
    }

    bool isQuiet(const Job& job) const
    {
        return job.mayBeDropped() && !_stopping && _waiting == 0 && Clock::now() < job.due;
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    quint64 _handedOver = 0;
    quint64 _done = 0;
    quint64 _dropped = 0;
    /// Callers of `wait`, for whom nothing is held back.
    int _waiting = 0;
    bool _stopping = false;
    std::thread _thread;
};

Worker& worker()
{
    // Taken down at exit after it has written what it was given.
    static Worker instance;
    return instance;
}

} // namespace

void write(const QString& path, QByteArrayList pieces, QStringList syncFirst, QStringList thenRemove)
{
    worker().put({.path = path,
                  .pieces = std::move(pieces),
                  .syncFirst = std::move(syncFirst),
                  .removals = std::move(thenRemove)});
}

void remove(QStringList paths, QStringList syncFirst)
{
    worker().put({.path = {}, .pieces = {}, .syncFirst = std::move(syncFirst), .removals = std::move(paths)});
}

void discard(std::shared_ptr<const void> garbage)
{
    worker().put({.path = {}, .pieces = {}, .syncFirst = {}, .removals = {}, .garbage = std::move(garbage)});
}

void wait()
{
    worker().wait();
}

} // namespace korvel::FileWriter
