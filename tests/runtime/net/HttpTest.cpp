#include "runtime/net/Http.h"

#include "runtime/device/Clock.h"
#include "support/TestServer.h"
#include "support/Wait.h"

#include <QCoreApplication>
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
        EXPECT_TRUE(responses.empty()) << "called back at once";
    }

    /// The connection of the next request, once that has arrived.
    QTcpSocket& accept()
    {
        EXPECT_TRUE(waitUntil([this] { return _server.hasPendingConnections(); }));
        QTcpSocket* socket = _server.nextPendingConnection();
        EXPECT_TRUE(waitUntil([socket] { return socket->canReadLine(); }));
        return *socket;
    }

    HttpResponse onlyResponse()
    {
        waitForNetwork();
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
    get(url());
    accept();
    Clock::advance(Http::STALL_TIMEOUT_MS - 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(responses.empty());
    Clock::advance(Http::TOTAL_TIMEOUT_MS);
    EXPECT_EQ(onlyResponse().failure, Failure::Transport);
}

TEST_F(HttpTest, LeavesGoodEscapesAloneBesideAStrayPercentSign)
{
    get(url("/?u=a%20%E9%u0416"));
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
    EXPECT_EQ(onlyResponse().failure, Failure::Security);
    get(server.site().baseURL);
    EXPECT_EQ(onlyResponse().failure, Failure::None);
}

} // namespace korvel
