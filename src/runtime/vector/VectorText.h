#pragma once

#include "runtime/vector/VectorNode.h"

#include <QGlyphRun>
#include <QList>

#include <optional>

class QColor;
class QPainter;

namespace korvel {

struct TextFormat {
    /// The name of an embedded font (`EmbeddedFonts`) or of a family on the device.
    QString family{};
    double size = 12;
    /// 0xRRGGBB.
    QRgb color = 0;
    bool bold = false;
    bool italic = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    /// Extra space between two lines.
    double leading = 0;
    /// Characters that the family lacks are taken from the device's fonts.
    bool deviceFonts = false;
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
    double textHeight() const { return size().height() - 2 * GUTTER; }
    /// The least wrap width at which no word is broken.
    double minimumWrapWidth() const;

    /// Paints the text with a painter that is set to the field's coordinates. It changes the transform and the pen.
    void paint(QPainter& painter, const QColor& color) const;

    const VectorText* asText() const override { return this; }
    QRectF mappedBounds(const QTransform& transform) const override { return transform.mapRect(QRectF({}, size())); }

private:
    struct Layout {
        QList<QGlyphRun> glyphs;
        QSizeF size;
    };

    const Layout& layout() const;

    QString _text;
    TextFormat _format;
    std::optional<double> _wrapWidth;
    mutable std::optional<Layout> _layout;
};

} // namespace korvel
