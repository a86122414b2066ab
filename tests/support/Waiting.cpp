/*
 * Waits on QTest's event loop, for at most 30 seconds of real time.
 */
#include "support/Waiting.h"

#include "runtime/net/Http.h"

#include <QTest>

#include <gtest/gtest.h>

namespace korvel {

bool waitUntil(const std::function<bool()>& condition)
{
    constexpr int PATIENCE_MS = 30'000;
    return QTest::qWaitFor(condition, PATIENCE_MS);
}

void finishRequests()
{
    // qWaitFor() returns at once if its condition already holds, so events already queued run
    // first.
    QCoreApplication::processEvents();
    EXPECT_TRUE(waitUntil([] { return Http::pendingCount() == 0; })) << "a request got no answer";
}

} // namespace korvel
