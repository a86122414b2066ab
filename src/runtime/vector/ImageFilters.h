#pragma once

#include "runtime/vector/Filter.h"

#include <QImage>

/// Blur and glow on pixels. The image keeps its size, and everything beyond its edges counts as transparent: leave a
/// margin of `reach` around the picture. It comes out as `Format_ARGB32_Premultiplied`.
namespace korvel::ImageFilters {

void apply(QImage& image, const BlurFilter& blur);
void apply(QImage& image, const GlowFilter& glow);

/// How many pixels the filter spreads a picture to each side.
int reach(const BlurFilter& blur);
int reach(const GlowFilter& glow);

} // namespace korvel::ImageFilters
