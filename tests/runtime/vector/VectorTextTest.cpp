/*
 * Checks how a VectorText field measures, wraps and aligns text in an embedded font, comparing the
 * sizes it reports with the ink it really draws. The fixture's format is a working copy: tests
 * change it and then hand it over with setFormat. Sizes include a margin of 4 each way, which the
 * tests take off before comparing.
 */
#include "runtime/vector/VectorText.h"

#include "runtime/vector/EmbeddedFonts.h"
#include "support/VectorArt.h"

#include <QBitmap>
#include <QRegion>

using namespace korvel;

namespace {

class VectorTextTest : public testing::Test {
protected:
    // Runs before each test, so adding the same font under the same name again has to succeed too.
    void SetUp() override
    {
        ASSERT_TRUE(EmbeddedFonts::add("lettering", ":/fonts/FONT004"));
        field.setFormat(format);
    }

    double textHeight() const { return field.size().height() - 4; }

    // Bounds of the pixels that are opaque enough to pass the threshold. The scale applies while
    // drawing, so glyphs are drawn larger, not enlarged afterwards.
    QRect ink(double scale = 1) const
    {
        const QImage image = rasterised(field, {400, 200}, QTransform::fromScale(scale, scale));
        return QRegion(QBitmap::fromImage(image.createAlphaMask(Qt::ThresholdAlphaDither))).boundingRect();
    }

    TextFormat format{.family = "lettering", .size = 20};
    VectorText field;
};

} // namespace

TEST_F(VectorTextTest, FitsItsTextAtAnySizeAndKindOfLineBreak)
{
    field.setText("Hello");
    const double lineHeight = textHeight();
    const double textWidth = field.size().width() - 4;
    EXPECT_TRUE(QRectF({}, field.size()).contains(ink()));
    EXPECT_NEAR(ink().width(), textWidth, 4);
    EXPECT_NEAR(ink(5).width(), ink().width() * 5, 8);

    format.size = 21.5;
    format.leading = 3;
    field.setFormat(format);
    field.setText("a\nHello\r\nb\rc");
    EXPECT_NEAR(field.size().width() - 4, textWidth * 21.5 / 20, 0.01);
    // The three kinds of break make four lines, with the leading of 3 added only between them,
    // hence 3 * 3.
    EXPECT_NEAR(textHeight(), 4 * lineHeight * 21.5 / 20 + 3 * 3, 0.1);
}

TEST_F(VectorTextTest, WrapsAtWordsAndBreaksOnlyThoseThatCannotFit)
{
    field.setText("Wonderful Wonderful");
    const double lineHeight = textHeight();
    const auto linesAt = [&](double width) {
        field.setWrapWidth(width);
        return qRound(textHeight() / lineHeight);
    };
    // Has to come before the first linesAt, because a wrap width becomes the width of the field.
    EXPECT_EQ(field.unwrappedSize(), field.size());
    EXPECT_EQ(linesAt(300), 1);
    EXPECT_EQ(field.size().width(), 300);
    EXPECT_EQ(linesAt(field.minimumWrapWidth() + 0.5), 2);
    EXPECT_GT(linesAt(field.minimumWrapWidth() - 2), 2);
    // No room at all still leaves one letter on each line, and the two words have 9 + 9 = 18.
    EXPECT_GE(linesAt(-50), 18);
}

TEST_F(VectorTextTest, AlignsItsLinesWithinTheWrapWidth)
{
    field.setText("HH");
    field.setWrapWidth(200);
    const auto inkWhen = [&](Qt::Alignment alignment) {
        format.alignment = alignment;
        field.setFormat(format);
        return ink();
    };
    EXPECT_NEAR(inkWhen(Qt::AlignLeft).left(), 3, 2);
    EXPECT_NEAR(inkWhen(Qt::AlignHCenter).center().x(), 100, 2);
    EXPECT_NEAR(inkWhen(Qt::AlignRight).right(), 196, 2);
}

TEST_F(VectorTextTest, KnowsWhichCharactersAnEmbeddedFontHas)
{
    // The line break has no glyph and must not count as missing.
    EXPECT_TRUE(EmbeddedFonts::hasGlyphs("lettering", "Café,\nplease!"));
    EXPECT_FALSE(EmbeddedFonts::hasGlyphs("lettering", "Café мир"));
    EXPECT_FALSE(EmbeddedFonts::hasGlyphs("lettering", "🙂"));
    EXPECT_FALSE(EmbeddedFonts::add("broken", ":/test-data/figure.swf"));
    EXPECT_FALSE(EmbeddedFonts::hasGlyphs("broken", "a"));
}
