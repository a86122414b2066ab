#pragma once

#include "assets/props/PropBase.h"
#include "support/FakeAssetHost.h"
#include "support/FakeShell.h"
#include "support/TestData.h"
#include "support/TestServer.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace korvel {

/// Assets between a real server and a fake editor, on virtual time.
class AssetFixture : public testing::Test, public Lifetime {
protected:
    /// Palette ids.
    static constexpr int RED = 1, GREEN = 2, BLUE = 3, YELLOW = 4;

    /// Library props. All have the art of figure.swf, whose two clips are a square head and a half-transparent arm.
    enum Prop {
        /// The head is fill 1 and green; the arm is fill 2 and has no default colour.
        FIGURE = 10,
        /// The head is fill 1; the arm only marks it as alphable.
        GLASS,
        /// The head is fill 1, the arm a handle.
        TOOL,
        /// The server has no art for it.
        LOST,
    };
    /// Points on the art.
    static constexpr QPoint HEAD{20, 20}, HOLE{40, 40}, ARM{140, 140};

    AssetFixture();

    void serve(const QString& path, const QByteArray& bytes);
    /// Has the next call of a method succeed with this reply.
    void answerNext(const QString& method, Value reply);
    /// Starts the prop library from the server, as the app does.
    void loadLibrary();

    /// The entry of a saved prop at the origin, with these fields over it.
    static Value entry(int id, const Value& fields = {});
    /// Adds a prop to the scene, to be drawn at once or as soon as its art is there.
    std::shared_ptr<PropBase> place(const Value& entry);
    /// The same, and waits for that.
    std::shared_ptr<PropBase> draw(const Value& entry);

    /// What the view shows, on nothing.
    QImage render(QSize size = {400, 400}) const;
    QColor pixel(QPoint point) const { return render().pixelColor(point); }

    TestServer server;
    FakeShell fakeShell;
    FakeAssetHost host;
};

} // namespace korvel
