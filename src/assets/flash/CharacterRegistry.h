#pragma once

#include "runtime/data/Value.h"

#include <vector>

namespace korvel {

/// The genome of every character that the app knows, sorted into pools. It is the class-level side of `FlashCharacter`.
///
/// A genome is {id, t skin type, n name, w, h, d packed looks, ex packed extra looks and colours, m modification time,
/// u owner, v thumbnail version, hd hidden, img}. It stays a `Value`, because it goes back to the server with whatever
/// else it came with. Characters that the server has not seen yet have negative, temporary ids.
class CharacterRegistry {
public:
    /// A stretch of a pool's visible ids.
    struct Page {
        std::vector<int> array;
        bool showPrev = false;
        bool showNext = false;
    };
    /// For a page's length or skin type: no limit.
    static constexpr int ALL = -1;

    static void init(const Value& platformData);
    /// Forgets what `init` learnt.
    static void restart();
    /// Fills the pools anew from the platform data or, without `init`, adds the characters of the comic data.
    static void setData(const Value& rawData, bool init = true);
    /// Puts back the unsaved genomes of an earlier run, given by id.
    static void restoreState(const Value& state);

    /// Whether parts that only female characters have may be shown.
    static bool allowFemale();
    static QString defaultName();
    static bool hasSkin(int skinType);
    static int getFirstSkinType();

    /// Missing for an unknown id.
    static Value getData(int id);
    static bool hasData(int id);
    /// Temporary ids count as the user's own.
    static bool inPool(int id, int pool);
    static int getVersion(int id);
    static QString getURL(int id);

    /// Stores a genome; `pool` matters only for an id that is new. The owner and the thumbnail version of the stored
    /// genome survive, and the first update of a saved character keeps a copy to revert to.
    static void updateByID(int id, Value genome, int pool, bool isReverting = false);
    static void updateVersion(int id, int version);
    static void updateName(int id, const QString& newName);
    /// An older record whose lips have no colour of their own gives them its skin's.
    static void fillLipColor(int id);
    /// Notes that the server's thumbnail no longer shows the character.
    static void invalidateImage(int id);
    /// Takes a character off the visible list of the user's own.
    static void remove(int id);

    static int getNextTempID();
    /// Moves a temporary genome to the id that the server gave it. False when there is none under `oldID`.
    static bool updateID(int oldID, int newID);

    /// Sets the modification time in seconds. A character counts as changed while that is above 0.
    static void setModified(int id, double time);
    /// Whether the genome has edits that the server has not confirmed, whichever placement made them.
    static bool isChanged(int id);
    /// Brings back the genome from before the first unsaved edit.
    static void revert(int id);
    /// Forgets the copy to revert to.
    static void reset(int id);

    static bool has(int pool, int skinType = ALL);
    static Page getList(int pool, int offset = 0, int n = ALL, int skinType = ALL,
                        const std::vector<int>& excludeIDs = {});
    /// The characters whose name or owner contains `search`, in any case.
    static Page searchList(int pool, const QString& search, int offset = 0, int n = ALL, int skinType = ALL);
};

} // namespace korvel
