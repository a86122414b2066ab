/*
 * Serialises a drawing tree as a compressed SWF movie of one frame. `Dictionary` walks the tree
 * and turns shapes and clips into numbered definitions, while `placement` puts them on display
 * with matrix and opacity. `EdgeWriter` encodes outlines as steps between whole twips. Children
 * are defined before the clip that holds them, since a clip's body refers to them by id.
 * `writeMovie` then puts header, definitions and frame together.
 */
#include "MovieWriter.h"

#include "BitWriter.h"

namespace korvel::art {

namespace {

enum Tag { END = 0, SHOW_FRAME = 1, PLACE_OBJECT_2 = 26, DEFINE_SHAPE_3 = 32, DEFINE_SPRITE = 39 };
enum PlaceFlag { HAS_CHARACTER = 0x02, HAS_MATRIX = 0x04, HAS_COLOR_TRANSFORM = 0x08 };

constexpr int FILE_VERSION = 7;
// A fixed-point number with eight fraction bits, so 24 frames per second.
constexpr int FRAME_RATE = 24 << 8;
// This value in the six length bits of a tag says that the real length follows in 32 bits.
constexpr int LONG_TAG = 0x3f;
constexpr int SOLID_FILL = 0;
constexpr int TWIPS_PER_UNIT = 20;
constexpr int FIXED_ONE = 1 << 16;
constexpr int FULL_CHANNEL = 256;
// Edge records store their bit width less this amount, so no width may be smaller.
constexpr int MIN_EDGE_BITS = 2;
/// Movies know only quadratic curves. This many of them follow a cubic one closely enough for a close-up of a face.
constexpr int PIECES_PER_CURVE = 4;
/// What `qCompress` puts in front of the zlib stream.
constexpr int QT_LENGTH_PREFIX = 4;

QPoint toTwips(QPointF point)
{
    // Absolute points are rounded, and steps are taken between the rounded points, so rounding
    // errors do not add up along an outline.
    return (point * TWIPS_PER_UNIT).toPoint();
}

QByteArray tag(Tag code, const QByteArray& body = {})
{
    // The code sits above six bits of length: code 32 with a 10-byte body gives 32 * 64 + 10 =
    // 2058. From 63 bytes on the long form is needed.
    const int length = static_cast<int>(body.size());
    if (length < LONG_TAG)
        return BitWriter().u16(code << 6 | length).raw(body).bytes();
    return BitWriter().u16(code << 6 | LONG_TAG).u32(length).raw(body).bytes();
}

QByteArray rectangle(const QRectF& rect)
{
    const QPoint from = toTwips(rect.topLeft());
    const QPoint to = toTwips(rect.bottomRight());
    // The format wants both x values before the y values. A 400-unit side is 8000 twips, which
    // takes 13 bits and a sign.
    return BitWriter().numbers({from.x(), to.x(), from.y(), to.y()}).bytes();
}

QByteArray rgba(const QColor& color)
{
    return BitWriter().u8(color.red()).u8(color.green()).u8(color.blue()).u8(color.alpha()).bytes();
}

/// The edge records of one shape, which has at most one fill style and one line style.
class EdgeWriter {
public:
    explicit EdgeWriter(const Shape& shape) : _isFilled(shape.fill.isValid()), _isStroked(shape.stroke.isValid())
    {
        // Style numbers for fill and line take one bit each: 0 for none, 1 for the shape's own
        // style.
        _out.bits(1, 4).bits(1, 4);
        const QPainterPath& path = shape.path;
        // A cubic curve fills three elements: the first is marked as the curve and the next two
        // hold its remaining points. Those two match no branch, so the loop passes over them.
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            if (element.isMoveTo())
                moveTo(toTwips(element));
            else if (element.isLineTo())
                lineTo(toTwips(element));
            else if (element.isCurveTo())
                cubic({path.elementAt(i - 1), element, path.elementAt(i + 1), path.elementAt(i + 2)});
        }
        closeFill();
        // Six zero bits end the edge records.
        _out.bits(0, 6);
    }

    const QByteArray& bytes() const { return _out.bytes(); }

private:
    void closeFill()
    {
        // A filled outline must return to its start. Before the first move both points are still
        // zero, so this writes nothing.
        if (_isFilled)
            lineTo(_start);
    }

    void moveTo(QPoint to)
    {
        constexpr int SETS_LINE_FILL_AND_POSITION = 0b001101;
        // The previous outline has to be closed before the pen moves and `_start` is overwritten.
        closeFill();
        _out.bits(SETS_LINE_FILL_AND_POSITION, 6).numbers({to.x(), to.y()}).bits(_isFilled, 1).bits(_isStroked, 1);
        _start = _pen = to;
    }

    void lineTo(QPoint to)
    {
        // The pen takes its new place even when the step is empty and no record is written.
        const QPoint step = to - std::exchange(_pen, to);
        if (step.isNull())
            return;
        // A step of (100, -3) needs 7 bits and a sign, so width 8 is stored as 6. The four-bit
        // field ends at 15, which limits an edge to 17 bits, or about 3276 units along an axis.
        const int width = std::max(MIN_EDGE_BITS, BitWriter::widthOf({step.x(), step.y()}));
        _out.bits(0b11, 2).bits(width - MIN_EDGE_BITS, 4).bits(1, 1).bits(step.x(), width).bits(step.y(), width);
    }

    void quadTo(QPoint control, QPoint to)
    {
        // The control point is stored relative to the pen, and the end relative to the control
        // point.
        const QPoint first = control - std::exchange(_pen, to);
        const QPoint second = to - control;
        const auto steps = {first.x(), first.y(), second.x(), second.y()};
        const int width = std::max(MIN_EDGE_BITS, BitWriter::widthOf(steps));
        _out.bits(0b10, 2).bits(width - MIN_EDGE_BITS, 4);
        for (const int step : steps)
            _out.bits(step, width);
    }

    void cubic(const std::array<QPointF, 4>& p)
    {
        const auto at = [&](double t) {
            const double s = 1 - t;
            return s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3];
        };
        // Each piece ends at the parameter where the next begins, so the pieces join without gaps.
        // In one dimension, ends 0 and 10 with middle 7 give the control point 2 * 7 - 5 = 9, and
        // that curve's middle is (0 + 2 * 9 + 10) / 4 = 7.
        for (int piece = 0; piece < PIECES_PER_CURVE; ++piece) {
            const auto along = [&](double share) { return at((piece + share) / PIECES_PER_CURVE); };
            // The quadratic curve through the piece's ends and its middle.
            quadTo(toTwips(2 * along(0.5) - (along(0) + along(1)) / 2), toTwips(along(1)));
        }
    }

    bool _isFilled;
    bool _isStroked;
    BitWriter _out;
    QPoint _start;
    QPoint _pen;
};

QByteArray shapeBody(const Shape& shape)
{
    // Half of the stroke lies outside the path, so the bounds grow by that much on each side.
    const double reach = shape.strokeWidth / 2;
    BitWriter out;
    out.raw(rectangle(shape.path.boundingRect().adjusted(-reach, -reach, reach, reach)));
    // This byte is the number of fill styles, 0 or 1; the line styles below are counted the same
    // way.
    out.u8(shape.fill.isValid());
    if (shape.fill.isValid())
        out.u8(SOLID_FILL).raw(rgba(shape.fill));
    out.u8(shape.stroke.isValid());
    if (shape.stroke.isValid())
        out.u16(qRound(shape.strokeWidth * TWIPS_PER_UNIT)).raw(rgba(shape.stroke));
    return out.raw(EdgeWriter(shape).bytes()).bytes();
}

QByteArray placement(const Drawing& drawing, int id, int depth)
{
    const bool isFaded = drawing.opacity < 1;
    const QTransform& m = drawing.matrix;
    const QPoint offset = toTwips({m.dx(), m.dy()});
    BitWriter out;
    out.u8(HAS_CHARACTER | HAS_MATRIX | (isFaded ? HAS_COLOR_TRANSFORM : 0)).u16(depth).u16(id);
    // Scale and rotation terms are 16.16 fixed-point numbers, each pair after a bit that says it
    // is present. The offset is in twips and has no such bit.
    out.bits(1, 1).numbers({qRound(m.m11() * FIXED_ONE), qRound(m.m22() * FIXED_ONE)});
    out.bits(1, 1).numbers({qRound(m.m12() * FIXED_ONE), qRound(m.m21() * FIXED_ONE)});
    // The colour transform starts on a new byte.
    out.numbers({offset.x(), offset.y()}).align();
    if (isFaded) {
        constexpr int MULTIPLIERS_ONLY = 0b01;
        // Full strength is 256, so an opacity of 0.5 gives 128. The colour channels stay at full
        // strength and only alpha is scaled.
        const int alpha = qRound(drawing.opacity * FULL_CHANNEL);
        out.bits(MULTIPLIERS_ONLY, 2).numbers({FULL_CHANNEL, FULL_CHANNEL, FULL_CHANNEL, alpha}, 4);
    }
    return tag(PLACE_OBJECT_2, out.bytes());
}

/// The shapes and clips of a movie. Equal ones are defined once.
class Dictionary {
public:
    /// The tags of one frame that shows these drawings.
    QByteArray frame(std::span<const Drawing> drawings)
    {
        QByteArray tags;
        int depth = 0;
        // Depths start at 1 and later drawings lie above earlier ones. `define` comes back here
        // for a clip's children, so their definitions are complete before the clip adds its own.
        for (const Drawing& drawing : drawings)
            tags += placement(drawing, define(drawing), ++depth);
        return tags + tag(SHOW_FRAME) + tag(END);
    }

    const QByteArray& definitions() const { return _definitions; }

private:
    int define(const Drawing& drawing)
    {
        if (drawing.shape)
            return define(DEFINE_SHAPE_3, shapeBody(*drawing.shape));
        // The body holds the frame count and the frame's tags, but not the clip's own matrix or
        // opacity. Clips that differ in nothing else therefore share a definition.
        return define(DEFINE_SPRITE, BitWriter().u16(1).raw(frame(drawing.children)).bytes());
    }

    int define(Tag code, const QByteArray& body)
    {
        // The candidate id is worked out before the insertion, so ids run from 1 without gaps, and
        // an equal body gets back the id it was first given.
        const auto [entry, isNew] = _ids.try_emplace({code, body}, static_cast<int>(_ids.size()) + 1);
        if (isNew)
            _definitions += tag(code, BitWriter().u16(entry->second).raw(body).bytes());
        return entry->second;
    }

    std::map<std::pair<Tag, QByteArray>, int> _ids;
    QByteArray _definitions;
};

} // namespace

QByteArray writeMovie(const Drawing& clip)
{
    constexpr int HEADER_SIZE = 8;
    constexpr QRectF STAGE(0, 0, 400, 400);
    Dictionary dictionary;
    // This has to run before `definitions()` is read, because walking the tree is what fills them.
    const QByteArray frame = dictionary.frame({&clip, 1});
    const QByteArray body =
        BitWriter().raw(rectangle(STAGE)).u16(FRAME_RATE).u16(1).raw(dictionary.definitions() + frame).bytes();
    // The length is that of the uncompressed file, including the eight header bytes: three
    // letters, the version and this number itself.
    const int length = HEADER_SIZE + static_cast<int>(body.size());
    // The header stays uncompressed. Qt's own length prefix is cut off because a zlib stream must
    // follow directly.
    return BitWriter().raw("CWS").u8(FILE_VERSION).u32(length).raw(qCompress(body).mid(QT_LENGTH_PREFIX)).bytes();
}

} // namespace korvel::art
