/*
 * Loads the demo skins and checks on the real figures that genomes survive a round trip, that a
 * drawing does not depend on the one before it, and that joints stay closed while the figure
 * stands on the ground. The fixture gathers the ids of three pools, and `bind` turns an id into a
 * character. The drawing tests then set pose and turn, redraw, and only after that measure or
 * paint. Figures of one skin go through one renderer, so each has to be finished with before the
 * next is bound.
 */
#include "assets/characters/CharRenderer.h"
#include "assets/characters/Pose.h"
#include "assets/flash/Mannequin.h"
#include "assets/flash/Skins.h"
#include "core/Globals.h"
#include "runtime/vector/Rasteriser.h"
#include "support/DemoArt.h"

#include <QDir>
#include <QPainter>

#include <cmath>

namespace korvel::mannequin {

using namespace Globals;

/// The engine on real art.
class DemoSkins : public testing::Test {
protected:
    DemoSkins()
    {
        loadDemoSkins();
        for (const int pool : {POOL_MINE, POOL_PRESET, POOL_NEW})
            std::ranges::copy(FlashCharacter::getList(pool).array, std::back_inserter(cast));
    }

    // Selects the figure in the renderer of its skin, which "t" in its data names, and hands out
    // that renderer's own character. The reference is not a copy: binding another id with the same
    // "t" changes the figure behind it.
    static FlashCharacter& bind(int id)
    {
        CharRenderer& renderer = *Skins::requireSkin(FlashCharacter::getData(id)["t"].toInt());
        renderer.setID(id);
        return *renderer.getCharacter();
    }

    std::vector<int> cast;
};

/// What a figure looks like in one cell of a sheet, and whether its joints are closed and it stands on the ground.
struct Portrait {
    int id;
    QString pose;
    QString face;
    int turn = 0;
    // Zero means that the test leaves this size alone; only positive values are applied.
    double width = 0;
    double height = 0;
};

constexpr double SHEET_SCALE = 0.8;
constexpr QSize CELL(190, 250);

// Searches the presets first and then POOL_NEW, where a preset called "default" is filed. An
// unknown name gives null, and the caller then sets no pose of that kind.
const Pose* poseNamed(int skinType, int kind, const QString& name)
{
    for (const int pool : {POOL_PRESET, POOL_NEW}) {
        for (const int id : Pose::getList(pool, TARGET_CHARACTER, skinType, kind)) {
            if (Pose::getPose(id)->name() == name)
                return Pose::getPose(id);
        }
    }
    return nullptr;
}

struct Probe {
    QString joint;
    QPointF centre;
    // Radius of the ring round the centre; zero stands for the centre alone.
    double reach;
};
constexpr int PROBES = 16;

/// Places in the root's coordinates that the art leaves open between two parts, for the joints to close: a ring round
/// each knee and elbow, half as wide as the limb, and the middle of the waist.
std::vector<Probe> jointProbes(const FlashBodyParts& parts)
{
    // Finds a marker of a part in the root's coordinates, or nothing if the part is missing, hangs
    // in no parent or lacks the marker. A figure without such a part simply yields fewer probes.
    const auto anchor = [&](const QString& name, const QString& marker) -> std::optional<QPointF> {
        const FlashBodyPart* part = parts.getPart(name);
        const ClipPtr found = part && part->target().parent() ? part->getAnchor(marker) : nullptr;
        return found ? std::optional(part->locate(*found)) : std::nullopt;
    };
    std::vector<Probe> probes;
    for (const char* far : {"lowerArm1", "lowerArm2", "lowerLeg1", "lowerLeg2"}) {
        const auto first = anchor(far, "anchor0");
        const auto second = anchor(far, "anchor1");
        // The two anchors span the width of the limb, so a quarter of their distance is the radius
        // of a ring half as wide: anchors 20 apart give a radius of 5.
        if (first && second)
            probes.push_back({far, parts.getPart(far)->target().position(), QLineF(*first, *second).length() / 4});
    }
    const auto waist = {anchor("torso", "anchor0"), anchor("torso", "anchor1"), anchor("ribs", "anchor4"),
                        anchor("ribs", "anchor5")};
    // The centre is the mean of all four corners, so a figure that lacks one gets no probe at the
    // waist.
    if (std::ranges::all_of(waist, [](const auto& corner) { return corner.has_value(); })) {
        QPointF centre;
        for (const auto& corner : waist)
            centre += *corner / 4;
        probes.push_back({"waist", centre, 0});
    }
    return probes;
}

/// The sheets go where the screenshots of the tests go, for a person to look at.
void keep(const QImage& sheet, const QString& name)
{
    // Without the variable no file is written, and the checks of the test are unaffected.
    const QString folder = qEnvironmentVariable("KORVEL_SCREENSHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        EXPECT_TRUE(sheet.save(folder + '/' + name + ".png"));
    }
}

TEST_F(DemoSkins, EveryGenomeSurvivesALoadAndASave)
{
    ASSERT_FALSE(cast.empty());
    for (const int id : cast) {
        const Value stored = FlashCharacter::getData(id);
        const Value saved = bind(id).getGenome();
        for (const char* key : {"id", "t", "n", "w", "h"})
            EXPECT_EQ(saved[key], stored[key]) << id << key;
        // The packed form is compared after decoding, since only the content has to agree.
        EXPECT_EQ(Utils::decode(saved["d"].toString()), Utils::decode(stored["d"].toString())) << id;

        // A slot that the genome leaves to the default is saved with that colour.
        const Value savedExtra = Utils::decode(saved["ex"].toString());
        Value expected = Utils::decode(stored["ex"].toString());
        Value colors = savedExtra["c"];
        // The saved colours fill the slots that the stored genome lacks, so that these extra slots
        // do not count as a difference. Everything else in the extra data has to match exactly.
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
    // The pictures are made in rising order and compared in falling order, so number 5 follows 4
    // the first time and 6 the second. A difference would mean that a figure kept something of the
    // one drawn before it.
    for (; !pictures.empty(); pictures.pop_back())
        EXPECT_TRUE(draw(pictures.size() - 1) == pictures.back()) << pictures.size() - 1;
}

TEST_F(DemoSkins, EveryTurnPoseOutfitAndSizeHasClosedJointsAndStandsOnTheGround)
{
    const QStringList poses{"standing", "waving",  "pointing", "arms folded",
                            "cheering", "walking", "running",  "sitting"};
    const QStringList faces{"friendly", "speaking", "surprised", "winking", "angry", "sad", "laughing", "content"};
    const std::vector<int> humans{1, 2, 20, 21, 22, 23, 24, 11};
    std::vector<std::vector<Portrait>> rows;
    for (int turn = 0; turn < 6; ++turn) {
        rows.emplace_back();
        // The pose moves on by one with each turn while the face stays with the column: column 6
        // is waving at turn 3, since (6 + 3) % 8 is 1.
        for (std::size_t column = 0; column < humans.size(); ++column)
            rows.back().push_back({humans[column], poses[(column + turn) % poses.size()], faces[column], turn});
    }
    // This row varies the size, width before height: widths run from 0.8 to 1.4 and heights from
    // 0.7 to 1.1.
    rows.push_back({{1, "standing", "friendly", 0, 0.85, 0.7},
                    {1, "standing", "friendly", 0, 1.4, 0.7},
                    {1, "waving", "friendly", 0, 0.85, 1.1},
                    {1, "waving", "friendly", 0, 1.4, 1.1},
                    {21, "proud", "angry", 1, 1.4, 1.1},
                    {21, "shrugging", "doubtful", 0, 0.8, 0.7},
                    {22, "thinking", "sheepish", 5, 1.2, 0.9},
                    {22, "from behind", "default", 3, 1, 1}});
    rows.push_back({});
    const QStringList dogFaces{"friendly", "eager", "blissful", "barking", "guilty", "default", "friendly", "eager"};
    // The length of the row before the push numbers the portrait, so figures 3 and 25 alternate
    // and each takes the face at its place.
    for (const QString pose : {"standing", "sitting", "trotting", "running", "playful", "tugging", "lying", "default"})
        rows.back().push_back({rows.back().size() % 2 ? 25 : 3, pose, dogFaces[std::ssize(rows.back())]});

    QImage sheet(CELL.width() * 8, CELL.height() * static_cast<int>(rows.size()), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const Portrait& portrait = rows[row][column];
            FlashCharacter& character = bind(portrait.id);
            const int skinType = character.getSkinInfo().type;
            if (portrait.height > 0)
                character.setBodyHeight(portrait.height);
            if (portrait.width > 0)
                character.setBodyWidth(portrait.width);
            for (const auto& [kind, name] :
                 {std::pair(EXPR_BODY, portrait.pose), std::pair(EXPR_HEAD, portrait.face)}) {
                if (const Pose* pose = poseNamed(skinType, kind, name))
                    character.setPose(pose->getPoseData(), kind);
            }
            for (const char* part : {"head", "ribs"})
                character.bodyParts().setTurn(part, portrait.turn);
            character.redraw();
            const QString name = QString("%1 %2 turn %3").arg(portrait.id).arg(portrait.pose).arg(portrait.turn);
            EXPECT_NEAR(character.bounds().bottom(), 0, 1e-6) << name.toStdString();

            // Each figure gets a transparent cell of its own, because on the white sheet a gap in
            // a joint would read as opaque.
            QImage cell(CELL, QImage::Format_ARGB32_Premultiplied);
            cell.fill(Qt::transparent);
            // The origin of the figure, which lies on the ground, lands in the middle of the cell,
            // 8 pixels above its lower edge: (0, 0) goes to (95, 242) and (0, -100) to (95, 162).
            const QTransform toCell =
                QTransform::fromTranslate(CELL.width() / 2.0, CELL.height() - 8).scale(SHEET_SCALE, SHEET_SCALE);
            Rasteriser::draw(character, cell, toCell);
            for (const auto& [where, point, reach] : jointProbes(character.bodyParts())) {
                // A ring is sampled every 22.5 degrees, while a probe without reach needs a single
                // sample.
                for (int step = 0; step < (reach > 0 ? PROBES : 1); ++step) {
                    const QPointF probe =
                        point + QPointF(std::cos(step * 2 * M_PI / PROBES), std::sin(step * 2 * M_PI / PROBES)) * reach;
                    EXPECT_GT(qAlpha(cell.pixel(toCell.map(probe).toPoint())), 128)
                        << name.toStdString() << ' ' << where.toStdString() << ' ' << step;
                }
            }
            QPainter(&sheet).drawImage(static_cast<int>(column) * CELL.width(), static_cast<int>(row) * CELL.height(),
                                       cell);
        }
    }
    keep(sheet, "characters-sheet");
}

} // namespace korvel::mannequin
