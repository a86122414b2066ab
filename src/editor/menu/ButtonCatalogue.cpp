/*
 * Holds the table of the menu's buttons and carries out what a press on one does. A button is
 * found by name, and its action is one of three kinds: a command that is dispatched through the
 * menu, a mode that the menu switches to, or a handler for what neither can express. press tells
 * them apart by the type that the action holds, so a new button often needs no more than a row.
 * The handlers keep no state of their own; they work on the menu, the editor and the shared
 * selection.
 */
#include "editor/menu/ButtonCatalogue.h"

#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PhotoSet.h"
#include "assets/props/PropPhoto.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/menu/Menu.h"
#include "editor/menu/Picker.h"
#include "editor/menu/PickerItems.h"
#include "editor/selection/Selection.h"
#include "user/User.h"

namespace korvel {
namespace {

using namespace Globals;

void addText(Menu& menu, const QString&)
{
    menu.onAddDialog();
}

void addPhoto(Menu& menu, const QString&)
{
    // The photo set is opened only when the user's own pool is empty and a set exists; otherwise
    // the photo list opens, even if it is empty.
    menu.setMode(!PropPhoto::has(POOL_MINE) && PhotoSet::exists() ? MODE_PHOTOSET : MODE_PHOTO);
}

void goHome(Menu& menu, const QString&)
{
    // The zoom ends in either case. With a selection, dropping it is the rest of the step; the
    // main mode is set here only when there was nothing to deselect.
    Editor::getInstance().zoomOut();
    if (Selection& selection = Selection::getInstance(); selection.getActive())
        selection.setActive(nullptr);
    else
        menu.setMode(MODE_MAIN);
}

void goBack(Menu& menu, const QString&)
{
    menu.onBack();
}

void unfold(Menu& menu, const QString&)
{
    menu.toggleShowMore();
}

void enlarge(Menu&, const QString&)
{
    Editor::getInstance().zoomIn(true);
}

void shrink(Menu&, const QString&)
{
    Editor::getInstance().zoomIn(false);
}

void endZoom(Menu&, const QString&)
{
    Editor::getInstance().zoomOut();
}

void search(Menu& menu, const QString&)
{
    menu.doSearch();
}

void showPresetBackgrounds(Menu& menu, const QString&)
{
    // Keywords in the picker force the switch, so that the button also leads from a search back to
    // the full list when the mode is already MODE_BKGD.
    menu.setMode(MODE_BKGD, {}, menu.picker().hasKeywords());
}

void showOwnPhotos(Menu& menu, const QString&)
{
    menu.setMode(MODE_PHOTO, {}, menu.picker().hasPhotoSet() || menu.picker().hasKeywords());
}

void showNewCharacters(Menu& menu, const QString&)
{
    menu.setMode(MODE_ADD_CHAR, {.pool = POOL_NEW}, true);
}

void toggleCharacterPool(Menu& menu, const QString&)
{
    // If the picker last listed the default pool, the presets come next; from a different pool the
    // default one does. The mode itself stays the same, so the switch has to be forced.
    const int own = defaultCharacterPool();
    menu.setMode(menu.getMode(), {.pool = Picker::recent().pool == own ? POOL_PRESET : own}, true);
}

void pickAtRandom(Menu& menu, const QString&)
{
    menu.picker().selectRandom();
}

void editText(Menu&, const QString&)
{
    Selection::getInstance().editText();
}

void offerUpgrade(Menu&, const QString&)
{
    User::promptAppUpgrade();
}

void openColors(Menu& menu, const QString& name)
{
    menu.onColor(name);
}

void openColorsTab(Menu& menu, const QString& name)
{
    // In the character task, or with a character selected, the tab opens the character's colours.
    // Otherwise it works as openColors does.
    if (shell().isCharCreate() || Selection::getInstance().getActiveAs<Char>())
        menu.setMode(MODE_CHAR_COLORS);
    else
        menu.onColor(name);
}

// Makes a separate handler for each colour type, since a handler in the table receives only the
// menu and the button's name.
template <int COLOR_TYPE>
void colorBubble(Menu& menu, const QString&)
{
    // The type is set before the mode opens, so that the picker starts out with the right one. A
    // colour chosen for the bubble later is applied to this type too.
    Selection::getInstance().setColorType(COLOR_TYPE);
    menu.setMode(MODE_COLORS);
}

void chooseFill(Menu& menu, const QString& name)
{
    // The name's last character is the fill counted from 1, so "color-3" and "color-sel-3" both
    // give 2. A button with this handler must end in a digit from 1 up: for a letter digitValue
    // returns -1, and the fill would come out as -2.
    const int fill = name.back().digitValue() - 1;
    menu.setMode(menu.getMode(), {.numColors = Selection::getInstance().getNumColors(), .num = fill}, true);
}

// A row starts with the name by which the button is found and ends with its action. Names have to
// be unique, since the search stops at the first match. Rows may share an action under different
// names, as the four back buttons do. The name need not tell the action: "zoom-in-2" runs shrink.
constexpr ButtonKind BUTTONS[] = {
    // Adding things
    {"add-char", "char", "yellow", Dispatcher::ADD_CHAR},
    {"add-text", "dialog", "yellow", addText},
    {"add-prop", "prop", "yellow", Dispatcher::ADD_PROP},
    {"add-bkgd", "bkgd", "yellow", MODE_BKGD},
    {"add-photo", "image", "yellow", addPhoto},
    {"panel-title", "panel-title", "yellow", Dispatcher::PANEL_TITLE},
    {"panel-desc", "panel-desc", "yellow", Dispatcher::PANEL_DESC},

    // Getting about
    {"home", "back", "yellow", goHome},
    {"back-blue", "back", "blue", goBack},
    {"back-green", "back", "green", goBack},
    {"back-orange", "back", "orange", goBack},
    {"back-purple", "back", "purple", goBack},
    {"more-main", "more", "white", unfold},
    {"more-blue", "more", "blue", unfold},
    {"zoom-in", "zoom-in", "inner", enlarge},
    {"zoom-in-2", "zoom-out", "inner", shrink},
    {"zoom-out", "zoom-out", "inner", endZoom},
    {"zoom-out-2", "zoom-in", "inner", endZoom},

    // The panel
    {"save", "save", "green", Dispatcher::SAVE},
    {"close-white", "close", "white", Dispatcher::CLOSE},
    {"close-gray", "close", "gray", Dispatcher::CLOSE},
    {"undo", "undo", "gray", Dispatcher::UNDO},
    {"redo", "redo", "gray", Dispatcher::REDO},
    {"pan", "pan", "white", MODE_PAN},
    {"zoom", "zoom-in", "white", MODE_ZOOM},
    {"clear", "clear", "white", Dispatcher::CLEAR},
    {"delete", "trash", "red", Dispatcher::DELETE},
    {"duplicate-white", "dupl", "white", Dispatcher::DUPLICATE},
    {"copy-main", "copy", "white", Dispatcher::COPY},
    {"paste-main", "paste", "white", Dispatcher::PASTE},
    {"unlock", "unlock", "white", Dispatcher::UNLOCK},
    {"group", "group", "white", Dispatcher::GROUP},
    {"group-bkgd", "group-bkgd", "white", Dispatcher::GROUP_BKGD},

    // Catalogues
    {"search", "search", "blue", search},
    {"search-orange", "search", "orange", search},
    {"presets-prop", "prop", "blue", MODE_PROP_PACK},
    {"presets-prop-sel", "prop", "blue-light", MODE_PROP_PACK},
    {"groups", "group", "blue", MODE_PROPSET},
    {"groups-sel", "group", "blue-light", MODE_PROPSET},
    {"comm", "community", "blue", MODE_COMM},
    {"comm-sel", "community", "blue-light", MODE_COMM},
    {"presets-bkgd", "bkgd", "blue", showPresetBackgrounds},
    {"presets-bkgd-sel", "bkgd", "blue-light", showPresetBackgrounds},
    {"groups-bkgd", "group-bkgd", "blue", MODE_PROPSET_BKGD},
    {"groups-bkgd-sel", "group-bkgd", "blue-light", MODE_PROPSET_BKGD},
    {"comm-bkgd", "community", "blue", MODE_COMM_BKGD},
    {"comm-bkgd-sel", "community", "blue-light", MODE_COMM_BKGD},
    {"photos", "photo", "blue", showOwnPhotos},
    {"photos-sel", "photo", "blue-light", showOwnPhotos},
    {"photoset", "photoset", "blue", MODE_PHOTOSET},
    {"photoset-sel", "photoset", "blue-light", MODE_PHOTOSET},
    {"camera", "camera", "blue", Dispatcher::ADD_PHOTO_CAMERA},
    {"camera-roll", "cameraroll", "blue", Dispatcher::ADD_PHOTO_CAMERAROLL},
    {"new", "new", "blue", showNewCharacters},
    {"toggle", "more", "blue", toggleCharacterPool},
    {"random", "random", "green", pickAtRandom},
    {"random-orange", "random", "orange", pickAtRandom},
    {"random-purple", "random", "purple", pickAtRandom},

    // Any asset
    {"move", "move", "blue", MODE_MOVE},
    {"to-front", "to-front", "blue", Dispatcher::BRING_TO_FRONT},
    {"to-back", "to-back", "blue", Dispatcher::SEND_TO_BACK},
    {"flip-h", "flip-h", "blue", Dispatcher::FLIP_H},
    {"flip-v", "flip-v", "blue", Dispatcher::FLIP_V},
    {"duplicate-blue", "dupl", "blue", Dispatcher::DUPLICATE},
    {"copy", "copy", "blue", Dispatcher::COPY},
    {"paste", "paste", "blue", Dispatcher::PASTE},
    {"lock", "lock", "blue", Dispatcher::LOCK},
    {"ungroup", "ungroup", "blue", Dispatcher::UNGROUP},
    {"name", "font", "blue", Dispatcher::NAME},
    {"opacity", "opacity", "blue", Dispatcher::OPACITY},
    {"blur", "blur", "blue", Dispatcher::BLUR},
    {"glow", "glow", "blue", Dispatcher::GLOW},
    {"silhouette", "silhouette", "blue", Dispatcher::SILHOUETTE},
    {"unsilhouette", "unsilhouette", "blue", Dispatcher::UNSILHOUETTE},

    // Speech bubbles
    {"edit", "edit-text", "green", editText},
    {"bubble", "bubble", "blue", Dispatcher::BUBBLE},
    {"spike", "spike", "blue", Dispatcher::SPIKE},
    {"alignment", "alignment-0", "blue", Dispatcher::ALIGNMENT},
    {"padding", "padding", "blue", Dispatcher::PADDING},
    {"font", "font", "blue", Dispatcher::FONT},
    {"sound", "sound", "blue", offerUpgrade},

    // A character's pose
    {"expr", "expr", "green", MODE_CHAR_EXPR},
    {"expr-body", "poses-2", "green", Dispatcher::EXPR_BODY},
    {"expr-head", "expr", "green", Dispatcher::EXPR_HEAD},
    {"eyes", "eyes", "green", Dispatcher::EYES},
    {"articulate", "articulate", "green", Dispatcher::ARTICULATE},
    {"turn", "turn-2", "green", Dispatcher::TURN},
    {"flip-h-green", "flip-h", "green", Dispatcher::FLIP_H},

    // A character's looks
    {"looks", "looks", "orange", MODE_CHAR_LOOKS},
    {"looks-white", "looks", "white", MODE_CHAR_LOOKS},
    {"looks-body", "poses", "orange", MODE_LOOKS_BODY},
    {"looks-head", "faces", "orange", MODE_LOOKS_HEAD},
    {"char-h", "char-h", "orange", MODE_CHAR_H},
    {"char-w", "char-w", "orange", MODE_CHAR_W},
    {"scale-x", "scale-x", "orange", Dispatcher::SCALE_X},
    {"scale-y", "scale-y", "orange", Dispatcher::SCALE_Y},
    {"scale-xy", "scale-xy", "orange", Dispatcher::SCALE_XY},
    {"swap", "looks", "orange", Dispatcher::SWAP_CHAR},
    {"swap-orange", "swap", "orange", Dispatcher::SWAP_CHAR},
    {"name-orange", "font", "orange", Dispatcher::NAME},
    {"duplicate-orange", "char-new", "orange", Dispatcher::DUPLICATE},
    {"revert-orange", "revert", "orange", Dispatcher::REVERT},

    // Colours
    {"colors-purple", "color", "purple", openColorsTab},
    {"colors-white", "color", "white", openColorsTab},
    {"color-blue", "color", "blue", openColors},
    {"color-white", "color", "white", openColors},
    {"color-purple", "color", "purple", openColors},
    {"gradient", "gradient", "purple", Dispatcher::GRADIENT},
    {"color-fill", "bubble-fill", "purple", colorBubble<Dialog::FILL>},
    {"color-text", "font", "purple", colorBubble<Dialog::TEXT>},
    {"color-line", "bubble-line", "purple", colorBubble<Dialog::LINE>},
    {"duplicate-purple", "char-new", "purple", Dispatcher::DUPLICATE},
    {"revert-purple", "revert", "purple", Dispatcher::REVERT},
    {"color-1", "color-1", "purple", chooseFill},
    {"color-2", "color-2", "purple", chooseFill},
    {"color-3", "color-3", "purple", chooseFill},
    {"color-4", "color-4", "purple", chooseFill},
    {"color-5", "color-5", "purple", chooseFill},
    {"color-sel-1", "color-1", "purple-light", chooseFill},
    {"color-sel-2", "color-2", "purple-light", chooseFill},
    {"color-sel-3", "color-3", "purple-light", chooseFill},
    {"color-sel-4", "color-4", "purple-light", chooseFill},
    {"color-sel-5", "color-5", "purple-light", chooseFill},
};

bool sends(const ButtonKind& button, CommandName command)
{
    const auto* sent = std::get_if<CommandName>(&button.action);
    return sent && *sent == command;
}

} // namespace

// The span refers to a table that lasts as long as the program, so it can be kept, as can the
// pointers from find.
std::span<const ButtonKind> ButtonKind::all()
{
    return BUTTONS;
}

const ButtonKind* ButtonKind::find(const QString& name)
{
    // The table is searched from the top, and an unknown name gives null, which the caller has to
    // check for.
    const auto* button =
        std::ranges::find_if(BUTTONS, [&](const ButtonKind& kind) { return name == QLatin1StringView(kind.name); });
    return button == std::end(BUTTONS) ? nullptr : button;
}

QString ButtonKind::label() const
{
    // Fill buttons are recognised by their handler, not by their name: "color-sel-4" is labelled
    // "4", while "save" gets an empty label. The label counts from 1, so it is one more than the
    // fill that chooseFill passes on.
    const auto* handler = std::get_if<Handler>(&action);
    return handler && *handler == chooseFill ? QString(name).right(1) : QString();
}

bool ButtonKind::isRepeatable() const
{
    // A button with a long press counts as repeatable as well, so a caller that treats the two
    // differently has to ask hasLongPress too.
    return hasLongPress() || sends(*this, Dispatcher::UNDO) || sends(*this, Dispatcher::REDO);
}

bool ButtonKind::hasLongPress() const
{
    // Both of these hold a command, which longPress relies on. A button that is added here must do
    // so too.
    return sends(*this, Dispatcher::BRING_TO_FRONT) || sends(*this, Dispatcher::SEND_TO_BACK);
}

// The last branch can use std::get without a check, because a handler is the one kind left. It is
// given the button's name, which lets one handler such as chooseFill serve several buttons.
void ButtonKind::press(Menu& menu) const
{
    if (const auto* command = std::get_if<CommandName>(&action))
        menu.changed.dispatch({.type = *command});
    else if (const auto* mode = std::get_if<int>(&action))
        menu.setMode(*mode);
    else
        std::get<Handler>(action)(menu, name);
}

// Call this only when hasLongPress is true: std::get throws std::bad_variant_access if the action
// is not a command. Listeners receive the same command type as for a press and can tell the two
// apart by isLong.
void ButtonKind::longPress(Menu& menu) const
{
    menu.changed.dispatch({.type = std::get<CommandName>(action), .isLong = true});
}

} // namespace korvel
