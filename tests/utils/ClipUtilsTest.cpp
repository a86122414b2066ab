#include "utils/ClipUtils.h"

#include "support/VectorArt.h"

using namespace korvel;
using testing::ElementsAre;

TEST(ClipUtils, PositionsConvertBetweenClips)
{
    const auto root = std::make_shared<VectorClip>();
    const auto arm = boxClip({}, 0, root), marker = boxClip({}, 0, arm);
    const auto body = boxClip({}, 0, root), hand = boxClip({}, 0, body);
    root->setPosition({100, 100});
    arm->setRotation(90);
    marker->setPosition({10, 0});
    marker->setScale(7);
    body->setScale(2);

    EXPECT_THAT(Utils::getLocation(*marker, *body), IsAt(0, 5));
    EXPECT_THAT(Utils::getPosition(*marker, *body, 4, qQNaN()), IsAt(0, 7));
    Utils::matchPosition(*hand, *marker);
    EXPECT_THAT(hand->position(), IsAt(0, 5));
    Utils::matchPosition(*hand, QPointF(120, 100));
    EXPECT_THAT(hand->position(), IsAt(10, 0));
    Utils::matchPosition(*root, *marker);
    EXPECT_THAT(root->position(), IsAt(100, 100));
}

TEST(ClipUtils, ChildrenAreMergedAndBroughtToTheFrontInOrder)
{
    const auto base = std::make_shared<VectorClip>(), addon = std::make_shared<VectorClip>();
    const auto a = boxClip({}, 0, base), b = boxClip({}, 0, addon), c = boxClip({}, 0, addon);
    Utils::mergeMCs(*base, *addon);
    EXPECT_EQ(addon->numChildren(), 0);
    Utils::rearrange(*b);
    EXPECT_THAT(base->childClips(), ElementsAre(a, c, b));
}

TEST(ClipUtils, APointIsInsideOnlyOnOpaquePixelsNearTheCorner)
{
    const auto clip = boxClip({-10.5, -10, 400, 20.5});
    clip->setScale(9);
    boxClip({0, 50, 10, 10}, 0, clip)->setAlpha(0.99);
    const struct {
        QPointF point;
        bool inside;
    } cases[] = {{{0, 0}, true},     {{-11.4, 0}, true}, {{-11.6, 0}, false}, {{289.4, 0}, true},   {{289.5, 0}, false},
                 {{0, 10.2}, false}, {{5, 55}, false},   {{5, 30}, false},    {{qQNaN(), 0}, false}};
    for (const auto& [point, inside] : cases)
        EXPECT_EQ(Utils::pointInside(point, *clip), inside) << point.x() << ", " << point.y();
}

TEST(ClipUtils, TestingOnePixelAgreesWithDrawingTheWholeClip)
{
    VectorClip clip;
    clip.graphics().lineStyle(1);
    clip.graphics().beginFill(0);
    clip.graphics().curveTo({47, -13}, {33.3, 31});
    clip.graphics().curveTo({3, 7}, {-9.7, 28});
    clip.graphics().endFill();

    const QPointF corner = clip.bounds().topLeft();
    const QImage whole = rasterised(clip, {300, 300}, QTransform::fromTranslate(-corner.x(), -corner.y()));
    int differing = 0;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 50; ++x)
            differing +=
                Utils::pointInside(corner + QPointF(x + 0.5, y + 0.5), clip) != (qAlpha(whole.pixel(x, y)) == 255);
    }
    EXPECT_EQ(differing, 0);
}

TEST(ClipUtils, AClipKeepsOneFilterOfEachKindInItsPlace)
{
    VectorClip clip;
    Utils::blur(clip, 1.01);
    Utils::replaceFilter(clip, GlowFilter{});
    Utils::blur(clip, 5);
    Utils::replaceFilter(clip, ColorMatrixFilter{});
    EXPECT_THAT(clip.filters(),
                ElementsAre(Filter(BlurFilter{5, 5, 3}), Filter(GlowFilter{}), Filter(ColorMatrixFilter{})));
    Utils::blur(clip, 1);
    Utils::blur(clip, 0);
    EXPECT_THAT(clip.filters(), ElementsAre(Filter(GlowFilter{}), Filter(ColorMatrixFilter{})));
}
