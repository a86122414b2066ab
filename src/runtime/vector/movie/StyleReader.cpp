/*
 * Decodes the style lists of a shape into brushes and pens. `fills` and `lines` read a count and
 * then that many records, whose form depends on the tag's version. From version 4 on, a line may
 * contain a whole fill record, so `line` can lead back into `fill`. The records carry no length,
 * so each must be read exactly to its end for the next to make sense.
 */
#include "runtime/vector/movie/StyleReader.h"

namespace korvel {

namespace {

// The order of the picture types matters: they are tested as a range, and those up to
// `CLIPPED_PICTURE` are smoothed.
enum FillType {
    SOLID = 0x00,
    LINEAR = 0x10,
    RADIAL = 0x12,
    FOCAL = 0x13,
    TILED_PICTURE = 0x40,
    CLIPPED_PICTURE = 0x41,
    TILED_HARD_PICTURE = 0x42,
    CLIPPED_HARD_PICTURE = 0x43,
};

constexpr int EXTENDED_COUNT = 0xFF;
/// Every gradient is defined on the same square around the origin, and its matrix puts that in place.
constexpr double GRADIENT_RADIUS = 16384 / TWIPS_PER_PIXEL;
/// Qt keeps one colour for each position, so a hard edge needs two positions.
constexpr double STOP_GAP = 1e-4;

// This and the tables below are indexed by two bits, so each needs four entries; here the last
// repeats the first.
constexpr QGradient::Spread SPREADS[] = {QGradient::PadSpread, QGradient::ReflectSpread, QGradient::RepeatSpread,
                                         QGradient::PadSpread};
constexpr Qt::PenCapStyle CAPS[] = {Qt::RoundCap, Qt::FlatCap, Qt::SquareCap, Qt::RoundCap};
constexpr Qt::PenJoinStyle JOINS[] = {Qt::RoundJoin, Qt::BevelJoin, Qt::MiterJoin, Qt::RoundJoin};
/// By the two flags that switch off horizontal and vertical scaling.
constexpr LineScaleMode SCALE_MODES[] = {LineScaleMode::NORMAL, LineScaleMode::HORIZONTAL, LineScaleMode::VERTICAL,
                                         LineScaleMode::NONE};

} // namespace

std::vector<FillStyle> StyleReader::fills()
{
    std::vector<FillStyle> styles;
    // The check for failure keeps a damaged count from adding up to 65535 empty styles.
    for (int left = count(); left > 0 && !_tag.failed(); --left)
        styles.push_back(fill());
    return styles;
}

std::vector<LineStyle> StyleReader::lines()
{
    std::vector<LineStyle> styles;
    for (int left = count(); left > 0 && !_tag.failed(); --left)
        styles.push_back(line());
    return styles;
}

int StyleReader::count()
{
    const int count = _tag.u8();
    // In version 1 the value 255 is a plain count with nothing after it.
    return count == EXTENDED_COUNT && _version >= 2 ? _tag.u16() : count;
}

FillStyle StyleReader::fill()
{
    const int type = _tag.u8();
    if (type == SOLID)
        return {color()};
    if (type == LINEAR || type == RADIAL || type == FOCAL)
        return {gradient(type)};
    if (type >= TILED_PICTURE && type <= CLIPPED_HARD_PICTURE)
        return picture(type);
    // The length of an unknown record cannot be told, so nothing behind it could be read.
    _tag.fail();
    return {};
}

QBrush StyleReader::gradient(int type)
{
    const QTransform transform = _tag.matrix();
    const int options = _tag.u8();
    const QGradientStops colors = stops(options & 0x0F);
    // Read before the check for missing colours, so that the stream ends up behind the record
    // either way.
    const double focus = type == FOCAL ? std::clamp(_tag.fixed8(), -1.0, 1.0) : 0;
    if (colors.isEmpty())
        return Qt::NoBrush;

    QGradient gradient = QLinearGradient(-GRADIENT_RADIUS, 0, GRADIENT_RADIUS, 0);
    if (type != LINEAR)
        gradient = QRadialGradient({0, 0}, GRADIENT_RADIUS, {focus * GRADIENT_RADIUS, 0});
    gradient.setStops(colors);
    gradient.setSpread(SPREADS[options >> 6]);
    gradient.setInterpolationMode(QGradient::ComponentInterpolation);
    QBrush brush(gradient);
    brush.setTransform(transform);
    return brush;
}

QGradientStops StyleReader::stops(int count)
{
    QGradientStops stops;
    for (int index = 0; index < count; ++index) {
        // Two stops at 128 come out at about 0.50196 and 0.50206. The cap at 1 keeps the added
        // gaps from leaving the valid range.
        const double least = stops.isEmpty() ? 0 : stops.last().first + STOP_GAP;
        const double position = std::min(std::max(_tag.u8() / 255.0, least), 1.0);
        stops.append({position, color()});
    }
    return stops;
}

FillStyle StyleReader::picture(int type)
{
    const int id = _tag.u16();
    // The matrix leads to twips, so the scale undoes that: a matrix that scales by 20 shows the
    // picture at its own size.
    const QTransform transform = QTransform::fromScale(1 / TWIPS_PER_PIXEL, 1 / TWIPS_PER_PIXEL) * _tag.matrix();
    const bool clipped = type == CLIPPED_PICTURE || type == CLIPPED_HARD_PICTURE;
    // An unknown picture leaves an empty brush without failing the stream.
    return {.brush = _pictures.brush(id, transform, clipped), .clipped = clipped, .smooth = type <= CLIPPED_PICTURE};
}

LineStyle StyleReader::line()
{
    LineStyle line{.width = _tag.u16() / TWIPS_PER_PIXEL};
    if (_version >= 4)
        readLineOptions(line);
    else
        line.brush = color();
    return line;
}

void StyleReader::readLineOptions(LineStyle& line)
{
    line.caps = CAPS[_tag.bits(2)];
    line.joins = JOINS[_tag.bits(2)];
    const bool hasFill = _tag.flag();
    line.scaleMode = SCALE_MODES[_tag.bits(2)];
    // Seven bits of the first byte are used by now. This read drops the eighth and takes the
    // second byte.
    _tag.u8(); // A pen has one kind of cap for both ends, and closes every loop.
    if (line.isMitred())
        line.miterLimit = _tag.u16() / 256.0;
    // The stream holds either a fill or a colour, never both. Only the brush of the fill is used.
    line.brush = hasFill ? fill().brush : QBrush(color());
}

} // namespace korvel
