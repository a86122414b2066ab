/*
 * Follows a pen through the edge records of a shape and sorts the edges by the fill and line
 * styles they touch. `read` takes the header and the first styles, then loops over `readRecord`
 * until an empty change record. New styles in mid-shape close the current layer, and `finishLayer`
 * turns the collected edges into paths of the drawing.
 */
#include "runtime/vector/movie/ShapeReader.h"

namespace korvel {

namespace {

enum Change { MOVE = 1, LEFT_FILL = 2, RIGHT_FILL = 4, LINE = 8, NEW_STYLES = 16 };

constexpr int USES_WINDING_RULE = 4;

} // namespace

Drawing ShapeReader::read() &&
{
    _tag.skipRect();
    if (_version >= 4) {
        _tag.skipRect();
        _fillRule = _tag.u8() & USES_WINDING_RULE ? Qt::WindingFill : Qt::OddEvenFill;
    }
    readStyles();
    while (readRecord()) {
    }
    finishLayer();
    return std::move(_drawing);
}

void ShapeReader::readStyles()
{
    _fills.reset(_styles.fills());
    _lines.reset(_styles.lines());
    const int indexBits = _tag.u8();
    _fills.indexBits = indexBits >> 4;
    _lines.indexBits = indexBits & 0x0F;
}

bool ShapeReader::readRecord()
{
    if (_tag.flag()) {
        add(readEdge());
        return true;
    }
    // Past the end of the data the flag and these bits read as zero, so a damaged shape ends the
    // loop as well.
    const quint32 changes = _tag.bits(5);
    readChanges(changes);
    return changes != 0;
}

void ShapeReader::readChanges(quint32 changes)
{
    // Old numbers mean nothing in the new lists. Numbers read below still have the old bit widths
    // but count in the new lists, which are loaded last.
    if (changes & NEW_STYLES)
        _leftFill = _rightFill = _line = 0;
    // A move is measured from the origin, not from the pen.
    if (changes & MOVE)
        _pen = readVector(static_cast<int>(_tag.bits(5)));
    if (changes & LEFT_FILL)
        _leftFill = _tag.bits(_fills.indexBits);
    if (changes & RIGHT_FILL)
        _rightFill = _tag.bits(_fills.indexBits);
    if (changes & LINE)
        _line = _tag.bits(_lines.indexBits);
    if (changes & NEW_STYLES) {
        // Must come before `readStyles`, which throws away the collected edges.
        finishLayer();
        readStyles();
    }
}

Edge ShapeReader::readEdge()
{
    const bool straight = _tag.flag();
    const int size = static_cast<int>(_tag.bits(4)) + 2;
    if (!straight) {
        // The control point is relative to the pen and the end to the control point. From (10,
        // 10), the steps (5, 0) and (5, 5) give a control point of (15, 10) and an end of (20,
        // 15).
        const QPointF control = _pen + readVector(size);
        return {_pen, control + readVector(size), control};
    }
    if (const bool slanted = _tag.flag(); slanted)
        return {_pen, _pen + readVector(size)};
    const QPointF direction = _tag.flag() ? QPointF(0, 1) : QPointF(1, 0);
    return {_pen, _pen + direction * _tag.signedBits(size)};
}

QPointF ShapeReader::readVector(int size)
{
    const double x = _tag.signedBits(size);
    const double y = _tag.signedBits(size);
    return {x, y};
}

void ShapeReader::add(const Edge& edge)
{
    // An edge with the same fill on both sides bounds nothing. Otherwise the left fill gets it
    // reversed, so that every edge has its fill on the same side. A line is drawn in either case.
    if (_leftFill != _rightFill) {
        _fills.add(_leftFill, edge.reversed());
        _fills.add(_rightFill, edge);
    }
    _lines.add(_line, edge);
    _pen = edge.to;
}

// Each new list of styles starts a layer, in which the lines lie above all fills.
void ShapeReader::finishLayer()
{
    for (std::size_t index = 0; index < _fills.styles.size(); ++index) {
        QPainterPath path = _fills.edges[index].toFill();
        if (path.isEmpty() || _fills.styles[index].brush == Qt::NoBrush)
            continue;
        path.setFillRule(_fillRule);
        _drawing.add({path, _fills.styles[index]});
    }
    for (std::size_t index = 0; index < _lines.styles.size(); ++index) {
        const QPainterPath path = _lines.edges[index].toStroke();
        if (!path.isEmpty() && _lines.styles[index].brush != Qt::NoBrush)
            _drawing.add({path, _lines.styles[index]});
    }
}

} // namespace korvel
