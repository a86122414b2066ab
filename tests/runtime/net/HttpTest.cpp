/*
 * Runs HTTP requests against a server on the loopback address, with most tests playing that server
 * by hand: start a request, accept its connection, write raw bytes or hang up, then check the one
 * response the callback collected. Timeouts run on a virtual clock, so they pass when a test
 * advances it. A new request clears the collected responses, so each must be read before the next
 * request starts.
 */
#include "runtime/net/Http.h"

#include "runtime/device/Clock.h"
#include "support/TestServer.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace korvel {

namespace {

using Failure = HttpResponse::Failure;

class HttpTest : public testing::Test {
protected:
    void SetUp() override
    {
        Clock::useVirtualTime();
        // No port is named, so the system picks a free one and url() reads it back.
        ASSERT_TRUE(_server.listen(QHostAddress::LocalHost));
    }

    QString url(const QString& path = "/") const
    {
        return "http://127.0.0.1:" + QString::number(_server.serverPort()) + path;
    }

    void get(const QString& address)
    {
        responses.clear();
        Http::get(address, [this](const HttpResponse& response) { responses.push_back(response); });
        // Callers may rely on the callback coming later from the event loop, even for an address
        // that is refused outright.
        EXPECT_TRUE(responses.empty()) << "called back at once";
    }

    void post(const QString& address)
    {
        responses.clear();
        Http::post(address, "text/plain", "once",
                   [this](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(responses.empty()) << "called back at once";
    }

    /// Whether a connection to the server arrives while the event loop runs for a moment.
    bool connectsAgain() { return connects(_server); }
    static bool connects(QTcpServer& server)
    {
        // QDeadlineTimer follows the real clock, so the half second passes while virtual time
        // stands still. Expiry also ends the wait, which is why its result is ignored and the
        // server is asked once more.
        const QDeadlineTimer patience(500);
        [[maybe_unused]] const bool ended =
            waitUntil([&] { return server.hasPendingConnections() || patience.hasExpired(); });
        return server.hasPendingConnections();
    }

    /// The connection of the next request, once that has arrived.
    QTcpSocket& accept()
    {
        EXPECT_TRUE(waitUntil([this] { return _server.hasPendingConnections(); }));
        QTcpSocket* socket = _server.nextPendingConnection();
        // With a whole line in the buffer a test can call readLine() at once. The server stays the
        // socket's parent, so the reference holds as long as the fixture does.
        EXPECT_TRUE(waitUntil([socket] { return socket->canReadLine(); }));
        return *socket;
    }

    HttpResponse onlyResponse()
    {
        waitForNetwork();
        // A callback that came twice fails here. If none came, at() throws instead of reading past
        // the end.
        EXPECT_EQ(responses.size(), 1U);
        return responses.at(0);
    }

    std::vector<HttpResponse> responses;

private:
    QTcpServer _server;
};

} // namespace

TEST_F(HttpTest, SucceedsOnlyWithAWholeAnswerOfStatus200)
{
    // The third answer promises 50 bytes and closes after 5, so status 200 alone is not enough.
    // The fourth must not lead to a local file.
    const struct {
        const char* answer;
        bool ok;
    } cases[] = {
        {"HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", true},
        {"HTTP/1.0 404 Not Found\r\nContent-Length: 5\r\n\r\nhello", false},
        {"HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\nhello", false},
        {"HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", false},
    };
    for (const auto& [answer, ok] : cases) {
        get(url());
        QTcpSocket& socket = accept();
        socket.write(answer);
        socket.disconnectFromHost();
        const HttpResponse response = onlyResponse();
        EXPECT_EQ(response.ok(), ok) << answer;
        EXPECT_TRUE(!ok || response.body == "hello");
    }
}

TEST_F(HttpTest, GivesUpOnASilentServerOnce)
{
    for (const bool isPost : {false, true}) {
        isPost ? post(url()) : get(url());
        accept();
        Clock::advance(Http::STALL_TIMEOUT_MS - 1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(responses.empty()) << isPost;
        // One millisecond short of the stall limit nothing may happen. This step passes the total
        // limit too, and still only one of the two may report.
        Clock::advance(Http::TOTAL_TIMEOUT_MS);
        EXPECT_EQ(onlyResponse().failure, Failure::Stalled) << isPost;
    }
}

TEST_F(HttpTest, GivesUpOnAReplyThatOnlyTrickles)
{
    const struct {
        qsizetype bytesEachStep;
        // Each step lasts half a stall timeout, so two steps fill one. At PROGRESS_BYTES / 2 - 1 a
        // step they bring PROGRESS_BYTES - 2, just too little, while PROGRESS_BYTES a step is
        // enough to carry on to the end.
        bool ends;
    } cases[] = {{1, false}, {Http::PROGRESS_BYTES / 2 - 1, false}, {Http::PROGRESS_BYTES, true}};
    constexpr int STEPS = 6;
    for (const auto& [bytesEachStep, ends] : cases) {
        get(url());
        QTcpSocket& socket = accept();
        socket.write("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(bytesEachStep * STEPS) + "\r\n\r\n");
        // Stops as soon as the request has given up, since the connection is then of no more use.
        for (int step = 0; step < STEPS && responses.empty(); ++step) {
            socket.write(QByteArray(bytesEachStep, 'x'));
            socket.flush();
            // The reply reads on a thread of its own; give the bytes a moment to reach it.
            const QDeadlineTimer moment(100);
            [[maybe_unused]] const bool ended = waitUntil([&] { return !responses.empty() || moment.hasExpired(); });
            Clock::advance(Http::STALL_TIMEOUT_MS / 2);
        }
        socket.disconnectFromHost();
        const HttpResponse response = onlyResponse();
        EXPECT_EQ(response.ok(), ends) << bytesEachStep;
        EXPECT_EQ(response.failure, ends ? Failure::None : Failure::Stalled) << bytesEachStep;
    }
}

TEST_F(HttpTest, SendsAPostOnlyOnceAndOnlyToItsOwnAddress)
{
    // A server that hangs up without answering may have carried the request out all the same.
    post(url());
    accept().disconnectFromHost();
    EXPECT_EQ(onlyResponse().failure, Failure::Transport);
    EXPECT_FALSE(connectsAgain()) << "sent again";

    QTcpServer elsewhere;
    ASSERT_TRUE(elsewhere.listen(QHostAddress::LocalHost));
    post(url());
    // Status 307 asks for the same POST at the new address. The test wants it handed back as the
    // response, with no connection made to the other server.
    accept().write("HTTP/1.1 307 Temporary Redirect\r\nLocation: http://127.0.0.1:" +
                   QByteArray::number(elsewhere.serverPort()) + "/\r\nContent-Length: 0\r\n\r\n");
    const HttpResponse response = onlyResponse();
    EXPECT_EQ(response.status, 307);
    EXPECT_FALSE(response.ok());
    EXPECT_FALSE(connects(elsewhere)) << "redirected";
}

TEST_F(HttpTest, LeavesGoodEscapesAloneBesideAStrayPercentSign)
{
    get(url("/?u=a%20%E9%u0416"));
    // Only the percent sign of %u0416 becomes %25, as no two hex digits follow it. %E9 stays
    // although it is not valid UTF-8 by itself.
    EXPECT_EQ(accept().readLine(), "GET /?u=a%20%E9%25u0416 HTTP/1.1\r\n");
}

TEST_F(HttpTest, FetchesNothingButWebUrls)
{
    for (const char* address : {"file:///etc/passwd", "qrc:/lang/english.json", "data:,x", "/etc/passwd", ""}) {
        get(address);
        EXPECT_EQ(onlyResponse().failure, Failure::Security) << address;
    }
}

TEST_F(HttpTest, TrustsAServerOnlyWithItsCertificate)
{
    const TestServer stranger;
    const TestServer server;
    get(stranger.site().baseURL);
    // The server is up and reachable, so the failure has to be Security and not Transport.
    EXPECT_EQ(onlyResponse().failure, Failure::Security);
    get(server.site().baseURL);
    EXPECT_EQ(onlyResponse().failure, Failure::None);
}

} // namespace korvel
