/*
 * Builds the ascending list of widths that a panel can snap to and picks one of them for a wanted
 * width; heights snap to a plain step instead.
 */
#include "comics/ResizeSnaps.h"

#include "comics/GridLayout.h"

#include <map>

namespace korvel::ResizeSnaps {
namespace {

constexpr int MAX_PARTS = 5;
constexpr int HEIGHT_STEP = 10;

int widthOfShare(int taken, int parts)
{
    using GridLayout::GAP;
    // The gap is added to the row and taken off each share, so that two halves and the gap between
    // them fill ROW_WIDTH exactly, apart from rounding.
    return qRound(static_cast<double>(GridLayout::ROW_WIDTH + GAP) * taken / parts - GAP);
}

} // namespace

std::vector<WidthSnap> widthSnaps(int room, int minWidth)
{
    std::map<int, QString> labels{{GridLayout::ROW_WIDTH, "100%"}};
    for (int parts = 2; parts <= MAX_PARTS; ++parts) {
        // `emplace` keeps the first label for a width: 2/4 is as wide as 1/2 and stays "1/2".
        // Likewise, a `room` that equals a share keeps the share's label.
        for (int taken = 1; taken < parts; ++taken)
            labels.emplace(widthOfShare(taken, parts), QString("%1/%2").arg(taken).arg(parts));
    }
    if (room >= minWidth)
        labels.emplace(room, "-/-");

    std::vector<WidthSnap> snaps;
    snaps.reserve(labels.size());
    for (const auto& [width, label] : labels)
        snaps.push_back({width, label});
    return snaps;
}

const WidthSnap& chooseWidth(const std::vector<WidthSnap>& snaps, int wanted, int room, double reachReduction)
{
    // The search leaves out the last snap, which is the answer when no other matches, so `snaps`
    // must not be empty. The reduction counts only here, not in the comparison of distances below.
    // With widths 100, 200 and 300, room 150 and reduction 88, a wanted 120 passes over 200 (112
    // is not above 120), stops at 300 and returns the previous snap, 200. Without the reduction it
    // would be 100.
    const auto candidate = std::find_if(snaps.begin(), snaps.end() - 1, [&](const WidthSnap& snap) {
        return snap.width - (snap.width > room ? reachReduction : 0) > wanted;
    });
    if (candidate == snaps.begin())
        return *candidate;
    const WidthSnap& previous = *(candidate - 1);
    // At equal distances the wider snap wins. The result refers into `snaps`, which has to outlive
    // it.
    return candidate->width - wanted > wanted - previous.width ? previous : *candidate;
}

int snapHeight(double wanted)
{
    // Halves go up, below zero too: 124 gives 120, 125 gives 130 and -125 gives -120.
    return qFloor(wanted / HEIGHT_STEP + 0.5) * HEIGHT_STEP;
}

} // namespace korvel::ResizeSnaps
