#pragma once

#include "core/Globals.h"
#include "editor/menu/ModeParams.h"

namespace korvel {

/// What the user chose last in the pickers, so that adding a second prop or character starts where the first was found.
/// Times are clock readings in milliseconds.
struct RecentChoices {
    static constexpr qint64 WINDOW = 30000;

    /// Fills the request for a picker in from memory, drops from it what is stale, and remembers what is new in it.
    void apply(int mode, ModeParams& params, qint64 now);
    void notePick(int mode, int index, qint64 now);
    /// The position that a list should come back to.
    std::optional<int> scrollIndex(int mode, const ModeParams& params) const;

    /// The pool that a list of sets or characters showed last.
    int pool = Globals::POOL_PRESET;

    std::optional<int> propPack;
    QString propKeywords;
    /// Also the position of the setting last opened among the backgrounds.
    std::optional<int> propIndex;
    std::optional<qint64> propTime;

    QString charKeywords;
    std::optional<int> charIndex;
    std::optional<qint64> charTime;

private:
    void applyToProps(int mode, ModeParams& params, qint64 now);
    void applyToCharacters(int mode, ModeParams& params, qint64 now);
    void startProps(std::optional<int> pack, const QString& keywords);
};

} // namespace korvel
