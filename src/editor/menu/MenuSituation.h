#pragma once

#include <QString>

namespace korvel {

/// What the menu needs to know of the selected asset.
struct SelectedAsset {
    enum class Kind { None, Character, Bubble, Prop, PropSet, Photo };

    Kind kind = Kind::None;
    bool isSilhouette = false;
    bool glows = false;
    bool isAlphable = false;
    bool isAtBack = false;
    bool isAtFront = false;

    bool isEditableSet = false;
    bool isOwnSet = false;
    /// A bubble whose text only one font can show.
    bool needsUnicode = false;

    bool isHuman = false;
    /// A character that the server knows, with changes that it does not.
    bool canRevert = false;
    /// The selected body part, if any, and what can be done with it.
    QString part = {};
    bool isHeadPart = false;
    bool stretchesX = false;
    bool stretchesY = false;
    bool stretchesXY = false;

    bool exists() const { return kind != Kind::None; }
    bool isCharacter() const { return kind == Kind::Character; }
    bool isBubble() const { return kind == Kind::Bubble; }
    bool isPhoto() const { return kind == Kind::Photo; }
    /// These two parts can be stretched, but have no looks to choose from.
    bool isHeadOrNeck() const { return part == "head" || part == "neck"; }
};

/// Everything that decides which buttons a mode offers, taken at one moment.
struct MenuSituation {
    /// Asks the editor, the selection, the comic and the catalogues. The last two fields are the menu's to fill.
    static MenuSituation current();

    SelectedAsset selected = {};

    bool isCharCreate = false;
    bool isTemplate = false;
    bool isSmallScreen = false;
    bool isLoggedIn = true;

    // The comic
    bool isPhotoEssay = false;
    bool hasPanelTitles = false;
    bool hasPanelDescriptions = false;
    bool presetCharsOnly = false;
    bool presetPosesOnly = false;

    // The open panel
    bool hasSceneAsset = false;
    bool hasSeveralSceneAssets = false;
    bool isEmpty = true;
    bool hasLocks = false;
    int numChars = 0;
    bool canClose = true;
    bool canDelete = false;

    bool canPaste = false;
    bool canPasteBubble = false;

    // What the catalogues and the device have to offer
    bool hasOwnObjectSets = false;
    bool hasOwnBackgrounds = false;
    bool offersCommunity = false;
    bool offersPhotos = false;
    bool hasOwnPhotos = false;
    bool hasPhotoSets = false;
    bool canUpload = false;
    bool canRecord = false;

    bool isLandscape = true;
    bool showMore = false;
};

} // namespace korvel
