/*
 * Defines the command names and the small type that carries them. A name is only a view of its
 * text, and two names are equal when their texts are, so a receiver compares a name with the
 * constants by ==; a switch is not possible, because the type is a class. The constants exist once
 * for the whole program and are ready before dynamic initialisation starts, so static objects can
 * use them.
 */
#pragma once

#include <iosfwd>
#include <string_view>

namespace korvel {

/// One of the names in `Dispatcher`, or none.
struct CommandName {
    // Not owned. The constants view string literals, which live as long as the program; a name
    // made from a temporary string would dangle. A default name has an empty text and so equals
    // none of the constants.
    std::string_view text;

    // Compares the characters, not their addresses, and the whole text: "korvel-scale-x" does not
    // match "korvel-scale-xy". The compiler derives != from it.
    constexpr bool operator==(const CommandName&) const = default;
};

// The iosfwd header only declares the stream type, so a source that prints a name has to include
// ostream itself.
std::ostream& operator<<(std::ostream& out, CommandName name);

/// The vocabulary in which screens, popups, the menu and the selection say what the user wants. A name travels in the
/// payload of a `Signal`: as its `action` on the way to `Main`, as its `type` on the way to the editor or from a popup.
namespace Dispatcher {

// The text is not always the constant's name in lower case, so look for both when tracing a
// command. A new text must differ from all the others here, or receivers cannot tell the two
// commands apart.
inline constexpr CommandName SELECT_PANEL{"korvel-panel"};
inline constexpr CommandName CLOSE{"korvel-close"};
// An alias, not a second command: both have the text "korvel-close", so in a chain of comparisons
// the first test for either one takes both.
inline constexpr CommandName CLOSE_PANEL = CLOSE;
inline constexpr CommandName CONTINUE{"korvel-continue"};
inline constexpr CommandName INIT{"korvel-init"};
inline constexpr CommandName COMPLETE{"korvel-complete"};
inline constexpr CommandName SELECT{"korvel-select"};
inline constexpr CommandName ACTIVITY{"korvel-activity"};
inline constexpr CommandName SAVE{"korvel-save"};
inline constexpr CommandName PANEL_TITLE{"korvel-panel-title"};
inline constexpr CommandName PANEL_DESC{"korvel-panel-desc"};
inline constexpr CommandName ADD_CHAR{"korvel-add-char"};
inline constexpr CommandName SWAP_CHAR{"korvel-swap-char"};
inline constexpr CommandName NAME{"korvel-name"};
inline constexpr CommandName ADD_TEXT{"korvel-add-text"};
inline constexpr CommandName EDIT_TEXT{"korvel-edit-text"};
inline constexpr CommandName ADD_PROP{"korvel-add-prop"};
inline constexpr CommandName ADD_PROPSET{"korvel-add-propset"};
inline constexpr CommandName ADD_PHOTO_CAMERA{"korvel-add-photo-camera"};
inline constexpr CommandName ADD_PHOTO_CAMERAROLL{"korvel-add-photo-cameraroll"};
inline constexpr CommandName PHOTO{"korvel-photo"};
inline constexpr CommandName COLOR{"korvel-color"};
inline constexpr CommandName DELETE{"korvel-delete"};
inline constexpr CommandName CLEAR{"korvel-clear"};
inline constexpr CommandName REVERT{"korvel-revert"};
inline constexpr CommandName UNDO{"korvel-undo"};
inline constexpr CommandName REDO{"korvel-redo"};
inline constexpr CommandName FLIP_H{"korvel-flip-h"};
inline constexpr CommandName FLIP_V{"korvel-flip-v"};
// The text leaves out the verb, as it does for SEND_TO_BACK.
inline constexpr CommandName BRING_TO_FRONT{"korvel-to-front"};
inline constexpr CommandName SEND_TO_BACK{"korvel-to-back"};
inline constexpr CommandName DUPLICATE{"korvel-duplicate"};
inline constexpr CommandName BUBBLE{"korvel-bubble"};
inline constexpr CommandName SPIKE{"korvel-spike"};
inline constexpr CommandName CHANGE{"korvel-change"};
inline constexpr CommandName RANDOM_POSE{"korvel-random-pose"};
inline constexpr CommandName RANDOM_EXPR{"korvel-random-expr"};
inline constexpr CommandName MODE_EXPR{"korvel-mode-expr"};
inline constexpr CommandName MODE_LOOKS{"korvel-mode-looks"};
inline constexpr CommandName EXPR_BODY{"korvel-expr-body"};
inline constexpr CommandName EXPR_HEAD{"korvel-expr-head"};
inline constexpr CommandName LOOKS_BODY{"korvel-looks-body"};
inline constexpr CommandName LOOKS_HEAD{"korvel-looks-head"};
inline constexpr CommandName CHAR_COLORS{"korvel-char-colors"};
inline constexpr CommandName ARTICULATE{"korvel-articulate"};
inline constexpr CommandName EYES{"korvel-eyes"};
inline constexpr CommandName TURN{"korvel-turn"};
inline constexpr CommandName SCALE_X{"korvel-scale-x"};
inline constexpr CommandName SCALE_Y{"korvel-scale-y"};
inline constexpr CommandName SCALE_XY{"korvel-scale-xy"};
inline constexpr CommandName ASSET_MOVED{"korvel-asset-moved"};
inline constexpr CommandName ASSET_RESIZED{"korvel-asset-resized"};
inline constexpr CommandName PARTS_EXPR{"korvel-parts-expr"};
inline constexpr CommandName PARTS_LOOKS{"korvel-parts-looks"};
inline constexpr CommandName PARTS_COLORS{"korvel-parts-colors"};
inline constexpr CommandName ZOOM{"korvel-zoom"};
inline constexpr CommandName ROTATE{"korvel-rotate"};
inline constexpr CommandName RESAMPLE{"korvel-resample"};
inline constexpr CommandName RECORD{"korvel-record"};
inline constexpr CommandName GROUP{"korvel-group"};
inline constexpr CommandName UNGROUP{"korvel-ungroup"};
inline constexpr CommandName COPY{"korvel-copy"};
inline constexpr CommandName PASTE{"korvel-paste"};
inline constexpr CommandName LOCK{"korvel-lock"};
inline constexpr CommandName UNLOCK{"korvel-unlock"};
inline constexpr CommandName ALIGNMENT{"korvel-alignment"};
inline constexpr CommandName PADDING{"korvel-padding"};
inline constexpr CommandName LEADING{"korvel-leading"};
inline constexpr CommandName FONT{"korvel-font"};
inline constexpr CommandName OPACITY{"korvel-opacity"};
inline constexpr CommandName BLUR{"korvel-blur"};
inline constexpr CommandName GLOW{"korvel-glow"};
inline constexpr CommandName SILHOUETTE{"korvel-silhouette"};
inline constexpr CommandName UNSILHOUETTE{"korvel-unsilhouette"};
inline constexpr CommandName GRADIENT{"korvel-gradient"};
inline constexpr CommandName GROUP_BKGD{"korvel-group-bkgd"};

// Taken, although nothing in the app sends or handles them.
inline constexpr CommandName BACK{"korvel-back"};
inline constexpr CommandName CREATE_COMIC{"korvel-create-comic"};
inline constexpr CommandName CREATE_CHAR{"korvel-create-char"};
inline constexpr CommandName LOGOUT{"korvel-logout"};
inline constexpr CommandName CLICK{"korvel-click"};
// This text is also the beginning of others, such as "korvel-add-char", so a test by prefix would
// confuse them; equality does not.
inline constexpr CommandName ADD{"korvel-add"};
inline constexpr CommandName MODE_COLORS{"korvel-mode-colors"};
inline constexpr CommandName PAN{"korvel-pan"};
inline constexpr CommandName WEBSITE{"korvel-website"};
// The text has no hyphen between the two words, although the constant separates them.
inline constexpr CommandName SIGN_UP{"korvel-signup"};
inline constexpr CommandName PRINT{"korvel-print"};
inline constexpr CommandName DOWNLOAD{"korvel-download"};
inline constexpr CommandName REFRESH{"korvel-refresh"};
inline constexpr CommandName EVENT{"korvel-event"};

} // namespace Dispatcher

} // namespace korvel
