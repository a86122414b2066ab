/*
 * Checks the tree of clips apart from drawing: how children move between parents, what happens to
 * links when a clip is destroyed, how scale, rotation and position combine, and how bounds are
 * measured. Expected points and rectangles are small enough to work out by hand, except for
 * redrawn outlines, which are compared with Qt's own stroker.
 */
#include "runtime/vector/VectorClip.h"

#include "support/VectorArt.h"

#include <QPainterPathStroker>

using namespace korvel;
using testing::ElementsAre;

TEST(VectorClip, ChildrenMoveBetweenPlacesAndParentsButNeverFormACycle)
{
    const auto root = std::make_shared<VectorClip>();
    const auto a = boxClip({}, 0, root), b = boxClip({}, 0, root), c = boxClip({}, 0, root);
    // The index counts after the child has left its old place: without a the list is b, c, and
    // place 1 lies between them.
    root->addChildAt(a, 1);
    EXPECT_THAT(root->childClips(), ElementsAre(b, a, c));
    root->addChild(b);
    EXPECT_THAT(root->childClips(), ElementsAre(a, c, b));

    c->addChild(a);
    // The root is an ancestor of a by now, through c. Both this call and the next must change
    // nothing, or walking the tree would not end.
    a->addChild(root);
    a->addChild(a);
    EXPECT_THAT(root->childClips(), ElementsAre(c, b));
    EXPECT_EQ(a->parent(), c.get());
    EXPECT_EQ(a->numChildren(), 0);
}

TEST(VectorClip, LinksToDestroyedNodesAreDropped)
{
    auto parent = std::make_shared<VectorClip>();
    const auto child = boxClip({}, 0, parent);
    parent->setMask(child);
    child->setMask(parent);
    EXPECT_TRUE(child->isMask());
    EXPECT_FALSE(child->mask()) << "two nodes cannot mask each other";
    // The child outlives its parent, so its links back to the parent and to the clip it masked
    // must be cleared.
    parent.reset();
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_FALSE(child->isMask());
}

TEST(VectorClip, ScalesAndRotationReadBackAsSet)
{
    VectorClip clip;
    clip.setScale(-2, 0);
    // The vertical scale is 0 here, so the angle cannot be read back from the matrix alone. It
    // must still count once setScaleY() brings the height back.
    clip.setRotation(450);
    clip.setScaleY(3);
    clip.setRotation(qQNaN());
    // One bad coordinate rejects the whole position, so the 10 is not taken either. The point (1,
    // 1) is scaled to (-2, 3) and turned by 90 degrees to (-3, -2).
    clip.setPosition({10, qInf()});
    EXPECT_EQ(clip.scaleX(), -2);
    EXPECT_EQ(clip.rotation(), 90);
    EXPECT_THAT(clip.localToGlobal({1, 1}), IsAt(-3, -2));
}

TEST(VectorClip, AuthoredMirroringSurvivesScalingAndTurning)
{
    VectorClip clip;
    clip.setMatrix(QTransform::fromScale(-1, 1));
    // The mirroring reads back as a half turn with positive scales, yet must not be lost. Setting
    // the rotation to 0 then turns the picture by 180 degrees, which takes (-2, 2) to (2, -2).
    EXPECT_EQ(std::abs(clip.rotation()), 180);
    EXPECT_EQ(clip.scaleX(), 1);
    EXPECT_EQ(clip.scaleY(), 1);
    clip.setScale(2);
    EXPECT_THAT(clip.localToGlobal({1, 1}), IsAt(-2, 2));
    clip.setRotation(0);
    EXPECT_THAT(clip.localToGlobal({1, 1}), IsAt(2, -2));
}

TEST(VectorClip, PointsConvertBetweenBranchesWhateverLiesAboveThem)
{
    const auto root = std::make_shared<VectorClip>();
    const auto from = boxClip({}, 0, root), to = boxClip({}, 0, root);
    // A scale of 0 cannot be inverted, so a way through global coordinates would fail. Within the
    // root, (4, 0) turns to (0, 4), moves to (10, 4) and is halved to (5, 2).
    root->setScale(0);
    from->setPosition({10, 0});
    from->setRotation(90);
    to->setScale(2);
    EXPECT_THAT(from->mapTo(to.get(), {4, 0}), IsAt(5, 2));
    EXPECT_THAT(root->mapTo(to.get(), {4, 0}), IsAt(2, 0));
}

TEST(VectorClip, BoundsCountHiddenArtAndLineWidthsButNotMarkersOrMoves)
{
    const auto root = std::make_shared<VectorClip>();
    const auto marker = std::make_shared<VectorClip>();
    marker->setPosition({500, 500});
    root->addChild(marker);
    EXPECT_EQ(root->bounds(), QRectF());

    const auto hidden = boxClip({0, 0, 10, 10}, 0, root);
    hidden->setVisible(false);
    hidden->setScale(2);
    root->graphics().lineStyle(4);
    root->graphics().moveTo({30, 0});
    root->graphics().lineTo({40, 0});
    root->graphics().moveTo({900, 900});
    // The hidden box gives 0 to 20 both ways. The line, 4 wide, adds 2 on each side, reaching x =
    // 42 and y = -2. The last move draws nothing and does not count.
    EXPECT_EQ(root->bounds(), QRectF(0, -2, 42, 22));
    EXPECT_EQ(hidden->boundsIn(root.get()), QRectF(0, 0, 20, 20));
}

TEST(VectorClip, BoundsReachTheTipOfAMitredCorner)
{
    VectorClip clip;
    clip.graphics().lineStyle({.width = 2, .caps = Qt::FlatCap, .joins = Qt::MiterJoin, .miterLimit = 20});
    clip.graphics().moveTo({0, -10});
    clip.graphics().lineTo({100, 0});
    clip.graphics().lineTo({0, 10});
    // Each edge leaves the corner at about 5.7 degrees from the axis, so the tip lies 1 /
    // sin(5.7°), about 10, beyond x = 100.
    EXPECT_NEAR(clip.bounds().right(), 110, 0.1);
}

TEST(VectorClip, BoundsOfARedrawnMitredOutlineFollowEachChange)
{
    // Measures of outlines are kept for redraws that leave them as they are; a moved corner, another limit or width
    // must be measured anew, and going back must give the old measure again.
    VectorClip clip;
    struct Outline {
        double tip, width, limit;
    };
    // One clip serves all the cases, so anything kept from an earlier outline could wrongly be
    // used for the next. The last outline repeats the first.
    for (const Outline outline :
         {Outline{100, 2, 20}, Outline{60, 2, 20}, Outline{100, 2, 4}, Outline{100, 6, 20}, Outline{100, 2, 20}}) {
        const LineStyle line{
            .width = outline.width, .caps = Qt::FlatCap, .joins = Qt::MiterJoin, .miterLimit = outline.limit};
        clip.graphics().clear();
        clip.graphics().lineStyle(line);
        clip.graphics().moveTo({0, -10});
        clip.graphics().lineTo({outline.tip, 0});
        clip.graphics().lineTo({0, 10});
        QPainterPath path({0, -10});
        path.lineTo(outline.tip, 0);
        path.lineTo(0, 10);
        EXPECT_EQ(clip.bounds(), QPainterPathStroker(line.pen(line.width)).createStroke(path).boundingRect())
            << outline.tip << ' ' << outline.width << ' ' << outline.limit;
    }
}
