/*
 * Fetches a named secret from the desktop's key store over D-Bus, or stores the fresh one when the
 * store has none under that name. Each keychain job is asynchronous, and run() turns it into a
 * blocking call.
 */
#include "runtime/device/KeyStore.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <algorithm>

namespace korvel::KeyStore {

namespace {

/// Long enough for the user to unlock the store.
constexpr int ANSWER_TIMEOUT_MS = 60'000;
constexpr const char* STORE_SERVICES[] = {"org.freedesktop.secrets", "org.kde.kwalletd5", "org.kde.kwalletd6"};

bool isRunning()
{
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && std::ranges::any_of(STORE_SERVICES,
                                      [bus](const char* service) { return bus->isServiceRegistered(service).value(); });
}

/// The job stays with the application, because the store may still answer after the time-out.
template <typename Job>
Job& makeJob(const QString& name)
{
    auto* job = new Job(QCoreApplication::applicationName(), QCoreApplication::instance());
    // A job would otherwise delete itself after finishing, while fetchOrStore() still reads its
    // error and data.
    job->setAutoDelete(false);
    job->setKey(name);
    return *job;
}

QKeychain::Error run(QKeychain::Job& job)
{
    // Other events of the app are handled while this loop waits, so its code can run before the
    // call returns.
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(ANSWER_TIMEOUT_MS, &loop, [&loop] { loop.exit(1); });
    job.start();
    // quit() leaves the loop with 0 and the time-out with 1, so a job without an answer after 60
    // seconds counts as OtherError.
    return loop.exec() == 0 ? job.error() : QKeychain::OtherError;
}

} // namespace

std::optional<QByteArray> fetchOrStore(const QString& name, const QByteArray& fresh)
{
    if (!isRunning())
        return std::nullopt;
    auto& reading = makeJob<QKeychain::ReadPasswordJob>(name);
    const QKeychain::Error error = run(reading);
    if (error == QKeychain::NoError)
        return reading.binaryData();
    // Only a definite "not found" leads on to the write: after a refusal or a time-out an entry
    // may well exist, and writing would replace it.
    if (error != QKeychain::EntryNotFound)
        return std::nullopt;
    auto& writing = makeJob<QKeychain::WritePasswordJob>(name);
    writing.setBinaryData(fresh);
    return run(writing) == QKeychain::NoError ? std::optional(fresh) : std::nullopt;
}

} // namespace korvel::KeyStore
