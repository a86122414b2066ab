#pragma once

#include "assets/flash/SkinInfo.h"
#include "utils/Utils.h"

#include <cmath>

namespace korvel {

/// The width and height factors of a body, within the limits of its skin. A taller body may be wider.
class BodySize {
public:
    explicit BodySize(const SkinInfo& skin) : _skin(skin) {}

    double width() const { return _width; }
    double height() const { return _height; }
    void setWidth(double factor) { _width = Utils::limit(factor, _widths.min, _widths.max); }

    void setHeight(double factor)
    {
        _height = Utils::limit(factor, _skin.minHeight, _skin.maxHeight);
        const double growth = std::pow(_height, _skin.widthFactor);
        _widths = {_skin.minWidth * growth, _skin.maxWidth * growth};
        setWidth(_width);
    }

    /// From 0 for the slimmest body to 1 for the widest. Nothing when the skin has only one width.
    std::optional<double> stoutness() const
    {
        const double span = _widths.max - _widths.min;
        return span == 0 ? std::nullopt : std::optional((_width - _widths.min) / span);
    }

private:
    const SkinInfo& _skin;
    double _width = 1;
    double _height = 1;
    SkinInfo::Limits _widths{SkinInfo::SLIMMEST, SkinInfo::WIDEST};
};

} // namespace korvel
