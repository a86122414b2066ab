/*
 * Connects the asset code to a local test server and to fakes of the app around it. The
 * constructor redirects file addresses to the server, and loadLibrary then feeds in palette,
 * metadata, art and catalogue. After that place and draw put props into the host's scene, and
 * render paints the view into an image.
 */
#include "assets/AssetFixture.h"

#include "assets/props/PropLibrary.h"
#include "assets/props/PropSimple.h"
#include "graphics/Palette.h"
#include "io/Net.h"
#include "runtime/data/Json.h"
#include "runtime/device/Clock.h"
#include "user/User.h"
#include "utils/Utils.h"

#include <QPainter>

namespace korvel {

AssetFixture::AssetFixture()
{
    Clock::useVirtualTime();
    fakeShell.task = server.task();
    const QString files = server.site().baseURL + "files/";
    Net::init({{"sass", files}, {"sdyn", files}});
    // The pool test in AssetTest.cpp counts on the 4: a fifth stashed prop pushes out the oldest.
    User::getInstance().setData({{"appPrefs", {{"pool-p", 4}, {"pool-c", 2}}}});
}

void AssetFixture::serve(const QString& path, const QByteArray& bytes)
{
    // A failed ASSERT leaves only this function; the caller carries on.
    ASSERT_TRUE(server.store().putFile(path, bytes));
}

void AssetFixture::answerNext(const QString& method, Value reply)
{
    server.answerNext(method, reply.set("responseComplete", true));
}

void AssetFixture::loadLibrary()
{
    Palette::init(*Json::decode(R"({"pal": [{"id": 1, "t": 2, "v": "255,0,0"}, {"id": 2, "t": 2, "v": "0,255,0"},
        {"id": 3, "t": 2, "v": "0,0,255"}, {"id": 4, "t": 2, "v": "255,255,0"}, {"id": 151, "t": 2, "v": "255,255,255"}]})"));
    serve("test-1.0-meta.json",
          R"([{"id": 10, "l": [1, 2], "w": 200, "h": 100}, {"id": 11, "l": [1, "a"], "w": 600, "h": 300},
        {"id": 12, "l": [1, "h"], "w": 140, "h": 170}, {"id": 13, "l": [1], "w": 10, "h": 10}])");
    for (const int id : {FIGURE, GLASS, TOOL})
        serve(QString("props/prop/%1_v2_.swf").arg(id), testData("figure.swf"));
    // fpm names the metadata file served above, and v matches the _v2_ in the art paths, so change
    // them together.
    PropSimple::initCatalog(*Json::decode(R"({"fp": [], "fpm": "test-1.0-meta.json", "p": [
        {"id": 10, "n": "Figure", "v": 2, "c": 2, "t": "0,2"}, {"id": 11, "n": "Glass", "v": 2, "c": 3, "gr": 1},
        {"id": 12, "n": "Tool", "v": 2, "c": 4, "c4": 3}, {"id": 13, "n": "Lost"}]})"));

    PropLibrary::getInstance().init([](bool loaded) { EXPECT_TRUE(loaded); });
    // The library's files come over the network, so they are awaited before setData uses them.
    waitForNetwork();
    PropSimple::setData();
    server.forgetRequests();
}

Value AssetFixture::entry(int id, const Value& fields)
{
    Value saved{{"id", id}, {"x", 0},  {"y", 0}, {"r", 0},   {"sz", 1},
                {"sx", 1},  {"sy", 1}, {"c", 0}, {"a", 100}, {"s", 0}};
    return Utils::mergeObjects(saved, fields);
}

std::shared_ptr<PropBase> AssetFixture::place(const Value& entry)
{
    return PropBase::add(entry, host.scene.get(), entry["s"].toInt(), {.resampleNow = true});
}

std::shared_ptr<PropBase> AssetFixture::draw(const Value& entry)
{
    const auto prop = place(entry);
    // A null prop fails the expectation here without being dereferenced, but is still returned.
    EXPECT_TRUE(prop && waitUntil([&] { return !prop->isWaiting(); }));
    return prop;
}

QImage AssetFixture::render(QSize size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    host.view->paint(painter);
    painter.end();
    return image;
}

} // namespace korvel
