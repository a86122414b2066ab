/*
 * Pumps the Qt event loop by hand until a condition holds or 60 seconds of real time have passed.
 */
#include "support/Wait.h"

#include "runtime/net/Http.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace korvel {

bool waitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer patience(std::chrono::seconds(60));
    while (!patience.hasExpired()) {
        QCoreApplication::processEvents();
        // processEvents() leaves deferred deletions alone, so objects given to deleteLater() would
        // otherwise outlive the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return true;
        QThread::msleep(1);
    }
    return false;
}

void waitForNetwork()
{
    EXPECT_TRUE(waitUntil([] { return Http::pendingCount() == 0; })) << "a request never ended";
}

} // namespace korvel
