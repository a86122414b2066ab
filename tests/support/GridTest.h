#pragma once

#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "runtime/controls/Header.h"
#include "runtime/controls/ScrollContainer.h"
#include "runtime/data/ImageCodec.h"
#include "support/AppTest.h"

#include <QPainter>

namespace korvel {

/// The app with a comic of empty panels whose keys are "a", "b" and so on. On the usual device a panel unit of the grid
/// is one pixel.
class GridTest : public AppTest {
protected:
    static constexpr QSize USUAL{295, 300};

    /// `settings` go into the server's comic data.
    void launchComic(const std::vector<QSize>& sizes, const Value& settings = {})
    {
        Value scenes = Value::list();
        for (const QSize size : sizes) {
            const QString key(QChar(u'a' + static_cast<int>(scenes.size())));
            scenes.append(
                {{"key", key}, {"v", 1}, {"record", {{"w", size.width()}, {"h", size.height()}, {"k", 151}}}});
        }
        Value work = server().store().work();
        work.edit("comics").edit(demo::SAMPLE_COMIC).set("scenes", scenes);
        ASSERT_TRUE(server().store().commit(work));
        for (const Value& scene : scenes.items())
            ASSERT_TRUE(server().store().putPanelImage(demo::SAMPLE_COMIC, scene["key"].toString(), pictureOf(scene)));
        server().amendReplies("loadData", [settings](Value& reply) {
            for (const auto& [name, value] : settings.members())
                reply.set(name, value);
        });
        launch();
        pause();
    }

    static ComicPanel& panel(const QString& key) { return *Comic::getInstance().findPanel(key); }
    static QPointF centerOf(const QString& key) { return Fingers::centerOf(panel(key)); }
    static ScrollContainer& surface() { return *Find::one<ScrollContainer>(); }

    /// Empty while the header is hidden.
    static QString title()
    {
        const auto header = Find::one<Header>();
        return header ? header->title() : QString();
    }

    /// The keys as the panels stand on the screen, with "+" for the placeholder.
    static std::string shown()
    {
        QString keys;
        for (const auto& view : Find::all<ComicPanel>())
            keys += view->isPlaceholder() ? "+" : view->getKey();
        return keys.toStdString();
    }

    std::string stored()
    {
        QString keys;
        for (const Value& scene : server().store().work()["comics"][demo::SAMPLE_COMIC]["scenes"].items())
            keys += scene["key"].toString();
        return keys.toStdString();
    }

    QSize storedSize(int index)
    {
        const Value record = server().savedPanel(index);
        return {record["w"].toInt(), record["h"].toInt()};
    }

private:
    static QByteArray pictureOf(const Value& scene)
    {
        const QString key = scene["key"].toString();
        QImage image(scene["record"]["w"].toInt(), scene["record"]["h"].toInt(), QImage::Format_RGB32);
        image.fill(QColor::fromHsv(key[0].unicode() * 50 % 360, 90, 240));
        QPainter(&image).drawText(image.rect(), Qt::AlignCenter, key);
        return ImageCodec::encodePng(image);
    }
};

} // namespace korvel
