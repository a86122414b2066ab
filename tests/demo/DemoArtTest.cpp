#include "support/DemoArt.h"

#include "assets/characters/CharRenderer.h"
#include "assets/flash/FlashBodyParts.h"
#include "assets/flash/Skins.h"
#include "core/Globals.h"
#include "runtime/vector/Rasteriser.h"
#include "utils/Utils.h"

#include <QDir>

#include <gmock/gmock.h>

#include <set>

namespace korvel {
namespace {

using namespace Globals;

/// The sample figures as the app draws them, without a panel around them.
class DemoFigures : public testing::Test {
protected:
    DemoFigures() { loadDemoSkins(); }

    static FlashCharacter& dress(int id)
    {
        CharRenderer& renderer = *Skins::requireSkin(FlashCharacter::getData(id)["t"].toInt());
        renderer.setID(id);
        return *renderer.getCharacter();
    }

    /// The figure at twice its size, standing on the bottom of the picture. It is kept among the screenshots when they
    /// are asked for.
    static QImage picture(const FlashCharacter& figure, const QString& name)
    {
        constexpr double SCALE = 2;
        QImage image(640, 640, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        Rasteriser::draw(figure, image, QTransform::fromTranslate(320, 620).scale(SCALE, SCALE));
        if (const QString folder = qEnvironmentVariable("KORVEL_SCREENSHOTS"); !folder.isEmpty()) {
            QDir().mkpath(folder);
            image.save(folder + '/' + name + ".png");
        }
        return image;
    }
};

TEST_F(DemoFigures, TheHumanShowsADifferentViewInEachOfItsSixTurns)
{
    FlashCharacter& figure = dress(FlashCharacter::getList(POOL_MINE, 0, 1, HUMAN).array.at(0));
    ASSERT_EQ(figure.getSkinInfo().numTurns, 6);
    QList<QImage> views;
    for (int turn = 0; turn < 6; ++turn) {
        for (const char* part : {"head", "ribs"})
            figure.bodyParts().setTurn(part, turn);
        figure.redraw();
        const QImage view = picture(figure, QString("human-turn-%1").arg(turn));
        EXPECT_FALSE(views.contains(view)) << "turn " << turn;
        views << view;
    }
}

/// The kinds of layer code in a prop's list, one level and all levels below it.
void collectLayerCodes(const Value& codes, std::set<QString>& kinds)
{
    for (const Value& code : codes.items()) {
        if (code.isString())
            kinds.insert(code.toString());
        else if (code.isObject())
            kinds.insert(code.has("n") ? "number and children" : "children");
        else
            kinds.insert(code.toNumber() > 0 ? "fill" : code.toNumber() < 0 ? "line" : "none");
        collectLayerCodes(code["l"], kinds);
    }
}

TEST(DemoProps, BetweenThemUseEveryLayerCode)
{
    const Value platform = Utils::decodeJSON(demoContent("platform.json"));
    const Value meta =
        Utils::decodeJSON(demoContent("files/" + platform["fsr"].toString() + platform["fpm"].toString()));
    std::set<QString> kinds;
    for (const Value& record : meta.items())
        collectLayerCodes(record["l"], kinds);
    EXPECT_THAT(kinds, testing::UnorderedElementsAre("i", "a", "m", "h", "n", "none", "fill", "line", "children",
                                                     "number and children"));
}

} // namespace
} // namespace korvel
