/*
 * Converts a tail's tip to and from an aim relative to the line between bubble and attach point,
 * and stores either form of offset as a value.
 */
#include "assets/dialogs/TailOffset.h"

#include <QTransform>
#include <QtMath>

namespace korvel {

namespace {

constexpr double MIN_RATIO = 0.2;

QPointF turned(QPointF vector, double degrees)
{
    return QTransform().rotate(degrees).map(vector);
}

} // namespace

TailAim TailAim::towards(QPointF tip, QPointF bubble, QPointF attachPoint)
{
    const QPointF toBubble = bubble - attachPoint;
    const QPointF toTip = tip - attachPoint;
    // A zero height would be divided by below; these cases get the default aim, with the tip on
    // the attach point.
    if (toBubble.x() == 0 || toBubble.y() == 0 || toTip.x() == 0)
        return {};
    const double angle = qRadiansToDegrees(std::atan2(toTip.y(), toTip.x()) - std::atan2(toBubble.y(), toBubble.x()));
    // Turning back by the angle lays the tip on the line, so heights compare: 25 of 100 left gives
    // 0.75.
    return {angle, qBound(MIN_RATIO, 1 - turned(toTip, -angle).y() / toBubble.y(), 1.0)};
}

QPointF TailAim::tip(QPointF bubble, QPointF attachPoint) const
{
    return attachPoint + turned((bubble - attachPoint) * (1 - ratio), angle);
}

std::optional<TailOffset> readTailOffset(const Value& value)
{
    if (!value["x"].isNull())
        return QPointF(value["x"].toNumber(), value["y"].toNumber());
    // A missing ratio puts the tip at the attach point.
    if (!value["angle"].isNull())
        return TailAim{value["angle"].toNumber(), value["ratio"].toNumber(1)};
    return std::nullopt;
}

Value writeTailOffset(const std::optional<TailOffset>& offset)
{
    if (!offset)
        return nullptr;
    if (const auto* point = std::get_if<QPointF>(&*offset))
        return {{"x", point->x()}, {"y", point->y()}};
    const auto& aim = std::get<TailAim>(*offset);
    return {{"angle", aim.angle}, {"ratio", aim.ratio}};
}

} // namespace korvel
