/*
 * Checks what the editor surface shows around a selection: the ghost, the close-up, the mask and
 * frame, the name or height label, and which asset lies nearest to a point. Tests change the
 * selection, mode or preferences and then read back the display list, bounds, pixels or server
 * calls. Several end by selecting something else or nothing, because that is when temporary
 * changes such as fading and zoom have to be taken back.
 */
#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "core/Globals.h"
#include "editor/Ghost.h"
#include "editor/surface/PanelLabels.h"
#include "graphics/Palette.h"
#include "runtime/device/Clock.h"
#include "runtime/display/Stage.h"
#include "support/EditorFixture.h"
#include "user/User.h"

namespace korvel {
namespace {

class SurfaceTest : public EditorFixture {
protected:
    static void prefer(const Value& preferences) { User::getInstance().setData({{"appPrefs", preferences}}); }
    static double distance(QPointF a, QPointF b) { return QLineF(a, b).length(); }
};

TEST_F(SurfaceTest, TheGhostHoldsTheSelectionsPlaceAndFollowsItWithoutADrawing)
{
    openPanel();
    prefer({{"ghost", 1}, {"highlight", int{Ghost::HIGHLIGHT_FLASH}}});
    const auto mia = chars()[0];
    int drawings = 0;
    // Counts completed drawings, so that the moves below can be shown to cause none.
    mia->completed.connect(this, [&] { ++drawings; });

    selection().setActive(mia);
    const Ghost& ghost = *editor().getGhost();
    // The ghost takes over index 1 in the container while the character itself goes to the end, on
    // top of the rest.
    EXPECT_EQ(editor().containerC().childIndex(ghost), 1);
    EXPECT_EQ(editor().containerC().children().back(), mia);
    EXPECT_EQ(mia->alpha(), 0.25);
    EXPECT_FALSE(editor().hasAssets(false, 5));
    EXPECT_TRUE(ghost.glow());
    // With the flash preference the glow is over after a second.
    Clock::advance(1000);
    EXPECT_FALSE(ghost.glow());

    mia->setRotation(0.5);
    mia->setScale(1.3);
    mia->flipV();
    moveTo(mia, {40, 20});
    // Opposite corners are compared after turning, scaling, flipping and moving, so an error in
    // any of these shows up.
    EXPECT_LT(distance(ghost.bounds().topLeft(), mia->bounds().topLeft()), 2);
    EXPECT_LT(distance(ghost.bounds().bottomRight(), mia->bounds().bottomRight()), 2);
    EXPECT_EQ(drawings, 0);

    Menu::getInstance().setMode(Globals::MODE_CHAR_H);
    EXPECT_EQ(mia->alpha(), 0.6);
    selection().setActive(scene()[0]);
    EXPECT_FALSE(editor().getGhost()) << "a background is not lifted";
    // Losing the selection puts the character back at the index its ghost held, with full opacity.
    EXPECT_EQ(editor().containerC().childIndex(*mia), 1);
    EXPECT_EQ(mia->alpha(), 1);
}

TEST_F(SurfaceTest, TheSampleUserSeesTheSelectionFadedOnTopAndItsGhostGlowing)
{
    openPanel();
    for (const AssetPtr& asset : {AssetPtr(chars()[1]), AssetPtr(bubbles()[0])}) {
        selection().setActive(asset);
        // The same second that ends a flash must leave this glow on, as no preferences are set
        // here.
        Clock::advance(1000);
        ASSERT_TRUE(editor().getGhost());
        EXPECT_TRUE(editor().getGhost()->glow()) << asset->getTypeName().toStdString();
        EXPECT_EQ(asset->alpha(), Ghost::ALPHA_SEL_DEF);
    }
}

TEST_F(SurfaceTest, ZoomingToACharacterEndsAtItsFaceAndIsNeverSaved)
{
    openPanel();
    const auto mia = chars()[0];
    selection().setActive(mia);
    const Value before = editor().getSaveData();
    const QPointF middle = editor().getEditorRect().center();
    EXPECT_FALSE(editor().canZoomOut() || editor().canZoomIn(false));

    editor().zoomIn();
    // The first step fits the whole character to 98 percent of the editor's height; the second
    // goes on to the attachment point on its face.
    EXPECT_NEAR(mia->boundsIn(editor()).height(), editor().getEditorHeight() * 0.98, 8);
    EXPECT_LT(distance(mia->boundsIn(editor()).center(), middle), 8);
    EXPECT_FALSE(editor().layers().bubbles().isVisible());
    ASSERT_TRUE(editor().canZoomIn());

    editor().zoomIn();
    EXPECT_LT(distance(mia->localToGlobal(*mia->getAttachPos()), middle), 2);
    EXPECT_TRUE(editor().canZoomOut() && !editor().canZoomOut(false));
    // The close-up changes the view alone, so the data to be saved must match the copy taken
    // before it.
    EXPECT_EQ(editor().getSaveData(), before);

    selection().setActive(nullptr);
    EXPECT_EQ(editor().getTempScaleFactor(), 1);
    EXPECT_TRUE(editor().layers().bubbles().isVisible());
}

TEST_F(SurfaceTest, AnAssetLargerThanThePanelCanBeShrunkIntoIt)
{
    launch();
    // Three times the size makes the character overflow the panel, so here zoomIn(false) shrinks
    // the view, and one step is all there is.
    openWith({charAt(0, 0, MIA).set("sz", 3)}, {});
    selection().setActive(chars()[0]);
    ASSERT_TRUE(editor().canZoomIn(false));
    // Kept to prove that the texture has its full size again once the close-up ends.
    const QSize fullSize = chars()[0]->getTexture()->size();

    editor().zoomIn(false);

    EXPECT_TRUE(editor().getEditorRect().contains(chars()[0]->boundsIn(editor())));
    EXPECT_FALSE(editor().canZoomIn(true) || editor().canZoomIn(false));
    EXPECT_TRUE(editor().canZoomOut(false));
    selection().setActive(nullptr);
    EXPECT_EQ(chars()[0]->getTexture()->size(), fullSize);
}

TEST_F(SurfaceTest, TheMaskStandsOutFromTheBackgroundAndTheFrameShowsTheMode)
{
    openPanel();
    const QPoint corner = editor().getEditorRect().topLeft().toPoint();
    // Reads one pixel on the diagonal through the panel's corner: -1 lies just outside, on the
    // mask, and 1 just inside, on the frame. Masking drops the alpha, so plain RGB values can be
    // compared.
    const auto colorAtOffset = [&](int offset) {
        return stage().readBack().pixel(corner + QPoint(offset, offset)) & RGB_MASK;
    };

    EXPECT_EQ(colorAtOffset(-1), 0x000000);
    // On a black background a black mask could not be told apart, so it turns to grey.
    send(Dispatcher::COLOR, Palette::BLACK_ID);
    EXPECT_EQ(colorAtOffset(-1), 0x333333);
    send(Dispatcher::COLOR, 0);
    EXPECT_EQ(colorAtOffset(-1), 0x333333) << "no colour leaves the mask as it was";

    selection().setActive(chars()[0]);
    const std::pair<int, QRgb> frames[] = {{Globals::MODE_MOVE, 0x6ECDFC},
                                           {Globals::MODE_CHAR_EXPR, 0x7DCE4D},
                                           {Globals::MODE_CHAR_H, 0xEF8E33},
                                           {Globals::MODE_CHAR_COLORS, 0xD6B6FE}};
    for (const auto& [mode, color] : frames) {
        Menu::getInstance().setMode(mode);
        EXPECT_EQ(colorAtOffset(1), color) << mode;
    }
    selection().setActive(nullptr);
    // Without a selection the pixel belongs to the panel's content, so the check is just that the
    // last frame colour has gone.
    EXPECT_NE(colorAtOffset(1), 0xD6B6FE);
}

TEST_F(SurfaceTest, TheNameCanBeTappedToRenameAndGivesWayToTheHeight)
{
    openPanel();
    prefer({{"names", 1}});
    selection().setActive(scene()[0]);
    EXPECT_FALSE(Find::button("PARK")->isTouchable());

    selection().setActive(chars()[0]);
    tap("MIA");
    enter("h");
    EXPECT_TRUE(Find::button("MIAH"));
    // The button shows capitals, but the name sent to the server keeps its normal spelling.
    EXPECT_EQ(server().calls("saveAssetName").at(0)["n"], Value("Miah"));

    Menu::getInstance().setMode(Globals::MODE_CHAR_H);
    EXPECT_FALSE(Find::button("MIAH"));
    EXPECT_THAT(Find::texts(), testing::Contains(PanelLabels::heightText(chars()[0]->getHeight())));
    // 69.5 is 5 times 12 plus 9.5; the sign and the half are dropped.
    EXPECT_EQ(PanelLabels::heightText(-69.5 / 72), "5' 9\"");
}

TEST_F(SurfaceTest, AHandleFindsTheNearestAssetButStopsAtAMouthCloseBy)
{
    launch();
    openWith({charAt(-10, 1, MIA), charAt(-5, 2, MIA)}, {propAt(150, 0)});
    const auto mouth = [](const auto& character) { return character->localToGlobal(*character->getAttachPos()); };

    // The two mouths are so close that the first character is found even at the second one's
    // mouth. Sixty pixels to the right neither mouth is close enough, and plain distance picks the
    // second.
    EXPECT_EQ(editor().getClosest(mouth(chars()[1])), chars()[0]);
    EXPECT_EQ(editor().getClosest(mouth(chars()[1]) + QPointF(60, 0)), chars()[1]);
    // Far outside the panel the answer is the background, not null.
    EXPECT_EQ(editor().getClosest({5000, 400}), scene()[0]);
}

} // namespace
} // namespace korvel
