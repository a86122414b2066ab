#pragma once

#include <QString>

namespace korvel {

/// Where a body part can be touched, in the coordinates of the character.
///
/// The part's origin stands at (`x`, `y`). Its rectangle (`xo`, `yo`, `width`, `height`) is given in the part's own
/// coordinates, before its scale and rotation.
struct PartRect {
    /// The handles of a human, which come after its parts.
    static constexpr QLatin1StringView RESIZE{"resize"};
    static constexpr QLatin1StringView TURN_BODY{"turnBody"};
    static constexpr QLatin1StringView TURN_HEAD{"turnHead"};

    QString name;
    double x = 0;
    double y = 0;
    /// Degrees.
    double rotation = 0;
    /// Negative where the part is mirrored.
    double scaleX = 1;
    double scaleY = 1;
    double xo = 0;
    double yo = 0;
    double width = 0;
    double height = 0;
    /// A group of parts ("arm", "eye") or a handle, rather than a single part.
    bool extra = false;

    bool operator==(const PartRect&) const = default;
};

} // namespace korvel
