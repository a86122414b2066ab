#pragma once

#include "runtime/display/Container.h"

#include <QImage>
#include <QSizeF>

namespace korvel {

/// The root of the display tree, in device pixels. It hears of every touch, and is the target of those that hit
/// nothing else. There is one, reached through stage(); it works without a window too.
class Stage final : public Container {
public:
    Signal<> resized;
    Signal<> colorChanged;

    /// The window keeps this equal to its own size.
    QSizeF size() const { return _size; }
    void setSize(QSizeF size);

    /// What shows where nothing is drawn; black at first.
    const QColor& color() const { return _color; }
    void setColor(const QColor& color);

    /// The stage as paint() draws it, over its colour: quads and images, no overlay. It needs no GPU, so it also works
    /// while the app is in the background.
    QImage readBack() const;

    /// Takes the keyboard focus from whichever text input has it.
    void clearFocus();

protected:
    DisplayObject* hitContent(QPointF point) override;

private:
    QSizeF _size;
    QColor _color = Qt::black;
};

Stage& stage();

} // namespace korvel
