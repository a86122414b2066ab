/*
 * Lays text out in units of a fixed font size, then scales the result to the format's size and
 * adds the margins. Setters drop cached results only when a value really changes, and the next
 * query or paint rebuilds them. `layout()` honours the wrap width and keeps glyphs for painting,
 * while `measures()` ignores it and keeps sizes alone. Both rely on `breakLines` for the line
 * positions.
 */
#include "runtime/vector/VectorText.h"

#include "runtime/vector/EmbeddedFonts.h"

#include <QPainter>
#include <QTextLayout>

namespace korvel {

namespace {

/// Texts are laid out unhinted at this one size and then scaled, since Qt knows only whole font sizes.
constexpr int LAYOUT_SIZE = 60;
constexpr double MIN_SIZE = 1;
constexpr double MAX_SIZE = 1000;
/// As good as endless, and still within Qt's fixed-point numbers.
constexpr double UNLIMITED_WIDTH = 1e6;
constexpr QSizeF GUTTERS(2 * VectorText::GUTTER, 2 * VectorText::GUTTER);

// Field units per layout unit: size 12 gives 12 / 60 = 0.2. The lower bound keeps this above 0, as
// the layout divides by it.
double scaleOf(const TextFormat& format)
{
    return qBound(MIN_SIZE, format.size, MAX_SIZE) / LAYOUT_SIZE;
}

QFont fontOf(const TextFormat& format)
{
    QFont font = EmbeddedFonts::font(format.family);
    font.setPixelSize(LAYOUT_SIZE);
    if (format.bold)
        font.setBold(true);
    if (format.italic)
        font.setItalic(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

// The pair "\r\n" is replaced first, or it would end up as two breaks. `QTextLayout` breaks at the
// line separator character, not at '\n'.
QString withLineSeparators(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator).replace('\t', ' ');
}

/// Stacks lines of at most that width, and answers the size that they fill.
QSizeF breakLines(QTextLayout& layout, double width, double leading, QTextOption::WrapMode wrapMode)
{
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(wrapMode);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);

    QSizeF filled(0, 0);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qBound(0.0, width, UNLIMITED_WIDTH));
        // The first line ignores the leading. A negative leading pulls later lines up, but never
        // above the top edge.
        const double top = line.lineNumber() == 0 ? 0 : qBound(0.0, filled.height() + leading, UNLIMITED_WIDTH);
        line.setPosition({0, top});
        filled = {std::max(filled.width(), line.naturalTextWidth()), top + line.ascent() + line.descent()};
    }
    layout.endLayout();
    return filled;
}

// A separate pass, because the width to align in may be that of the longest line, known only after
// breaking. A centred line of 100 in a width of 300 starts at (300 - 100) * 0.5 = 100.
void align(QTextLayout& layout, double width, Qt::Alignment alignment)
{
    const double share = alignment & Qt::AlignRight ? 1 : alignment & Qt::AlignHCenter ? 0.5 : 0;
    for (int index = 0; index < layout.lineCount(); ++index) {
        QTextLine line = layout.lineAt(index);
        line.setPosition({(std::min(width, UNLIMITED_WIDTH) - line.naturalTextWidth()) * share, line.y()});
    }
}

} // namespace

void VectorText::setText(const QString& text)
{
    // Compared after conversion, so text that differs only in its kind of line break keeps the
    // layout.
    const QString lines = withLineSeparators(text);
    if (std::exchange(_text, lines) != lines)
        forgetLayout();
}

void VectorText::setFormat(const TextFormat& format)
{
    if (std::exchange(_format, format) != format)
        forgetLayout();
}

void VectorText::setWrapWidth(std::optional<double> width)
{
    // The measures do not depend on the wrap width and stay valid.
    if (std::exchange(_wrapWidth, width) != width)
        _layout.reset();
}

void VectorText::forgetLayout()
{
    _layout.reset();
    _measures.reset();
}

void VectorText::paint(QPainter& painter, const QColor& color) const
{
    const double scale = scaleOf(_format);
    // Moving before scaling keeps the margin the same at every font size.
    painter.translate(GUTTER, GUTTER);
    painter.scale(scale, scale);
    painter.setPen(color);
    for (const QGlyphRun& run : layout().glyphs)
        painter.drawGlyphRun({}, run);
}

std::shared_ptr<VectorText> VectorText::copy() const
{
    // The caches go along, which spares the copy a new shaping; name, placement and mask keep
    // their defaults.
    auto field = std::make_shared<VectorText>();
    field->_text = _text;
    field->_format = _format;
    field->_wrapWidth = _wrapWidth;
    field->_layout = _layout;
    field->_measures = _measures;
    return field;
}

const VectorText::Layout& VectorText::layout() const
{
    if (_layout)
        return *_layout;
    const double scale = scaleOf(_format);
    // At size 12, a wrap width of 104 leaves (104 - 4) / 0.2 = 500 layout units. A width below the
    // margins turns negative here, and `breakLines` raises it to 0.
    const double room = _wrapWidth ? (*_wrapWidth - GUTTERS.width()) / scale : UNLIMITED_WIDTH;
    QTextLayout lines(_text, fontOf(_format));
    lines.setCacheEnabled(true);
    QSizeF filled = breakLines(lines, room, _format.leading / scale, QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A short text still fills the whole wrap width, so right and centre alignment refer to the
    // field and not to the longest line.
    if (_wrapWidth)
        filled.setWidth(std::max(filled.width(), room));
    align(lines, filled.width(), _format.alignment);
    return _layout.emplace(Layout{lines.glyphRuns(), filled * scale + GUTTERS});
}

const VectorText::Measures& VectorText::measures() const
{
    if (_measures)
        return *_measures;
    const double scale = scaleOf(_format);
    QTextLayout lines(_text, fontOf(_format));
    // This mode breaks only between words, so the minimum width leaves room for the widest word.
    const QSizeF filled = breakLines(lines, UNLIMITED_WIDTH, _format.leading / scale, QTextOption::WordWrap);
    return _measures.emplace(Measures{filled * scale + GUTTERS, lines.minimumWidth() * scale + GUTTERS.width()});
}

} // namespace korvel
