#pragma once

#include "runtime/vector/VectorNode.h"

#include <QGlyphRun>
#include <QList>

#include <optional>

class QColor;
class QPainter;

namespace korvel {

struct TextFormat {
    /// The name of an embedded font (`EmbeddedFonts`) or of a family on the device. Characters that it lacks are taken
    /// from the device's fonts.
    QString family{};
    double size = 12;
    /// 0xRRGGBB.
    QRgb color = 0;
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    /// Extra space between two lines.
    double leading = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A text field: plain text in one format, always just large enough for it. Its origin is its top left corner. Lines
/// break at the same words at every scale.
class VectorText : public VectorNode {
public:
    /// The inner margin on every side.
    static constexpr double GUTTER = 2;

    void setText(const QString& text);
    void setFormat(const TextFormat& format);
    const TextFormat& format() const { return _format; }
    /// Gives the field that width and wraps the text in it; without one the field is as wide as its longest line.
    void setWrapWidth(std::optional<double> width);

    /// The field's size, margins included.
    QSizeF size() const { return layout().size; }
    /// The size that it would have without a wrap width.
    QSizeF unwrappedSize() const { return measures().unwrappedSize; }
    /// The least wrap width at which no word is broken.
    double minimumWrapWidth() const { return measures().minimumWrapWidth; }

    /// Paints the text with a painter that is set to the field's coordinates. It changes the transform and the pen.
    void paint(QPainter& painter, const QColor& color) const;
    /// A field of its own with the same text, format, width and lines, off any tree.
    std::shared_ptr<VectorText> copy() const;

    const VectorText* asText() const override { return this; }
    QRectF mappedBounds(const QTransform& transform) const override { return transform.mapRect(QRectF({}, size())); }

private:
    struct Layout {
        QList<QGlyphRun> glyphs;
        QSizeF size;
    };

    struct Measures {
        QSizeF unwrappedSize;
        double minimumWrapWidth;
    };

    const Layout& layout() const;
    const Measures& measures() const;
    void forgetLayout();

    QString _text;
    TextFormat _format;
    std::optional<double> _wrapWidth;
    // Shaping a text costs as much as painting it, so both are kept until something changes.
    mutable std::optional<Layout> _layout;
    mutable std::optional<Measures> _measures;
};

} // namespace korvel
