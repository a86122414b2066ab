#include "assets/characters/CharRenderer.h"
#include "assets/characters/Pose.h"
#include "assets/flash/FlashSkinManager.h"
#include "assets/flash/Mannequin.h"
#include "assets/flash/Skins.h"
#include "core/Globals.h"
#include "graphics/Palette.h"
#include "runtime/vector/VectorMovie.h"

#include <QCoreApplication>
#include <QFile>

namespace korvel::mannequin {

using namespace Globals;

/// The engine on real art.
class DemoSkins : public testing::Test {
protected:
    DemoSkins()
    {
        const Value data = Utils::decodeJSON(read("platform.json"));
        Palette::init(data);
        FlashSkinManager::init(data);
        Skins::init(data);
        FlashCharacter::init(data);
        FlashCharacter::setData(data);
        Pose::setData(data);
        for (int i = 0; i < Skins::getNumSkins(); ++i) {
            Skins::setSkin(i, VectorMovie::read(read("files/" + Skins::getRemoteFileName(i))).value().createRoot());
            Skins::setSkinMeta(i, Utils::decodeJSON(read("files/" + Skins::getMetaFileName(i, true))));
        }
        Skins::buildSkins();
        for (const int pool : {POOL_MINE, POOL_PRESET, POOL_NEW})
            std::ranges::copy(FlashCharacter::getList(pool).array, std::back_inserter(cast));
    }

    static QByteArray read(const QString& path)
    {
        QFile file(QCoreApplication::applicationDirPath() + "/demo-content/" + path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static FlashCharacter& bind(int id)
    {
        CharRenderer& renderer = *Skins::requireSkin(FlashCharacter::getData(id)["t"].toInt());
        renderer.setID(id);
        return *renderer.getCharacter();
    }

    std::vector<int> cast;
};

TEST_F(DemoSkins, EveryGenomeSurvivesALoadAndASave)
{
    ASSERT_FALSE(cast.empty());
    for (const int id : cast) {
        const Value stored = FlashCharacter::getData(id);
        const Value saved = bind(id).getGenome();
        for (const char* key : {"id", "t", "n", "w", "h"})
            EXPECT_EQ(saved[key], stored[key]) << id << key;
        EXPECT_EQ(Utils::decode(saved["d"].toString()), Utils::decode(stored["d"].toString())) << id;

        // A slot that the genome leaves to the default is saved with that colour.
        const Value savedExtra = Utils::decode(saved["ex"].toString());
        Value expected = Utils::decode(stored["ex"].toString());
        Value colors = savedExtra["c"];
        expected.set("c", Utils::mergeObjects(colors, expected["c"]));
        EXPECT_EQ(savedExtra, expected) << id;
    }
}

TEST_F(DemoSkins, EverybodyStandsOnTheGroundAndLooksTheSameInAnyCompany)
{
    const auto draw = [&](std::size_t number) {
        FlashCharacter& character = bind(cast[number % cast.size()]);
        for (const int kind : {EXPR_BODY, EXPR_HEAD}) {
            const auto poses = Pose::getList(POOL_PRESET, TARGET_CHARACTER, character.getSkinInfo().type, kind);
            character.setPose(Pose::getPose(poses.at(number % poses.size()))->getPoseData(), kind);
        }
        for (const char* part : {"head", "ribs"})
            character.bodyParts().setTurn(part, static_cast<int>(number));
        character.redraw();
        EXPECT_NEAR(character.bounds().bottom(), 0, 1e-6) << number;
        return picture(character);
    };
    std::vector<QImage> pictures;
    while (pictures.size() < 18)
        pictures.push_back(draw(pictures.size()));
    for (; !pictures.empty(); pictures.pop_back())
        EXPECT_TRUE(draw(pictures.size() - 1) == pictures.back()) << pictures.size() - 1;
}

} // namespace korvel::mannequin
