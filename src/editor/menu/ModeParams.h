#pragma once

#include <QString>

#include <optional>

namespace korvel {

/// What a mode of the menu is entered with. Each mode reads only what concerns it.
struct ModeParams {
    /// Colours: lists the shades of this colour instead of the shortlist; 0 for the shortlist.
    int baseID = 0;
    /// Colours: how many fills there are to choose from, and the index of the one being coloured.
    int numColors = 0;
    int num = 0;
    /// Colours: offers no choice of fill.
    bool showSingle = false;

    /// Stretching: the designer's field. Empty leaves the selection's as it is.
    QString field = {};

    QString keywords = {};
    /// The words were typed just now, or dropped on purpose.
    bool isExplicit = false;
    std::optional<int> pool = {};
    /// Backgrounds: the setting whose sets are listed.
    QString setting = {};
    /// Backgrounds: coming back from a setting to the list of all.
    bool back = false;
    /// Props: the pack to open; 0 for whatever was open a moment ago.
    std::optional<int> propPackID = {};
    int photoSet = 0;

    /// Characters: stays with the list of parts although a part is selected.
    bool skipAutoSelect = false;
};

} // namespace korvel
