#pragma once

#include <QByteArrayList>
#include <QStringList>

#include <memory>

/// Writes whole files away from the main thread.
///
/// The app runs on one thread and shares nothing between threads, with this one exception. Replacing a large file
/// in one step (a new copy, flushed to the disk, renamed over the old one) costs milliseconds that grow with the file,
/// and the app does it after every change it keeps; here the main thread only hands over the finished bytes and goes
/// on. The worker knows nothing of the app: it takes lists of bytes that nobody changes any more (Qt shares them
/// between threads safely), writes them, and forgets them. Its queue is the only thing that the two threads share,
/// behind one mutex held for as long as a job is taken or put.
///
/// Whoever hands over a write must not need it for anything that a kill of the process may not lose: until it has
/// run, the bytes exist only in memory. The resume state keeps a journal on the main thread for that reason.
namespace korvel::FileWriter {

/// Replaces the file with the pieces put together, once the jobs handed over before are done. A write to the same
/// path that still waits is dropped for this one, which takes its place in the queue; such a write waits a moment
/// before it runs, so that a burst of them costs one. The files of `syncFirst` are flushed to the disk before, and
/// those of `thenRemove` are deleted when the write has succeeded; a write with such files is never dropped and
/// never waits. After a failure the old file is still whole.
void write(const QString& path, QByteArrayList pieces, QStringList syncFirst = {}, QStringList thenRemove = {});

/// Flushes the files of `syncFirst` to the disk and then deletes `paths`, once the jobs handed over before are done.
void remove(QStringList paths, QStringList syncFirst = {});

/// Destroys what is no longer needed on the worker, once the jobs handed over before are done, where it costs the
/// main thread nothing: a large tree of values that was last used long ago, say, and is slow to take apart. Whatever
/// it shares with the main thread must be counted by atomic references, as Qt's and the standard library's are.
void discard(std::shared_ptr<const void> garbage);

/// Returns once every job handed over so far is done, without the moment that a write waits.
void wait();

} // namespace korvel::FileWriter
