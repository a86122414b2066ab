#pragma once

#include "assets/flash/Skins.h"

namespace korvel {

/// The class-level side of `Char`: what the shell, the editor and the menu ask about characters without a placement.
class CharCatalog : public Skins {
public:
    static void initCatalog(const Value& platformData) { Skins::init(platformData); }
    /// Whether the picker offers the characters of other users.
    static bool communityVisible();
    static void setCommunityVisible(bool visible);

    /// Copies a genome under a new temporary id, which it returns.
    static int makeNewID(int id, bool useDefName = true);
    static Value getData(int id);
    static void setData(int id, const Value& genome);
    static bool has(int pool, int skinType = -1);
    static void remove(int id);
    /// For every character that the server has saved, also when the id stays: its edits are no longer unsaved, and can
    /// no longer be reverted.
    static void updateID(int oldID, int newID);
    static void updateVersion(int id, int version);
    static int getVersion(int id);

    static QString normalizePartName(const QString& partName, bool isAssymetrical = false);
    /// Head and neck, whose looks the user cannot choose.
    static bool isExclPart(const QString& partName);
    static bool isHeadPart(const QString& partName);
};

} // namespace korvel
