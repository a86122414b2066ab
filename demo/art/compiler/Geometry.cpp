/*
 * Parses the number lists, path data and transform lists of SVG into Qt types. A path is split
 * into a letter with its numbers; `addCommand` checks their count and cuts them into segments, and
 * `addSegment` draws each one from where the path then stands. Malformed numbers and unknown steps
 * stop the build.
 */
#include "Geometry.h"

#include "common/Files.h"

#include <QRegularExpression>

#include <span>

namespace korvel::art {

namespace {

// How many numbers one segment of each command takes. Z is missing because it takes none and is
// handled apart.
constexpr struct {
    char letter;
    size_t numbers;
} COMMANDS[] = {{'M', 2}, {'L', 2}, {'H', 1}, {'V', 1}, {'Q', 4}, {'C', 6}};

void addSegment(QPainterPath& path, QChar command, std::span<const double> n)
{
    const QPointF here = path.currentPosition();
    // Small letters count from the current position, capitals from zero. Every point of a curve is
    // relative to the start of its segment, not to the point before it.
    const QPointF origin = command.isLower() ? here : QPointF();
    const auto point = [&](size_t i) { return origin + QPointF(n[2 * i], n[2 * i + 1]); };
    switch (command.toUpper().toLatin1()) {
    case 'M': return path.moveTo(point(0));
    case 'L': return path.lineTo(point(0));
    case 'H': return path.lineTo(origin.x() + n[0], here.y());
    case 'V': return path.lineTo(here.x(), origin.y() + n[0]);
    case 'Q': return path.quadTo(point(0), point(1));
    default: return path.cubicTo(point(0), point(1), point(2));
    }
}

bool addCommand(QPainterPath& path, QChar command, std::span<const double> numbers)
{
    if (command.toUpper() == 'Z') {
        path.closeSubpath();
        return numbers.empty();
    }
    const auto known = std::ranges::find_if(COMMANDS, [&](auto entry) { return command.toUpper() == entry.letter; });
    if (known == std::end(COMMANDS) || numbers.empty() || numbers.size() % known->numbers != 0)
        return false;
    // A letter may be followed by several segments' worth of numbers. After a move the further
    // pairs are lines: "M 0 0 10 0 10 10" moves once and draws two lines.
    for (; !numbers.empty(); numbers = numbers.subspan(known->numbers)) {
        addSegment(path, command, numbers);
        if (command.toUpper() == 'M')
            command = command.isLower() ? 'l' : 'L';
    }
    return true;
}

} // namespace

std::vector<double> parseNumbers(const QString& text)
{
    std::vector<double> numbers;
    // A sign does not separate numbers: "10-5" is taken as one word and stops the build.
    for (const QString& word : text.simplified().replace(',', ' ').split(' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        numbers.push_back(word.toDouble(&isNumber));
        if (!isNumber)
            fail(QString("\"%1\" in \"%2\" is no number").arg(word, text));
    }
    return numbers;
}

QPainterPath parsePath(const QString& data)
{
    // Any letter starts a new command, so numbers in path data cannot have an exponent such as
    // 1e3.
    static const QRegularExpression COMMAND("([A-Za-z])([^A-Za-z]*)");
    QPainterPath path;
    for (const auto& match : COMMAND.globalMatch(data)) {
        if (!addCommand(path, match.captured(1)[0], parseNumbers(match.captured(2))))
            fail(QString("cannot follow \"%1\" in the path \"%2\"").arg(match.captured(), data));
    }
    return path;
}

QTransform parseTransform(const QString& list)
{
    static const QRegularExpression STEP(R"((\w+)\(([^)]*)\))");
    // Each step is applied in the coordinates left by those before it, so the last step in the
    // list acts on a point first. "translate(10,0) scale(2)" takes x = 3 to 16.
    QTransform matrix;
    for (const auto& match : STEP.globalMatch(list)) {
        const QString step = match.captured(1);
        const auto n = parseNumbers(match.captured(2));
        if (step == "translate" && n.size() == 2)
            matrix.translate(n[0], n[1]);
        else if (step == "rotate" && n.size() == 1)
            matrix.rotate(n[0]);
        else if (step == "scale" && !n.empty())
            matrix.scale(n.front(), n.back());
        else
            fail("unknown transform " + match.captured());
    }
    return matrix;
}

} // namespace korvel::art
