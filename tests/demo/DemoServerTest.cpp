/*
 * Talks to the sample server over real requests and checks its answers, its stored work and its
 * planned faults. call() sends a remoting method with the task's credentials and get() fetches a
 * path; both wait for the network, so the tests read as plain sequences. What a reply claims is
 * often checked against the server's store or a second request.
 */
#include "runtime/device/Device.h"
#include "runtime/net/Http.h"
#include "runtime/net/RemotingConnection.h"
#include "support/TestData.h"
#include "support/TestServer.h"
#include "support/Wait.h"

#include <QFileInfo>
#include <QImage>

#include <gmock/gmock.h>

namespace korvel {

using Fault = demo::DemoServer::Fault;

class DemoServerTest : public testing::Test {
protected:
    Value call(const QString& method, Value argument)
    {
        const Task task = server.task();
        const Value auth{
            {"auth_username", task[TASK_USERNAME]}, {"auth_code", task[TASK_AUTH]}, {"auth_key", task[TASK_KEY]}};
        // Fills in only what the argument lacks, so a test can spoil one credential and keep the
        // other two valid.
        for (const auto& [key, value] : auth.members()) {
            if (!argument.has(key))
                argument.set(key, value);
        }
        Value reply;
        RemotingConnection(server.site().baseURL + "editor/amfphp/gateway")
            .call("Editor." + method, argument, [&](const RemotingOutcome& outcome) { reply = outcome.value; });
        // The callback writes to a local variable, so the wait must end before the method returns.
        // Without an answer the reply stays an empty value.
        waitForNetwork();
        return reply;
    }

    HttpResponse get(const QString& path)
    {
        HttpResponse response;
        Http::get(server.site().baseURL + path, [&](const HttpResponse& answer) { response = answer; });
        waitForNetwork();
        return response;
    }

    TestServer server;
};

TEST_F(DemoServerTest, TurnsStrangersAway)
{
    // The first three cases each spoil one credential, the fourth names another comic under valid
    // ones, and the last has a wrong password.
    const struct {
        const char* method;
        Value argument;
    } cases[] = {
        {"saveComic", {{"auth_code", "guess"}}},
        {"saveComic", {{"auth_username", "mallory"}}},
        {"saveComic", {{"auth_key", "nosuch00"}}},
        {"saveComic", {{"key", demo::TEMPLATE_COMIC}, {"f", 1}}},
        {"login", {{"username", "demo"}, {"password", "guess"}}},
    };
    const Value before = server.store().work();
    for (const auto& [method, argument] : cases) {
        const Value reply = call(method, argument);
        EXPECT_TRUE(reply.has("error") && !reply.has("responseComplete")) << testing::PrintToString(argument);
    }
    // An error reply alone would not show that nothing was written.
    EXPECT_EQ(server.store().work(), before);
    // The right password works, so the refusal above was not a login that turns everybody away.
    EXPECT_EQ(call("login", {{"username", "demo"}, {"password", "demo"}})["link"], server.link(demo::SAMPLE_COMIC));
}

TEST_F(DemoServerTest, ServesNothingOutsideItsFiles)
{
    // A file that is served shows that the 404s below come from the paths and not from a folder
    // that never answers.
    ASSERT_TRUE(server.store().putFile("inside.txt", "welcome"));
    EXPECT_EQ(get("files/inside.txt").body, "welcome");
    for (const char* path : {"files/../key.pem", "files/%2e%2e/key.pem", "files/..%2fwork.json", "files//etc/passwd",
                             "editor/loadImage/../../0", "files/"})
        EXPECT_EQ(get(path).status, 404) << path;
}

TEST_F(DemoServerTest, SavedWorkIsThereAtTheNextStart)
{
    call("saveComic", {{"title", "Fish & <Chips>"}});
    // No scene is named, so the server picks the key and returns it; the comic's page must then
    // mention it. The title checks that the page escapes markup.
    const Value saved = call("saveScene", {{"key", demo::SAMPLE_COMIC}, {"w", 300}, {"h", 200}, {"pt", "New"}});
    EXPECT_THAT(get("comic/sample01").body.toStdString(),
                testing::AllOf(testing::HasSubstr("Fish &amp; &lt;Chips&gt;"),
                               testing::HasSubstr(saved["scene"].toString().toStdString())));

    // A second server on the same folder stands in for a restart. Equal links show that the
    // comic's access key is kept along with the work.
    demo::DemoServer next({}, QFileInfo(server.certificatePath()).path());
    ASSERT_TRUE(next.start());
    EXPECT_EQ(next.store().work(), server.store().work());
    EXPECT_EQ(next.link(demo::SAMPLE_COMIC), server.link(demo::SAMPLE_COMIC));
}

TEST_F(DemoServerTest, DeletesOnlyCharactersOfTheUsersOwn)
{
    // Asks the server again at each call, so the lists before and after a deletion can be
    // compared.
    const auto ownCharacters = [&] {
        std::vector<int> ids;
        const Value platform = call("loadData", {{"batch", 1}});
        for (const Value& genome : platform["userCharacters"].items())
            ids.push_back(genome["id"].toInt());
        return ids;
    };
    const std::vector<int> before = ownCharacters();
    // before[0] and begin() + 1 below need at least one character.
    ASSERT_FALSE(before.empty());
    const int preset = call("loadData", {{"batch", 1}})["presetCharacters"][0]["id"].toInt();
    const Value identity{{"key", demo::SAMPLE_COMIC}, {"f", 1}};

    // set() changes the value it is called on, so each request works on a copy of the shared
    // identity.
    EXPECT_TRUE(call("deleteCharacter", Value(identity).set("id", preset)).has("error"));
    EXPECT_EQ(ownCharacters(), before);
    EXPECT_TRUE(call("deleteCharacter", Value(identity).set("id", before[0])).has("responseComplete"));
    EXPECT_THAT(ownCharacters(), testing::ElementsAreArray(before.begin() + 1, before.end()));
}

TEST_F(DemoServerTest, OffersTheIntroScreenASharpPicture)
{
    const Value picture = call("initTabletApp", {})["how_to_image"];
    const QString url = picture["url"].toString();
    // The base address is cut off by its length below, which makes sense only if the picture's
    // address starts with it.
    ASSERT_TRUE(url.startsWith(server.site().baseURL)) << url.toStdString();
    const QImage image = QImage::fromData(get(url.mid(server.site().baseURL.size())).body);
    // Without this, a missing picture would pass: a null image is 0 by 0, and so is twice a size
    // of 0 by 0.
    EXPECT_GT(picture["w"].toInt(), 0);
    // The size given is half that of the file, so 300 by 200 needs a picture of 600 by 400.
    EXPECT_EQ(image.size(), QSize(picture["w"].toInt(), picture["h"].toInt()) * 2);
}

TEST_F(DemoServerTest, IsTrustedOnlyThroughItsCertificate)
{
    // Blank settings replace those in force, and a page that other tests can fetch now fails on
    // security grounds.
    Device::configure({});
    EXPECT_EQ(get("comic/sample01").failure, HttpResponse::Failure::Security);
}

TEST_F(DemoServerTest, APlannedFaultSpoilsOneCall)
{
    for (const Fault fault : {Fault::Refuse, Fault::ServerError, Fault::CutShort, Fault::Nonsense}) {
        SCOPED_TRACE(static_cast<int>(fault));
        server.failNext("saveOption", fault);
        // The spoilt call sends 1 and the good one 2, so a stored 1 could only come from the
        // spoilt call. The good call also shows that the fault is used up before the next round
        // plans another.
        EXPECT_FALSE(call("saveOption", {{"value", 1}}).has("responseComplete"));
        EXPECT_NE(server.store().work()["opts"], 1);
        EXPECT_TRUE(call("saveOption", {{"value", 2}}).has("responseComplete"));
    }
}

} // namespace korvel
