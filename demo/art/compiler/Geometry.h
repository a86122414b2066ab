#pragma once

#include <QPainterPath>
#include <QTransform>

namespace korvel::art {

/// Numbers with blanks or commas between them.
std::vector<double> parseNumbers(const QString& text);
/// SVG path data with the commands M, L, H, V, Q, C and Z, in capitals or (relative) in small letters.
QPainterPath parsePath(const QString& data);
/// An SVG transform list of translate, rotate and scale.
QTransform parseTransform(const QString& list);

} // namespace korvel::art
