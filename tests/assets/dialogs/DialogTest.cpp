/*
 * Exercises `Dialog` as a whole: entries are read, drawn, changed by setters and gestures, and
 * saved again. The fixture sets up palette and fonts, and its helpers add a bubble to a fake host
 * and draw it at once, since the position of the tail is known only after drawing. Colours are
 * checked by counting the pixels of a painted panel. The bubbles share one renderer, so a test
 * that looks at its vector drawing must do so before another bubble is drawn.
 */
#include "assets/dialogs/Dialog.h"

#include "assets/AssetPool.h"
#include "assets/dialogs/Fonts.h"
#include "assets/flash/FlashDialog.h"
#include "comics/Comic.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"
#include "support/FakeAssetHost.h"
#include "support/FakeShell.h"
#include "support/TestData.h"
#include "support/TestWindow.h"
#include "support/VectorArt.h"
#include "user/User.h"
#include "utils/Utils.h"

#include <QPainter>

using namespace korvel;

namespace {

constexpr int RED = 10, GREEN = 11, BLUE = 12;

/// Something for a tail to point at.
class Speaker : public Asset {
public:
    QString type = TYPE_CHAR;
    std::optional<QPointF> mouth = QPointF();

    QString getTypeName() const override { return type; }
    Value getSaveData() const override { return {}; }
    StashKey stashKey() const override { return {StashKey::Kind::Character}; }
    std::optional<QPointF> getAttachPos() const override { return mouth; }
};

// An entry whose look differs from the plain one, so that a value lost on the way shows. The
// height "h" is absent because it results from drawing.
Value storedEntry()
{
    // The keys are positions in the text where a run begins. The run at 3 sets only "f" and "v";
    // size and colour go on from the run at 0.
    const Value styles{{"0", {{"f", 4}, {"s", 16.44}, {"c", BLUE}}}, {"3", {{"f", -1}, {"v", 1}}}};
    const Value extra{{"o", {{"angle", 10}, {"ratio", 0.5}}}, {"b", 3}, {"bc", GREEN}, {"l", 4}};
    return {{"x", 100},
            {"y", 40},
            {"sm", int{SHAPE_OVAL}},
            {"s", int{SPIKE_CURVED}},
            {"w", 120},
            {"z", 0},
            {"r", 0.25},
            {"p", 11},
            {"t", "Hello there"},
            {"ff", "4|-1"},
            {"st", Utils::encode(styles)},
            {"tgt", 0},
            {"k", RED},
            {"ex", Utils::encode(extra)}};
}

class DialogTest : public testing::Test {
protected:
    DialogTest()
    {
        // Colours 151 and 156 are those a bubble falls back to, the first for its fill, the second
        // for its line and text.
        Value colors;
        for (const auto& [id, color] :
             {std::pair{RED, "255,0,0"}, {GREEN, "0,255,0"}, {BLUE, "0,0,255"}, {151, "255,255,255"}, {156, "0,0,0"}})
            colors.append({{"id", id}, {"t", 2}, {"v", color}});
        Palette::init({{"pal", colors}});
        Fonts::init({});
        speaker->setPosition(100, 200);
    }

    std::shared_ptr<Dialog> add(const Value& entry, const AssetPtr& target = nullptr)
    {
        auto dialog = Dialog::add(entry, *host.bubbles, true, -1, target);
        dialog->resample();
        return dialog;
    }

    // A bubble with only text and place counts as new and takes over the latest choices, while the
    // stored entries in these tests, which bring "r", keep their own look.
    std::shared_ptr<Dialog> addNew(const QString& text = "Hello there", const AssetPtr& target = nullptr)
    {
        return add({{"t", text}, {"x", 100}, {"y", 40}}, target);
    }

    QImage panel() const
    {
        QImage image = transparentImage({200, 220});
        QPainter painter(&image);
        host.bubbles->paint(painter);
        return image;
    }

    // Counts exact matches only, so blended pixels at the edges are left out, and the tests ask
    // for lower bounds instead of exact numbers.
    int pixelsOf(QRgb color) const
    {
        const QImage image = panel();
        const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
        return static_cast<int>(std::ranges::count(pixels, color));
    }

    // The order of these members matters: `speaker` is created in the scene of `host`.
    FakeShell shell;
    FakeAssetHost host;
    const std::shared_ptr<Speaker> speaker = host.scene->addNew<Speaker>();
};

} // namespace

TEST_F(DialogTest, AnEntryIsWrittenBackAsItWasRead)
{
    const auto dialog = add(storedEntry(), speaker);
    Value saved = dialog->getSaveData();
    // The height is worked out from the drawing, so it is checked on its own and taken out before
    // the comparison.
    EXPECT_EQ(saved["h"].toNumber(), dialog->height());
    saved.remove("h");
    EXPECT_EQ(saved, storedEntry());
    EXPECT_EQ(dialog->getFontSize(), 16);
    // Character 5 lies in the run from 3: its font is set there, but its colour comes from the run
    // at 0.
    EXPECT_EQ(dialog->getFeature(StyleRuns::FEATURE_FONT, 5), -1);
    EXPECT_EQ(dialog->getFeature(StyleRuns::FEATURE_COLOR, 5), BLUE);
}

TEST_F(DialogTest, FillLineAndTextAreDrawnInTheirColorsAndTheTailPointsAtTheTarget)
{
    const auto dialog = add(storedEntry().set("r", 0).set("s", int{SPIKE_STRAIGHT}), speaker);
    EXPECT_GT(pixelsOf(0xFFFF0000), 2000);
    EXPECT_GT(pixelsOf(0xFF00FF00), 200);
    // Without the stored aim the tail points at the mouth, 160 below the bubble's origin (200 -
    // 40), and covers half the way: from a base at 20 it would end at 90.
    dialog->setOffset(std::nullopt);
    dialog->setShapeMode(SHAPE_RECT, true);
    const SpikePosition spike = dialog->getSpikePosition().value();
    EXPECT_NEAR(spike.tip.y(), (spike.base->y() + 160) / 2, 0.01);
    EXPECT_THAT(panel().pixelColor(dialog->localToGlobal(*spike.base + QPointF(0, 5)).toPoint()), IsColor(0xFFFF0000));

    dialog->setShapeMode(SHAPE_NONE, true);
    const QImage textOnly = panel();
    EXPECT_EQ(pixelsOf(0xFFFF0000) + pixelsOf(0xFF00FF00), 0);
    EXPECT_NE(textOnly, transparentImage(textOnly.size()));
    EXPECT_EQ(dialog->getFontColor(), 0x0000FFU);
    EXPECT_TRUE(dialog->hitTest({-45, 1})) << "a bubble without an outline is touched anywhere";
    dialog->setSpikeMode(SPIKE_THOUGHT, true);
    EXPECT_GT(pixelsOf(0xFFFF0000), 20);
}

TEST_F(DialogTest, ACloudWhoseThoughtsLeaveWhereItsOutlineBeginsClosesStraightBesideThem)
{
    const auto dialog = addNew("Hello there", speaker);
    dialog->setShapeMode(SHAPE_CLOUD);
    // Redraws with the mouth at a place relative to the speaker and returns the outline, which is
    // the first item of the drawing. It is returned as a copy, so it outlasts the next drawing by
    // the shared renderer.
    const auto outlineTowards = [&](std::optional<QPointF> target) {
        speaker->mouth = target;
        dialog->invalidate(true);
        return Dialog::getRenderer().getBubble()->drawing()->items().front().path;
    };
    const QPainterPath whole = outlineTowards(std::nullopt);
    EXPECT_EQ(outlineTowards(QPointF(0, 0)), whole) << "thoughts that leave below";

    // The mouth is now at (300, 55), to the right of the bubble at (100, 40), which is the side
    // where the outline begins.
    const QPainterPath beside = outlineTowards(QPointF(200, -145));
    ASSERT_LT(beside.elementCount(), whole.elementCount());
    const QPainterPath::Element closing = beside.elementAt(beside.elementCount() - 1);
    EXPECT_TRUE(closing.isLineTo());
    EXPECT_EQ(QPointF(closing), QPointF(beside.elementAt(0)));
    EXPECT_EQ(QPointF(beside.elementAt(0)), QPointF(whole.elementAt(0)));
}

TEST_F(DialogTest, WithoutAPointToAimAtThereIsNoTail)
{
    // A bubble that was not drawn has no tail position at all. One drawn without a point to aim at
    // has a position without a base, its tip at the lower edge straight below the origin.
    EXPECT_FALSE(Dialog::add({{"t", "Not drawn"}}, *host.bubbles)->getSpikePosition());
    speaker->mouth.reset();
    for (const auto& dialog : {addNew(), add(storedEntry().set("r", 0), speaker)}) {
        EXPECT_FALSE(dialog->getSpikePosition()->base);
        EXPECT_EQ(dialog->getSpikePosition()->tip.x(), 0);
        EXPECT_NEAR(dialog->getSpikePosition()->tip.y(), dialog->boundsIn(*dialog).bottom(), 1);
    }
    EXPECT_EQ(addNew()->getSaveData()["tgt"], -1);
}

TEST_F(DialogTest, ANewBubbleTakesTheLatestChoicesButNotShapeAndTail)
{
    // The default shape is a cloud, and yet the new bubble is rounded: of these three values only
    // font size and padding are taken over.
    Dialog::initDefaults({{"defFontSize", 14}, {"defBubbleShape", int{SHAPE_CLOUD}}, {"defPadding", 6}});
    const auto first = addNew();
    EXPECT_EQ(
        std::tuple(first->getShapeMode(), first->getPadding(), first->getFontSize(), first->getColor(Dialog::LINE)),
        std::tuple(SHAPE_ROUNDED, 6, 14, 156));
    // These choices pass to the next new bubble, except for shape and tail, which start again as
    // rounded and straight.
    first->setShapeMode(SHAPE_NOTCHED);
    first->setSpikeMode(SPIKE_LINE);
    first->setPadding(20);
    first->setLeading(3);
    first->setAlignment(ALIGN_RIGHT);
    first->setBorderSize(5);
    first->setFontFace(-1);
    first->setColor(Dialog::FILL, RED);
    first->setColor(Dialog::TEXT, GREEN);
    first->setColor(Dialog::LINE, BLUE);

    const auto second = addNew();
    EXPECT_EQ(second->look(), (BubbleLook{SHAPE_ROUNDED, SPIKE_STRAIGHT, ALIGN_RIGHT, RED, BLUE, 5, 20, 3}));
    EXPECT_EQ(second->getFontFace(), -1);
    EXPECT_EQ(second->getColor(Dialog::TEXT), GREEN);
}

TEST_F(DialogTest, AnOlderEntryKeepsItsOwnLook)
{
    const auto recent = addNew();
    recent->setColor(Dialog::TEXT, GREEN);
    recent->setColor(Dialog::LINE, GREEN);
    // Here font, size and text colour stand in "ff", "fs" and "tc" instead of in runs. Saving
    // gathers them in one run at 0, and the green chosen for the recent bubble must not get in.
    const auto older =
        add({{"t", "Old"}, {"r", 0}, {"sm", 3}, {"s", 2}, {"k", RED}, {"ff", "-1"}, {"fs", "20"}, {"tc", BLUE}});
    EXPECT_EQ(older->look(), (BubbleLook{.shape = SHAPE_CLOUD, .spike = SPIKE_THOUGHT, .fillColorID = RED}));
    EXPECT_EQ(Utils::decode(older->getSaveData()["st"].toString()),
              (Value{{"0", {{"f", -1}, {"s", 20}, {"c", BLUE}}}}));
    EXPECT_EQ(add({{"t", "Bare"}, {"r", 0}, {"st", ""}})->getColor(Dialog::TEXT), 156);
}

TEST_F(DialogTest, CloudsAndWedgesExcludeEachOther)
{
    // The stored tail is a curved wedge, which a cloud replaces with thoughts. A line may stay
    // with a cloud, but a jagged wedge turns the cloud into a rounded bubble.
    const auto dialog = add(storedEntry());
    dialog->setShapeMode(SHAPE_CLOUD_R);
    EXPECT_EQ(dialog->getSpikeMode(), SPIKE_THOUGHT);
    dialog->setSpikeMode(SPIKE_LINE);
    EXPECT_TRUE(dialog->isCloud());
    dialog->setSpikeMode(SPIKE_JAGGED);
    EXPECT_EQ(dialog->getShapeMode(), SHAPE_ROUNDED);
}

TEST_F(DialogTest, AFeatureSetForTheWholeTextLeavesTheOtherFeaturesOfItsRuns)
{
    // Once the font is set at 0, the run at 2, which held nothing but a font, disappears, and the
    // one at 4 keeps only "v". The run at 11 goes as well, since "Hello there" has 11 characters,
    // numbered 0 to 10.
    const Value runs{{"0", {{"s", 12}}}, {"2", {{"f", 7}}}, {"4", {{"f", 7}, {"v", 2}}}, {"11", {{"v", 1}}}};
    const auto dialog = add(storedEntry().set("st", Utils::encode(runs)));
    dialog->setFontFace(-1);
    EXPECT_TRUE(dialog->isDirty());
    EXPECT_EQ(Utils::decode(dialog->getSaveData()["st"].toString()),
              (Value{{"0", {{"s", 12}, {"f", -1}}}, {"4", {{"v", 2}}}}));
}

TEST_F(DialogTest, PastingTakesTheLookAndLeavesTheText)
{
    const auto dialog = addNew("Mine", speaker);
    // Shape, tail, aim, colours, border, padding and leading are taken from the entry; text,
    // place, rotation, width and font size stay.
    dialog->setData(storedEntry().set("x", 5), true);
    EXPECT_EQ(dialog->look(), (BubbleLook{SHAPE_OVAL, SPIKE_CURVED, ALIGN_CENTER, RED, GREEN, 3, 11, 4}));
    EXPECT_EQ(dialog->offset(), TailOffset(TailAim{10, 0.5}));
    EXPECT_EQ(std::tuple(dialog->getText(), dialog->x(), dialog->rotation(), dialog->getWidth(), dialog->getFontSize()),
              std::tuple("Mine", 100, 0, 0, 12));
    EXPECT_GT(pixelsOf(0xFFFF0000), 100);
}

TEST_F(DialogTest, APooledBubbleBringsNothingOfItsPastAlong)
{
    User::getInstance().setData({{"appPrefs", Value::object()}});
    const auto used = add(storedEntry(), speaker);
    // The bubble enters the pool with an alignment, a scale and a stored width that would show in
    // the reused one if they survived.
    used->setAlignment(ALIGN_LEFT);
    used->setScale(2);
    AssetPool::getInstance().add(*used);
    EXPECT_FALSE(speaker->hasDialogs());

    const auto reused = add({{"t", used->getText()}, {"r", 0}, {"st", Utils::encode(Value::object())}});
    ASSERT_EQ(reused, used);
    EXPECT_EQ(reused->look(), BubbleLook());
    EXPECT_EQ(std::tuple(reused->getWidth(), reused->scale(), reused->getFontSize()), std::tuple(0, 1, 12));
    EXPECT_FALSE(reused->offset());
    EXPECT_EQ(pixelsOf(0xFFFF0000), 0);
    EXPECT_GT(pixelsOf(0xFFFFFFFF), 100);
}

TEST_F(DialogTest, ABubbleIsLinkedOnceAndToOneTarget)
{
    const auto dialog = add(storedEntry(), speaker);
    dialog->setTarget(speaker);
    EXPECT_EQ(speaker->getDialogs().size(), 1U);
    EXPECT_FALSE(dialog->updateHash());

    const auto other = host.scene->addNew<Speaker>();
    dialog->setTarget(other);
    EXPECT_FALSE(speaker->hasDialogs());
    EXPECT_EQ(dialog->getSaveData()["tgt"], 1);
    // Unlinking from the target's side also drops the aim, which had a meaning only relative to
    // that target.
    other->unlinkTargets();
    EXPECT_FALSE(dialog->target() || dialog->offset());
    EXPECT_TRUE(dialog->updateHash());
}

TEST_F(DialogTest, ADraggedTipLandsWhereItWasDroppedAndFollowsAPhoto)
{
    host.view->setScale(2);
    const auto dialog = addNew("Hello there", speaker);
    // The tail is placed while drawing, so the bubble is drawn anew before the tip is read.
    const auto tip = [&] {
        dialog->invalidate(true);
        return dialog->localToGlobal(dialog->getSpikePosition()->tip);
    };
    speaker->mouth = {20, -10};
    // The view is scaled by 2, and the drop point is given in global coordinates, not in the units
    // of the scene.
    dialog->setOffset(150, 300);
    EXPECT_THAT(tip(), IsAt(150, 300));

    // For a photo the aim is kept as a plain distance. The drop at (150, 300) is (75, 150) in the
    // scene, which is (-25, -50) from the speaker at (100, 200). Moving the photo by 10 units then
    // moves the tip by 20 pixels.
    speaker->type = Asset::TYPE_PHOTO;
    dialog->setOffset(150, 300);
    speaker->setX(speaker->x() + 10);
    EXPECT_THAT(tip(), IsAt(170, 300));
    EXPECT_EQ(Utils::decode(dialog->getSaveData()["ex"].toString())["o"], (Value{{"x", -25}, {"y", -50}}));
}

TEST_F(DialogTest, AHorizontalPinchSetsTheWrapWidthByItsStretchOnce)
{
    const auto dialog = addNew("Some words that will need several lines");
    // A new bubble has no wrap width yet, so its drawn width is the measure. A change of 4 doubles
    // it, and `scaleWidth` turns the result into the wrap width.
    const double drawnWidth = dialog->width(), drawnHeight = dialog->height();
    dialog->adjustWidth(4);
    dialog->scaleWidth();
    EXPECT_DOUBLE_EQ(dialog->getWidth(), drawnWidth * 2);
    dialog->invalidate(true);
    EXPECT_NEAR(dialog->width(), drawnWidth * 2, 6);
    EXPECT_LT(dialog->height(), drawnHeight);

    for (const auto& [change, width] : {std::pair{100.0, Comic::getInstance().getPanelWidth()}, {0.0, 40}}) {
        dialog->adjustWidth(change);
        dialog->scaleWidth();
        EXPECT_EQ(dialog->getWidth(), width);
    }
}

TEST_F(DialogTest, AVerticalPinchSetsTheFontSizeWithinItsLimits)
{
    Dialog::setMaxFontSize(60);
    const auto dialog = addNew();
    // The scale is applied to the rounded size: 12 * 1.37 gives 16.44, which counts as 16 in the
    // next step, so doubling gives 32. After that 320 is cut to the maximum of 60, and 6 is raised
    // to 10. The scale returns to 1, or the text would be enlarged twice.
    for (const auto& [scale, size] : {std::pair{1.37, 16.44}, {2.0, 32.0}, {10.0, 60.0}, {0.1, 10.0}}) {
        dialog->setScale(scale);
        dialog->scaleFontSize();
        EXPECT_DOUBLE_EQ(dialog->getFeature(StyleRuns::FEATURE_SIZE), size);
        EXPECT_EQ(dialog->scale(), 1);
    }
}

TEST_F(DialogTest, DoubleTapsResetRotationThenWidthThenFontSize)
{
    const auto dialog = add(storedEntry());
    // Each call resets one thing, the first that is not yet at its default: the rotation, then the
    // width of 120 to automatic, then the font size to 12.
    for (const auto& expected : {std::tuple(0, 120, 16), {0, 0, 16}, {0, 0, 12}}) {
        dialog->resetPosition();
        EXPECT_EQ(std::tuple(dialog->rotation(), dialog->getWidth(), dialog->getFontSize()), expected);
        EXPECT_TRUE(dialog->isDirty());
        dialog->resample();
    }
}

TEST_F(DialogTest, AWordLongerThanTheBlockIsSplitUnlessTheTextHasNoSpaces)
{
    const auto word = addNew("Extraordinarily");
    const double oneLine = word->height(), twoLines = addNew("Extraordinarily\nso")->height();
    const auto block = addNew("Extraordinarily so");
    EXPECT_LT(block->width(), word->width()) << "the block keeps the width of its area";
    EXPECT_GE(block->height(), twoLines);
    // A single word runs past a width of 60 and stays on one line. With a space in the text the
    // same width is binding, and the long word is split.
    EXPECT_EQ(add({{"t", "Extraordinarily"}, {"r", 0}, {"w", 60}})->height(), oneLine);
    EXPECT_GT(add({{"t", "Extraordinarily so"}, {"r", 0}, {"w", 60}})->height(), twoLines);
}

TEST_F(DialogTest, TheOutlineLeavesTheTextItsMarginsOnceMoreBelowIt)
{
    for (const char* text : {"Hi", "A longer text that is wrapped into a block of a few lines"}) {
        const auto dialog = addNew(text);
        dialog->setShapeMode(SHAPE_RECT);
        dialog->setPadding(8);
        const ClipPtr& bubble = Dialog::getRenderer().getBubble();
        const auto field = std::ranges::find_if(bubble->children(), &VectorNode::asText);
        ASSERT_NE(field, bubble->children().end());
        const QRectF box = bubble->drawing()->items().front().path.boundingRect();
        // Padding 8 puts the top edge at -10, and 20 are added to the height of the text field,
        // its gutters included.
        EXPECT_DOUBLE_EQ(box.top(), -10) << text;
        EXPECT_DOUBLE_EQ(box.height(), (*field)->asText()->size().height() + 2 * VectorText::GUTTER + 20) << text;
    }
}

TEST_F(DialogTest, ATextThatItsFontCannotShowNeedsTheUnicodeFont)
{
    const auto dialog = add({{"t", "Привет"}, {"r", 0}, {"ff", -1}});
    EXPECT_TRUE(dialog->requiresUnicode()) << "a stored text is tested with the default font";
    dialog->setText("Привет!");
    EXPECT_FALSE(dialog->requiresUnicode());
    EXPECT_FALSE(addNew("Grüße")->requiresUnicode());
}

TEST_F(DialogTest, AnEmptyBubbleOfATemplateIsFaintAndOfAutomaticWidth)
{
    shell.templateActive = true;
    const auto dialog = add(storedEntry().set("t", ""));
    EXPECT_EQ(dialog->alpha(), 0.5);
    EXPECT_TRUE(dialog->isDefaultWidth());
    dialog->setText("Hi", true);
    EXPECT_EQ(dialog->alpha(), 1);
    EXPECT_FALSE(dialog->isDirty());
}

TEST_F(DialogTest, AbsurdEntriesAreDrawnAndSavedWithoutHarm)
{
    shell.maxSize = 256;
    // A size of 0, and a run far past the end of the text at a position larger than a signed
    // 32-bit integer can hold.
    const Value hugeKey{{"0", {{"s", 0}}}, {"4000000000", {{"v", 1}}}};
    const std::pair<const char*, Value> changes[] = {
        {"st", Utils::encode(hugeKey)},
        {"st", Utils::encode({{"0", {{"s", 1e300}}}, {"x", 1}})},
        {"st", "not packed"},
        {"ex", Utils::encode({{"b", -5}, {"l", -2e9}, {"o", {{"angle", 1e308}, {"ratio", -1e308}}}})},
        {"ex", Utils::encode({{"b", 1e308}, {"l", 2e9}, {"o", {{"x", 1e30}, {"y", 0}}}})},
        {"p", 2e9},
        {"w", 1e300},
        {"w", 1},
        {"t", Value()}};
    for (const auto& [key, value] : changes) {
        for (const auto& [shape, spike] : {std::pair{0, 3}, {4, 2}, {6, 1}, {99, 99}}) {
            const auto dialog = add(storedEntry().set(key, value).set("sm", shape).set("s", spike), speaker);
            EXPECT_TRUE(dialog->getTexture()) << key;
            EXPECT_TRUE(dialog->getSaveData()["h"].number()) << key;
        }
    }
    // Stored runs that nothing has edited are written back as they came, even where they lie
    // beyond the text.
    const Value saved = add(storedEntry().set("st", Utils::encode(hugeKey)))->getSaveData();
    EXPECT_EQ(Utils::decode(saved["st"].toString()), hugeKey);
}

TEST_F(DialogTest, EveryShapeIsDrawnWithEveryTail)
{
    constexpr QSize CELL(200, 140);
    // The line is black and the text blue.
    const auto isFill = [](QRgb pixel) { return pixel == 0xFFFFFFFF; };
    // The blue of the text fails the limit of 90 through its blue channel, so only the black line
    // counts as dark.
    const auto isLine = [](QRgb pixel) {
        return qAlpha(pixel) > 200 && std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 90;
    };
    const QSize sheetSize(CELL.width() * NUM_SPIKES, CELL.height() * NUM_SHAPES);
    TestWindow window(sheetSize);
    stage().addNew<Quad>(sheetSize.width(), sheetSize.height(), QColor(0xC8D4DC));
    stage().addChild(host.view);

    struct Drawn {
        std::shared_ptr<Dialog> dialog;
        int shape, spike;
        QRect cell;
    };
    std::vector<Drawn> sheet;
    for (int shape = 0; shape < NUM_SHAPES; ++shape) {
        for (int spike = 0; spike < NUM_SPIKES; ++spike) {
            const QRect cell(QPoint(spike * CELL.width(), shape * CELL.height()), CELL);
            const auto target = host.scene->addNew<Speaker>();
            // The targets stand to the left for even shapes and to the right for odd ones, so
            // tails lean both ways.
            target->setPosition(cell.center().x() + (shape % 2 == 0 ? -60 : 60), cell.bottom() - 14);
            target->addNew<Quad>(6, 6, QColor(0xB03030))->setPosition(-3, -3);
            const Value entry{{"t", QString("Shape %1 tail %2").arg(shape).arg(spike)},
                              {"x", cell.center().x()},
                              {"y", cell.top() + 36},
                              {"r", 0},
                              {"sm", shape},
                              {"s", spike},
                              {"p", 8},
                              {"k", 151},
                              {"st", Utils::encode({{"0", {{"c", BLUE}}}})},
                              {"ex", Utils::encode({{"b", 2}, {"bc", 156}})}};
            sheet.push_back({add(entry, target), shape, spike, cell});
        }
    }
    screenshot("bubbles");

    // The bubbles alone are painted on a transparent ground, so the backdrop and the marks of the
    // targets do not count.
    QImage drawn = transparentImage(sheetSize);
    QPainter painter(&drawn);
    host.bubbles->paint(painter);
    painter.end();
    const auto count = [&](const QRect& cell, auto isColor) {
        int found = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x)
                found += isColor(drawn.pixel(x, y));
        }
        return found;
    };
    // Looks in a square of 7 by 7 pixels, cut off at the edge of the image, because the tip seldom
    // falls exactly on a painted pixel.
    const auto inkNear = [&](QPointF point) {
        const QRect around = QRect(point.toPoint() - QPoint(3, 3), QSize(7, 7)).intersected(drawn.rect());
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                if (qAlpha(drawn.pixel(x, y)) > 0)
                    return true;
            }
        }
        return false;
    };
    for (const auto& [dialog, shape, spike, cell] : sheet) {
        // An entry that pairs a cloud with a wedge is loaded as a rounded bubble, and its tail is
        // kept.
        const bool cloudWithWedge =
            (shape == SHAPE_CLOUD || shape == SHAPE_CLOUD_R) && spike != SPIKE_THOUGHT && spike != SPIKE_LINE;
        const int expectedShape = cloudWithWedge ? int{SHAPE_ROUNDED} : shape;
        const std::string name = dialog->getText().toStdString();
        EXPECT_EQ(std::pair(dialog->getShapeMode(), dialog->getSpikeMode()), std::pair(expectedShape, spike)) << name;
        // Pixels are counted by cell, so a bubble that reached into another cell would spoil the
        // counts there.
        EXPECT_TRUE(cell.contains(dialog->boundsIn(*host.view).toAlignedRect())) << name << " overlaps its neighbours";

        const bool outlined = expectedShape != SHAPE_NONE;
        // Thoughts are painted even for a bubble without a shape. Other tails are not, although
        // their position is still reported.
        const bool circles = spike == SPIKE_THOUGHT;
        EXPECT_EQ(count(cell, isFill) > 0, outlined || circles) << name;
        EXPECT_EQ(count(cell, isLine) > 0, outlined || circles) << name;
        if (outlined) {
            EXPECT_GT(count(cell, isFill), 600) << name;
        }

        const SpikePosition spikePosition = dialog->getSpikePosition().value();
        ASSERT_TRUE(spikePosition.base) << name;
        const QPointF tip = dialog->localToGlobal(spikePosition.tip);
        EXPECT_GT(tip.y(), dialog->localToGlobal(*spikePosition.base).y() + 10) << name;
        EXPECT_EQ(inkNear(tip), outlined || circles) << name;
    }
}
