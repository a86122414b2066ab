/*
 * Runs Net and FileLoader against a local test server and checks what a call sends, how it ends
 * when something goes wrong, and which addresses are used. The fake shell supplies the task and
 * platform that go into calls and counts the errors shown. Replies arrive only while a test waits
 * for the network, so each test sends first, then waits, then looks.
 */
#include "io/Net.h"

#include "core/Product.h"
#include "io/Cookie.h"
#include "io/FileLoader.h"
#include "runtime/device/Clock.h"
#include "runtime/net/Http.h"
#include "support/FakeShell.h"
#include "support/TestData.h"
#include "support/TestServer.h"
#include "support/Wait.h"
#include "utils/Utils.h"

#include <gtest/gtest.h>

namespace korvel {

namespace {

using Fault = demo::DemoServer::Fault;

class NetTest : public testing::Test {
protected:
    std::vector<Value> repliesTo(const QString& method, const Value& data = {})
    {
        // All replies are kept, so a caller can see a missing or doubled one. The callback refers
        // to this local list, so the wait below must come before the return.
        std::vector<Value> replies;
        Net::remote(method, data, [&](const Value& reply) { replies.push_back(reply); });
        waitForNetwork();
        return replies;
    }

    FakeShell app;
    TestServer server;
};

} // namespace

TEST_F(NetTest, EveryCallButTheFirstCarriesTheRememberedTask)
{
    // Sent before there is a task, so it carries nothing but the platform.
    repliesTo("loadText");
    app.task = server.task();
    app.task[TASK_AUTH] = "code";
    app.ios = true;
    repliesTo(Net::METHOD_INIT, {{"firstTime", true}});
    // The task's own key must win over the one passed in by the caller.
    repliesTo("loadText", {{"auth_key", "forged"}});

    const Value authorised{{"auth_username", "demo"}, {"auth_code", "code"}, {"auth_key", "sample01"}, {"os", "ios"}};
    EXPECT_EQ(server.calls("loadText"), (std::vector{Value{{"os", "android"}}, authorised}));
    // The init call goes out without the task's name, code and key, even though a task is
    // remembered.
    EXPECT_EQ(server.calls(Net::METHOD_INIT).at(0), (Value{{"firstTime", true}, {"os", "ios"}}));
}

TEST_F(NetTest, EachWayOfFailingGivesOneErrorReplyAndSaysHowTheCallEnded)
{
    using End = Net::CallEnd;
    // A refused connection and a reply cut short both count as IO errors, while a reply that
    // arrives but cannot be read is a bad envelope.
    const struct {
        Fault fault;
        End end;
    } cases[] = {{Fault::Refuse, End::IoError},
                 {Fault::ServerError, End::BadStatus},
                 {Fault::CutShort, End::IoError},
                 {Fault::Nonsense, End::BadEnvelope}};
    for (const auto& [fault, expectedEnd] : cases) {
        server.failNext("loadText", fault);
        server.forgetRequests();
        std::vector<std::pair<Value, End>> replies;
        Net::remote("loadText", {}, [&](const Value& reply, End end) { replies.emplace_back(reply, end); });
        waitForNetwork();
        ASSERT_EQ(replies.size(), 1U);
        EXPECT_TRUE(replies[0].first.has("netError")) << static_cast<int>(fault);
        EXPECT_EQ(replies[0].second, expectedEnd) << static_cast<int>(fault);
        // A failed call is reported, not repeated.
        EXPECT_EQ(server.calls("loadText").size(), 1U) << "sent again after fault " << static_cast<int>(fault);
    }
    // Starting from Result makes the check below fail if the callback never runs. An error
    // answered by the server itself ends as a Fault, unlike the transport failures above.
    End end = End::Result;
    Net::remote("noSuchMethod", {}, [&](const Value& reply, End how) {
        EXPECT_TRUE(Net::detectError(reply));
        end = how;
    });
    waitForNetwork();
    EXPECT_EQ(end, End::Fault);
}

TEST_F(NetTest, ALargeCallArrivesWhole)
{
    const QString image(3'000'000, 'x');
    repliesTo("saveUpload", {{"data", image}});
    // Comparing inside EXPECT_TRUE keeps a failure from printing three million characters.
    EXPECT_TRUE(server.calls("saveUpload").at(0)["data"] == image);
}

TEST_F(NetTest, AStalledCallEndsWithoutHoldingUpTheOthers)
{
    // Virtual time lets the stall timeout pass at once instead of in real time.
    Clock::useVirtualTime();
    Value stalled;
    Value answered;
    server.failNext("saveOption", Fault::Stall);
    server.answerNext("loadText", "answer");
    Net::CallEnd end = Net::CallEnd::Result;
    Net::remote("saveOption", {}, [&](const Value& reply, Net::CallEnd how) {
        stalled = reply;
        end = how;
    });
    Net::remote("loadText", {}, [&](const Value& reply) { answered = reply; });
    // Forgetting the connection while both calls are under way must not lose either of them.
    Net::forgetConnection();
    ASSERT_TRUE(waitUntil([&] { return answered == "answer"; }));

    // Only now does the stalled call end; the other was answered without any time passing.
    Clock::advance(Http::STALL_TIMEOUT_MS);
    waitForNetwork();
    EXPECT_EQ(stalled, (Value{{"netError", "IO Error"}}));
    EXPECT_EQ(end, Net::CallEnd::Stalled);
}

TEST_F(NetTest, TellsErrorsFromSuccess)
{
    // Success needs responseComplete as a real true and no error key, so the string "true" and
    // even an empty error fail. A cached or null reply passes. For the text, netError goes before
    // fatal_error, and that before error.
    const struct {
        const char* reply;
        bool isError;
        const char* text;
    } cases[] = {
        {R"({"responseComplete":true})", false, ""},
        {R"({"_cached":true})", false, ""},
        {"null", false, ""},
        {R"({"responseComplete":"true"})", true, ""},
        {R"({"responseComplete":true,"error":""})", true, ""},
        {R"({"responseComplete":true,"error":"a","fatal_error":"b"})", true, "b"},
        {R"({"fatal_error":"b","netError":"c"})", true, "c"},
        {"7", true, ""},
    };
    for (const auto& [reply, isError, text] : cases) {
        app.errorsShown = 0;
        // With false the check is silent, so the two checks together show one error.
        EXPECT_EQ(Net::detectError(Utils::decodeJSON(reply), false), isError) << reply;
        EXPECT_EQ(Net::detectError(Utils::decodeJSON(reply)), isError) << reply;
        EXPECT_EQ(app.errorsShown, isError ? 1 : 0) << reply;
        EXPECT_EQ(Net::errorText(Utils::decodeJSON(reply)), text);
    }
    app.errorsShown = 0;
    // Unlike detectError, detectFailure counts a null reply as a failure.
    EXPECT_TRUE(Net::detectFailure(nullptr));
    EXPECT_EQ(app.errorsShown, 1);
}

TEST_F(NetTest, UsesATasksServerOnlyInsideTheTrustedDomain)
{
    Cookie::SET(Cookie::DEF_LANG, "fr");
    // None of these is taken. They have a wrong number of host labels, a port, no closing slash,
    // another scheme, or a host that only looks like the domain. The fallback is the test server
    // with the remembered language, fr.
    for (const char* url :
         {"https://a.b.korvel.example/", "https://korvel.example/", "https://a.korvel.example:443/",
          "https://a.korvel.example", "ftp://a.korvel.example/", "https://a.korvel.example.evil/",
          "https://evil/.korvel.example/", "https://evil#.korvel.example/", "https://a.korvelxexample/",
          "https://evil\\.korvel.example/", "https://evil@a.korvel.example/", ""}) {
        app.task[TASK_BASE_URL] = url;
        EXPECT_EQ(Net::getServer(), "https://" + server.host() + "/fr/") << url;
    }
    // One label before the domain and a language path are accepted, and the path's own de is used
    // instead of the remembered fr.
    app.task[TASK_BASE_URL] = "http://eu-1.korvel.example/de/";
    Product::SET(Product::KEY_TRINDEL);
    EXPECT_EQ(Net::getStartURL(), "http://eu-1.korvel.example/de/trindel/util/mobile/has-app?version=1.2.3");
}

TEST_F(NetTest, DownloadsComeFromTheirBucketOrGiveNothing)
{
    ASSERT_TRUE(server.store().putFile("note_v7_.txt", "héllo"));
    const auto download = [](const QString& path) {
        std::vector<std::optional<QString>> results;
        FileLoader::loadText(FileLoader::BUCKET_DYNAMIC, path, [&](const auto& text) { results.push_back(text); });
        waitForNetwork();
        EXPECT_EQ(results.size(), 1U);
        // With no result at all, at() throws instead of reading past the end.
        return results.at(0);
    };
    const QString files = server.site().baseURL + "files/";
    // v(7) gives "_v7_", which matches the stored name; v(0) names a file that is not there.
    const QString name = "note" + FileLoader::v(7) + ".txt";

    Net::init({{"sass", files}});
    EXPECT_EQ(download(name), "héllo");
    EXPECT_EQ(download("note" + FileLoader::v(0) + ".txt"), std::nullopt);
    // A restart forgets the bucket's address, so the bare name gives nothing while a full address
    // still works.
    Net::restart();
    EXPECT_EQ(download(name), std::nullopt);
    EXPECT_EQ(download(files + name), "héllo");
}

} // namespace korvel
