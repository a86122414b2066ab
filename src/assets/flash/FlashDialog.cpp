/*
 * Turns a `Dialog` into a drawn speech bubble. `redraw` works in a fixed order: the laid-out text
 * gives the box, the box gives the outline, and the outline together with the tail's target gives
 * the tail. Clip and text field are reused from bubble to bubble, so each call first has to undo
 * what the last one left in them.
 */
#include "assets/flash/FlashDialog.h"

#include "assets/dialogs/BubbleMetrics.h"
#include "assets/dialogs/Dialog.h"
#include "assets/dialogs/Fonts.h"
#include "core/Shell.h"

namespace korvel {

namespace {

// Stands in for the size of the field when there is no text, so that an empty bubble still gets a
// box.
constexpr QSizeF EMPTY_FIELD(2 * VectorText::GUTTER, 20);
// A mitred corner is cut off once it gets longer than this multiple of the line's width. The high
// limit keeps narrow spikes pointed.
constexpr double LINE_MITERLIMIT = 20;

QRgb rgbOf(int colorID)
{
    return Palette::rgb2hex(Palette::getColor(colorID));
}

Qt::Alignment textAlignment(int alignment)
{
    // Any value other than left or right is centred.
    return alignment == ALIGN_LEFT ? Qt::AlignLeft : alignment == ALIGN_RIGHT ? Qt::AlignRight : Qt::AlignHCenter;
}

// Text that requires Unicode overrides the chosen face but keeps the style. The font's factor
// corrects the size, so 20 with a factor of 0.9 is set at 18, while `redraw` gives the outline the
// uncorrected size.
TextFormat formatOf(const Dialog& dialog)
{
    const int font = dialog.requiresUnicode() ? Fonts::UNICODE_FONT : dialog.getFontFace();
    const FontInfo info = Fonts::getFontInfo(font, toInt32(dialog.getFeature(StyleRuns::FEATURE_STYLE)));
    return {.family = info.family,
            .size = dialog.getFontSize() * info.sizeFactor,
            .color = dialog.getFontColor(),
            .bold = info.bold,
            .italic = info.italic,
            .alignment = textAlignment(dialog.getAlignment()),
            .leading = static_cast<double>(dialog.getLeading()) + info.leading};
}

LineStyle lineOf(const BubbleLook& look)
{
    return {look.borderSize, QColor(rgbOf(look.lineColorID)), LineScaleMode::NONE, Qt::FlatCap, Qt::MiterJoin,
            LINE_MITERLIMIT};
}

} // namespace

std::vector<int> FlashDialog::getShapes()
{
    return {SHAPE_ROUNDED, SHAPE_RECT, SHAPE_NOTCHED, SHAPE_CLOUD_R, SHAPE_SPIKY_R, SHAPE_NONE};
}

std::vector<int> FlashDialog::getSpikes()
{
    return {SPIKE_STRAIGHT, SPIKE_THOUGHT, SPIKE_LINE};
}

std::vector<int> FlashDialog::getAlignments()
{
    return {ALIGN_CENTER, ALIGN_LEFT, ALIGN_RIGHT};
}

FlashDialog::FlashDialog()
{
    addChild(_bubble);
}

void FlashDialog::redraw(const Dialog& dialog)
{
    const BubbleLook& look = dialog.look();
    const QRectF box = BubbleMetrics::box(layOutText(dialog), look, shell().isSmallScreen());
    const BubbleOutline outline = bubbleOutline(look.shape, box, dialog.getFontSize());
    const auto target = dialog.getTailTarget();
    const auto tail = target ? BubbleTail::find(outline, box, look.spike, *target) : std::nullopt;

    // `getBubble` hands this clip out, so a matrix set on it since the last call is undone here.
    _bubble->setMatrix({});
    _bubble->graphics().clear();
    // A wedge becomes part of the outline, so one border runs round both. Any other tail is drawn
    // separately, after the outline.
    drawOutline(!tail ? outline : look.hasWedge() ? tail->joinedTo(outline) : tail->besideOf(outline), look);
    if (tail && !look.hasWedge())
        drawLooseTail(*tail, look);
    // Comes last because the fallback, the bottom edge at x 0, is measured from the finished
    // drawing.
    _spikePosition = tail ? SpikePosition{tail->tip(), tail->base()} : SpikePosition{{0, _bubble->bounds().bottom()}};
}

// Text and format have to be set before the wrap width, which is measured from them, and the wrap
// width before the size is read.
QRectF FlashDialog::layOutText(const Dialog& dialog)
{
    if (dialog.getText().isEmpty()) {
        // The field still holds the previous bubble's text, so it has to leave the clip.
        _field->removeFromParent();
        return BubbleMetrics::placeField(EMPTY_FIELD);
    }
    _field->setText(dialog.getText());
    _field->setFormat(formatOf(dialog));
    _field->setWrapWidth(wrapWidthFor(dialog));

    // The box is measured from a field that has grown once more by its own margins, which leaves the text a little
    // more room below it than above.
    const QRectF area = BubbleMetrics::placeField(_field->size() + QSizeF(0, 2 * VectorText::GUTTER));
    _field->setPosition(area.topLeft());
    _bubble->addChild(_field);
    return area;
}

// No value means no wrapping. A text without a space is not wrapped, even if a width was chosen by
// hand.
std::optional<double> FlashDialog::wrapWidthFor(const Dialog& dialog) const
{
    if (!dialog.getText().contains(' '))
        return std::nullopt;
    if (!dialog.isDefaultWidth())
        return BubbleMetrics::fieldWidth(dialog.getWidth(), dialog.look());
    // The margins count twice here too, which keeps a short text from being squeezed into a column. The block keeps
    // that width whatever its words: one longer than the block is split where the line ends.
    const QSizeF unwrapped = _field->unwrappedSize() + QSizeF(0, 2 * VectorText::GUTTER);
    return BubbleMetrics::automaticWidth(unwrapped);
}

// The first entry is only the starting point, so the outline must not be empty. `SHAPE_NONE` gets
// no border and a fill of opacity 0.
void FlashDialog::drawOutline(const BubbleOutline& outline, const BubbleLook& look)
{
    Graphics& surface = _bubble->graphics();
    if (look.shape != SHAPE_NONE)
        surface.lineStyle(lineOf(look));
    surface.beginFill(rgbOf(look.fillColorID), look.shape == SHAPE_NONE ? 0 : 1);
    surface.moveTo(outline.front().point);
    for (const auto& [point, control] : std::span(outline).subspan(1)) {
        if (control)
            surface.curveTo(*control, point);
        else
            surface.lineTo(point);
    }
    surface.endFill();
}

// Has to follow `drawOutline`: the line sets no style of its own and takes what is left on the
// surface. The circles set theirs, since `SHAPE_NONE` leaves none.
void FlashDialog::drawLooseTail(const BubbleTail& tail, const BubbleLook& look)
{
    Graphics& surface = _bubble->graphics();
    if (look.spike == SPIKE_LINE) {
        surface.moveTo(tail.base());
        surface.lineTo(tail.tip());
        return;
    }
    surface.lineStyle(lineOf(look));
    for (const auto& [center, radius] : tail.circles(look.borderSize)) {
        surface.beginFill(rgbOf(look.fillColorID));
        surface.drawCircle(center, radius);
        surface.endFill();
    }
}

} // namespace korvel
