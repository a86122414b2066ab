/*
 * Checks the clip helpers: converting positions between clips, moving children, replacing filters,
 * and testing whether a point lies on an opaque pixel. The point test gets the most attention. It
 * is compared with a full drawing of the same clip, and asked again after changes that could make
 * an earlier answer stale. Clips are built with boxClip(), where an empty rectangle gives a clip
 * that serves only as a node in the tree.
 */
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

    // The marker's (10, 0) turns with the arm to (0, 10) in the root, and the body's scale of 2
    // halves that to (0, 5).
    EXPECT_THAT(Utils::getLocation(*marker, *body), IsAt(0, 5));
    // The offset is added in the marker's parent, so the marker's scale of 7 plays no part: 10 + 4
    // = 14, halved to 7. A NaN offset counts as none.
    EXPECT_THAT(Utils::getPosition(*marker, *body, 4, qQNaN()), IsAt(0, 7));
    Utils::matchPosition(*hand, *marker);
    EXPECT_THAT(hand->position(), IsAt(0, 5));
    // A plain point is given in the space outside the root: (120, 100) is (20, 0) in the root and
    // (10, 0) in the body.
    Utils::matchPosition(*hand, QPointF(120, 100));
    EXPECT_THAT(hand->position(), IsAt(10, 0));
    // The root has no parent to convert into, so it stays where it was.
    Utils::matchPosition(*root, *marker);
    EXPECT_THAT(root->position(), IsAt(100, 100));
}

TEST(ClipUtils, ChildrenAreMergedAndBroughtToTheFrontInOrder)
{
    const auto base = std::make_shared<VectorClip>(), addon = std::make_shared<VectorClip>();
    const auto a = boxClip({}, 0, base), b = boxClip({}, 0, addon), c = boxClip({}, 0, addon);
    Utils::mergeMCs(*base, *addon);
    EXPECT_EQ(addon->numChildren(), 0);
    // After the merge the base holds a, b, c. Bringing b to the front puts it last, as later
    // children are drawn on top.
    Utils::rearrange(*b);
    EXPECT_THAT(base->childClips(), ElementsAre(a, c, b));
}

TEST(ClipUtils, APointIsInsideOnlyOnOpaquePixelsNearTheCorner)
{
    // The box spans -10.5 to 389.5 across and -10 to 10.5 down. Points are in the clip's own
    // coordinates, so its scale of 9 does not matter.
    const auto clip = boxClip({-10.5, -10, 400, 20.5});
    clip->setScale(9);
    boxClip({0, 50, 10, 10}, 0, clip)->setAlpha(0.99);
    // Pixels are counted from the corner of the bounds, (-10.5, -10), and cut towards zero: x =
    // -11.4 gives -0.9 and lands in pixel 0, while -11.6 gives -1.1 and misses. The tested area
    // ends after 300 pixels: 289.4 falls in pixel 299, 289.5 in pixel 300. At y = 10.2 the pixel
    // is only half covered, and the child's alpha of 0.99 is not opaque either.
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
    // A curve with a hairline, and art of many scattered subpaths: thick mitred and square-capped lines whose corners
    // reach past their points, a ring with a hole, and a turned, stretched child.
    VectorClip curve;
    curve.graphics().lineStyle(1);
    curve.graphics().beginFill(0);
    curve.graphics().curveTo({47, -13}, {33.3, 31});
    curve.graphics().curveTo({3, 7}, {-9.7, 28});
    curve.graphics().endFill();

    VectorClip scattered;
    Graphics& art = scattered.graphics();
    art.lineStyle({.width = 9, .caps = Qt::SquareCap, .joins = Qt::MiterJoin, .miterLimit = 6});
    for (int index = 0; index < 6; ++index) {
        art.moveTo({index * 21.0, 40 - index * 7.0});
        art.lineTo({index * 21.0 + 9, 44 - index * 7.0});
        art.lineTo({index * 21.0 + 2, 47 - index * 5.0});
    }
    art.noLine();
    art.beginFill(0x336699);
    art.drawCircle({60, 100}, 30);
    art.drawCircle({60, 100}, 12);
    art.endFill();
    art.lineStyle(0.5);
    art.moveTo({130, 10});
    art.curveTo({140, 130}, {100, 140});
    const auto child = boxClip({0, 0, 30, 6}, 0xaa3300, nullptr);
    scattered.addChild(child);
    child->setPosition({110, 70});
    child->setRotation(37);
    child->setScaleX(1.7);

    for (const VectorClip* clip : {&curve, &scattered}) {
        const QPointF corner = clip->bounds().topLeft();
        // Moves the corner of the bounds to the image's origin, so that pixel (x, y) matches the
        // point at corner + (x + 0.5, y + 0.5), its centre.
        const QImage whole = rasterised(*clip, {300, 300}, QTransform::fromTranslate(-corner.x(), -corner.y()));
        // The extra 2 pixels bring in some that lie beyond the far edges.
        const QSize size = clip->bounds().size().toSize() + QSize(2, 2);
        int differing = 0, opaque = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const bool inside = qAlpha(whole.pixel(x, y)) == 255;
                opaque += inside;
                differing += Utils::pointInside(corner + QPointF(x + 0.5, y + 0.5), *clip) != inside;
            }
        }
        // Guards against a comparison that agrees only because nothing was drawn.
        EXPECT_GT(opaque, 100);
        EXPECT_EQ(differing, 0) << "of " << size.width() * size.height();
    }
}

TEST(ClipUtils, APointTestAsksAgainWhenTheClipHasChanged)
{
    // A hidden frame holds the bounds, and with them the corner that the hit area is drawn from, in place.
    struct Part {
        // Declared first, because the initialisers of the parts below use it as their parent.
        ClipPtr clip = std::make_shared<VectorClip>();
        ClipPtr frame = boxClip({0, 0, 100, 100}, 0, clip);
        ClipPtr look = boxClip({0, 0, 20, 20}, 0, clip);
        ClipPtr layer = boxClip({}, 0, clip);
        ClipPtr elsewhere = boxClip({0, 0, 5, 5});

        Part() { frame->setVisible(false); }

        void drawOnLayer(const QRectF& rect) const
        {
            // Clearing first makes the new rectangle replace the old one instead of adding to it.
            layer->graphics().clear();
            layer->graphics().beginFill(0);
            layer->graphics().drawRect(rect);
            layer->graphics().endFill();
        }
    };
    // The look covers 0 to 20, so x = 10 is on it and x = 30 beside it. Moved by 25, it covers 25
    // to 45 and takes in the second point.
    const QPointF onLook(10, 10), besideLook(30, 10);
    const struct {
        const char* change;
        std::function<void(const Part&)> make;
        QPointF point;
        bool inside;
    } cases[] = {
        {"the look moved", [](const Part& part) { part.look->setX(25); }, besideLook, true},
        {"the look hidden", [](const Part& part) { part.look->setVisible(false); }, onLook, false},
        {"the look faded", [](const Part& part) { part.look->setAlpha(0.99); }, onLook, false},
        {"the look recoloured transparent",
         [](const Part& part) {
             // The values stop within the third row of five, so the alpha row stays zero and makes
             // the look transparent.
             part.look->setFilters({ColorMatrixFilter{.matrix = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}}});
         },
         onLook, false},
        {"the look taken off", [](const Part& part) { part.look->removeFromParent(); }, onLook, false},
        {"the look masking another clip", [](const Part& part) { part.elsewhere->setMask(part.look); }, onLook, false},
        {"the look masked", [](const Part& part) { part.look->setMask(part.elsewhere); }, onLook, false},
        {"something drawn on the layer",
         [](const Part& part) {
             part.drawOnLayer({25, 0, 10, 20});
         },
         besideLook, true},
        {"a new child",
         [](const Part& part) {
             boxClip({25, 0, 10, 20}, 0, part.clip);
         },
         besideLook, true},
    };
    for (const auto& [change, make, point, inside] : cases) {
        const Part part;
        // Asking before the change makes sure that there is an earlier, opposite answer which
        // could wrongly be given again.
        ASSERT_EQ(Utils::pointInside(point, *part.clip), !inside) << change;
        make(part);
        EXPECT_EQ(Utils::pointInside(point, *part.clip), inside) << change;
    }

    // A character's joints are drawn anew for every pose, and a part that is drawn again as it was before answers as
    // it did then, and as it did in between.
    const Part part;
    // The first rectangle covers x from 25 to 35 and so the point at 30; the other starts at 50.
    // Rounds three and four repeat earlier drawings.
    for (const bool covered : {true, false, true, false}) {
        part.drawOnLayer(covered ? QRectF(25, 0, 10, 20) : QRectF(50, 0, 10, 20));
        EXPECT_EQ(Utils::pointInside(besideLook, *part.clip), covered);
    }
}

TEST(ClipUtils, AClipKeepsOneFilterOfEachKindInItsPlace)
{
    VectorClip clip;
    Utils::blur(clip, 1.01);
    Utils::replaceFilter(clip, GlowFilter{});
    // Replaces the blur of 1.01 where it stood, ahead of the glow that was added after it.
    Utils::blur(clip, 5);
    Utils::replaceFilter(clip, ColorMatrixFilter{});
    EXPECT_THAT(clip.filters(),
                ElementsAre(Filter(BlurFilter{5, 5, 3}), Filter(GlowFilter{}), Filter(ColorMatrixFilter{})));
    // A strength of 1 takes the blur off, and 0 with no blur left does nothing.
    Utils::blur(clip, 1);
    Utils::blur(clip, 0);
    EXPECT_THAT(clip.filters(), ElementsAre(Filter(GlowFilter{}), Filter(ColorMatrixFilter{})));
}
