#pragma once

#include "editor/selection/PartLists.h"
#include "editor/selection/SelectionPart.h"

namespace korvel {

class ImageLoader;
class NineSliceImage;

/// The touch targets that the overlay lays over a character's parts, with the outline of the selected part and the
/// arrows of the turn and size modes. Targets are reused, because every step of a turn lays them anew.
class PartTargets {
public:
    /// In panel units.
    static constexpr double PART_MIN_SIZE = 12;

    explicit PartTargets(Container& overlay) : _overlay(overlay) {}

    /// The areas that turn or size the figure, which are no parts of it.
    static bool isPseudoPart(const QString& name);
    /// By how many degrees the rotation that a part is seen at differs from the one that its pose holds.
    static double mirrorAngle(const Char& character, const QString& part);

    void load(Char& character, bool skipRedraw);
    void clear();
    bool isLoaded() const { return !_targets.empty(); }

    /// Lets those targets take touches that the mode works on, and outlines the selected part.
    void show(Char& character, int mode, const QString& selectedPart);

    /// Null for a name without a target.
    SelectionPart* find(const QString& name) const;
    const PartLists& lists() const { return _lists; }

private:
    std::shared_ptr<SelectionPart> grab();
    /// Stage pixels for each unit of the overlay.
    double pixelScale() const;
    void outline(SelectionPart& target);
    void addArrow(SelectionPart& target, int mode);

    Container& _overlay;
    std::vector<std::shared_ptr<SelectionPart>> _targets;
    std::vector<std::shared_ptr<SelectionPart>> _spares;
    PartLists _lists;
    std::shared_ptr<NineSliceImage> _outline;
    std::shared_ptr<ImageLoader> _headArrow;
    std::shared_ptr<ImageLoader> _bodyArrow;
};

} // namespace korvel
