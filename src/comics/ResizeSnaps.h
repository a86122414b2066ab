#pragma once

#include <QString>

#include <vector>

/// The sizes that a panel snaps to while it is spread. They are in panel units.
namespace korvel::ResizeSnaps {

struct WidthSnap {
    int width = 0;
    /// What the header shows: the share of a row.
    QString label;

    bool operator==(const WidthSnap&) const = default;
};

/// From a fifth of a row to all of it, ascending. `room`, the most that the panel can take without leaving its row, is
/// among them when it is at least `minWidth`.
std::vector<WidthSnap> widthSnaps(int room, int minWidth);

/// The snap for a wanted width. Snaps that would push the panel out of its row count as `reachReduction` narrower.
const WidthSnap& chooseWidth(const std::vector<WidthSnap>& snaps, int wanted, int room, double reachReduction);

int snapHeight(double wanted);

} // namespace korvel::ResizeSnaps
