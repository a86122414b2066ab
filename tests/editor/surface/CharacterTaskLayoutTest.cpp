/*
 * Launches the character task on an upright phone and checks the order down the screen: height
 * label, character, then the tiles with the looks.
 */
#include "assets/characters/Char.h"
#include "editor/surface/PanelLabels.h"
#include "runtime/controls/Label.h"
#include "runtime/controls/Tile.h"
#include "support/EditorFixture.h"

namespace korvel {
namespace {

class CharacterTaskLayout : public EditorFixture {
protected:
    static QRectF onStage(const DisplayObject& object) { return object.boundsIn(stage()); }
};

TEST_F(CharacterTaskLayout, AnUprightPhoneShowsTheCharacterAcrossTheScreenAboveItsMenu)
{
    // Set before the launch, so that the first layout already uses this screen.
    device = {.screen = QSize(1080, 1920), .dpi = 480};
    launch(demo::CHARACTER_TASK);
    ASSERT_FALSE(Menu::getInstance().isLandscape());

    const QRectF panel = editor().getEditorRect();
    EXPECT_GT(panel.width(), 0.9 * 1080);
    EXPECT_LT(panel.bottom(), 1920 * 0.75) << "room is left below it for the looks";

    const auto tiles = Find::all<Tile>();
    ASSERT_FALSE(tiles.empty());
    for (const auto& tile : tiles)
        EXPECT_GE(onStage(*tile).top(), panel.bottom()) << "the looks lie under the character";

    ASSERT_EQ(chars().size(), 1U);
    const auto labels = Find::all<Label>(editor().labels());
    // The first label with any text is taken to be the height, so another filled label ahead of it
    // would mislead the check.
    const auto height = std::ranges::find_if(labels, [](const auto& label) { return !label->text().isEmpty(); });
    ASSERT_NE(height, labels.end());
    EXPECT_LT(onStage(**height).bottom(), onStage(*chars()[0]).top()) << "the height stands above the head";
}

} // namespace
} // namespace korvel
