/*
 * Routes each command to the operation that carries it out, by means of two tables: one for the
 * menu and one for the notices from the selection. `onMenu` and `onSelect` look up the command's
 * name, and the entry's action runs, or its `withoutValue` if the command came without a choice.
 * The templates `run` and `on` adapt operations of different signatures to the one function type
 * that the tables hold; `on` also fetches the selected asset and checks its type. The same name
 * can stand in both tables with different effects: PARTS_LOOKS applies a pick from the menu, but
 * opens the picker when the selection sends it.
 */
#include "editor/commands/Commands.h"

#include "assets/PhotoSource.h"
#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropSet.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/commands/Adding.h"
#include "editor/commands/Arranging.h"
#include "editor/commands/CharEdits.h"
#include "editor/commands/Copying.h"
#include "editor/commands/NewPropSet.h"
#include "editor/commands/Removing.h"
#include "editor/commands/Styling.h"
#include "editor/menu/Menu.h"
#include "editor/menu/Picker.h"
#include "editor/panel/History.h"
#include "editor/panel/OpenPanel.h"
#include "editor/panel/SaveFlow.h"
#include "editor/selection/Selection.h"
#include "editor/surface/PanelLabels.h"

#include <algorithm>
#include <span>

namespace korvel::Commands {
namespace {

using namespace Globals;
using Action = void (*)(Editor&, const Command&);

// An entry without `withoutValue` runs its `action` for a null value too, so that action has to
// cope with one.
struct Entry {
    CommandName type;
    Action action = nullptr;
    /// Takes the place of `action` while no choice has been made.
    Action withoutValue = nullptr;
};

/// Fits an operation to the table, whichever of the editor and the command's value it takes.
template <auto operation>
void run(Editor& editor, const Command& command)
{
    // The signature is examined at compile time, and the first form that fits wins. `std::invoke`
    // lets a member function such as `Editor::onActivity` pass as well as a free one. What takes
    // neither the editor alone nor the whole command gets the value as an integer, as
    // `Adding::addChar` does.
    if constexpr (std::invocable<decltype(operation), Editor&>)
        std::invoke(operation, editor);
    else if constexpr (std::invocable<decltype(operation), Editor&, const Command&>)
        operation(editor, command);
    else
        operation(editor, command.value.toInt());
}

/// The same for an operation on the selection, which has to be a T.
template <class T, auto operation>
void on(Editor& editor, const Command& command)
{
    // The shared pointer keeps the asset alive for the whole call. Operations such as
    // `explodePropset` and `swapChar` can remove the selected asset while they still hold a
    // reference to it.
    const auto selected = std::dynamic_pointer_cast<T>(Selection::getInstance().getActive());
    // No selection, or one of another type, makes the command do nothing: a FONT command has no
    // effect while a character is selected.
    if (!selected)
        return;
    if constexpr (std::invocable<decltype(operation), Editor&, T&>)
        operation(editor, *selected);
    else if constexpr (std::invocable<decltype(operation), Editor&, T&, const Command&>)
        operation(editor, *selected, command);
    else
        operation(editor, *selected, command.value.toInt());
}

/// For a command whose choice always comes with it: without one there is nothing to do.
void ignore(Editor&, const Command&) {}

// Mode and force are template arguments because the tables hold plain function pointers, which
// cannot carry data of their own.
template <int mode, bool force = false>
void open(Editor&, const Command&)
{
    Menu::getInstance().setMode(mode, {}, force);
}

template <int mode>
void openCharacters(Editor&, const Command&)
{
    Menu::getInstance().setMode(mode, {.keywords = Picker::recentCharKeywords()}, true);
}

template <int mode>
void openStretch(Editor&, const Command&)
{
    CharEdits::openStretch(mode);
}

void openPropPacks(Editor&, const Command&)
{
    Menu::getInstance().setMode(MODE_PROP_PACK, {.propPackID = 0}, true);
}

// The number of colours depends on the part selected at that moment, so it is read on each call
// and cannot be a template argument as in `open`.
void openPartColors(Editor&, const Command&)
{
    Menu::getInstance().setMode(MODE_PARTS_COLORS, {.numColors = Selection::getInstance().getNumColors()}, true);
}

void switchPanel(Editor& editor, const Command& command)
{
    // The destination is noted before the save starts, so that it can be read at any point of the
    // save. The switch itself does not happen here.
    shell().state().pendingPanel = command.value.toString();
    editor.saveFlow().startSave();
}

// One command with three meanings. While a character's looks or colours are being edited, it gives
// that character a genome of its own. With any other selection, which includes a character in
// another mode, it copies the asset. With nothing selected, it offers to duplicate the panel.
void duplicate(Editor& editor, const Command&)
{
    const Selection& selection = Selection::getInstance();
    auto* character = selection.getActiveAs<Char>();
    if (character && (Selection::isLooksMode() || Selection::isColorsMode()))
        CharEdits::newChar(editor, *character);
    else if (const AssetPtr asset = selection.getActive())
        Copying::doDuplicateAsset(editor, *asset);
    else
        editor.saveFlow().askToDuplicate();
}

template <int propType>
void addProp(Editor& editor, const Command& command)
{
    // The type of prop is fixed by the table, while the command decides whether the prop becomes
    // the background.
    Adding::addProp(editor, command.value.toInt(), propType, command.propSetType == PropSet::BACKGROUND);
}

// Each name may appear once, since the search stops at the first match. A second function pointer
// marks a command that is sent both to open a chooser and to deliver the choice: OPACITY without a
// value opens its mode, and with one it sets the opacity. Lambdas must capture nothing, or they
// would not convert to `Action`. `doClear` needs one because it is called with one argument or
// two, which does not fit `run`.
constexpr Entry MENU_COMMANDS[] = {
    // The panel
    {Dispatcher::SAVE, [](Editor& editor, const Command&) { editor.saveFlow().startSave(); }},
    {Dispatcher::SELECT_PANEL, switchPanel},
    {Dispatcher::CLOSE, [](Editor& editor, const Command&) { editor.saveFlow().askToClose(); }},
    {Dispatcher::PANEL_TITLE, [](Editor& editor, const Command&) { editor.panel().editTitle(); }},
    {Dispatcher::PANEL_DESC, [](Editor& editor, const Command&) { editor.panel().editDescription(); }},
    {Dispatcher::UNDO, [](Editor& editor, const Command&) { editor.history().doUndo(); }},
    {Dispatcher::REDO, [](Editor& editor, const Command&) { editor.history().doRedo(); }},
    {Dispatcher::ACTIVITY, run<&Editor::onActivity>},
    {Dispatcher::CLEAR, [](Editor& editor, const Command&) { Removing::doClear(editor); }},
    {Dispatcher::DELETE, run<Removing::doDelete>},
    {Dispatcher::DUPLICATE, duplicate},
    {Dispatcher::COPY, run<Copying::doCopy>},
    {Dispatcher::PASTE, run<Copying::doPaste>},
    {Dispatcher::GROUP, [](Editor& editor, const Command&) { NewPropSet::start(editor, false); }},
    {Dispatcher::GROUP_BKGD, [](Editor& editor, const Command&) { NewPropSet::start(editor, true); }},
    {Dispatcher::UNGROUP, on<PropSet, Arranging::explodePropset>},

    // Adding
    {Dispatcher::ADD_CHAR, run<Adding::addChar>, openCharacters<MODE_ADD_CHAR>},
    {Dispatcher::SWAP_CHAR, on<Char, CharEdits::swapChar>, openCharacters<MODE_SWAP_CHAR>},
    {Dispatcher::ADD_PROP, addProp<PropBase::TYPE_PROP>, openPropPacks},
    {Dispatcher::ADD_PROPSET, addProp<PropBase::TYPE_PROPSET>, ignore},
    {Dispatcher::PHOTO, addProp<PropBase::TYPE_PHOTO>, ignore},
    {Dispatcher::ADD_PHOTO_CAMERA, [](Editor&, const Command&) { PhotoSource::getInstance().showCamera(); }},
    {Dispatcher::ADD_PHOTO_CAMERAROLL, [](Editor&, const Command&) { PhotoSource::getInstance().showCameraRoll(); }},
    {Dispatcher::ADD_TEXT,
     [](Editor& editor, const Command& command) { Adding::addDialog(editor, command.value.toString()); }, ignore},

    // Arranging, effects and colour
    {Dispatcher::BRING_TO_FRONT, on<Asset, Arranging::bringToFront>},
    {Dispatcher::SEND_TO_BACK, on<Asset, Arranging::sendToBack>},
    {Dispatcher::FLIP_H, on<Asset, Arranging::doFlipH>},
    {Dispatcher::FLIP_V, on<Asset, Arranging::doFlipV>},
    {Dispatcher::LOCK, on<Asset, Arranging::doLock>},
    {Dispatcher::UNLOCK, run<Arranging::doUnlock>},
    {Dispatcher::OPACITY, on<Asset, Styling::setOpacity>, open<MODE_OPACITY>},
    {Dispatcher::BLUR, on<Asset, Styling::setBlur>, open<MODE_BLUR>},
    {Dispatcher::GLOW, on<Asset, Styling::setGlow>, open<MODE_GLOW>},
    {Dispatcher::SILHOUETTE, on<Asset, Styling::setSilhouette>},
    {Dispatcher::UNSILHOUETTE, on<Asset, Styling::setSilhouette>},
    {Dispatcher::COLOR, run<Styling::setColor>, ignore},
    {Dispatcher::GRADIENT, run<Styling::setGradient>, open<MODE_GRADIENT>},
    {Dispatcher::NAME, [](Editor& editor, const Command&) { editor.labels().rename(); }},

    // Bubbles
    {Dispatcher::BUBBLE, on<Dialog, Styling::setShape>, open<MODE_BUBBLE>},
    {Dispatcher::SPIKE, on<Dialog, Styling::setSpike>, open<MODE_SPIKE>},
    {Dispatcher::ALIGNMENT, on<Dialog, Styling::setAlignment>, open<MODE_ALIGNMENT>},
    {Dispatcher::PADDING, on<Dialog, Styling::setPadding>, open<MODE_PADDING>},
    {Dispatcher::FONT, on<Dialog, Styling::setFont>, open<MODE_FONT>},

    // Characters
    {Dispatcher::EXPR_BODY, on<Char, CharEdits::setPose>, open<MODE_EXPR_BODY>},
    {Dispatcher::EXPR_HEAD, on<Char, CharEdits::setPose>, open<MODE_EXPR_HEAD>},
    {Dispatcher::PARTS_EXPR, on<Char, CharEdits::pickExpression>, ignore},
    {Dispatcher::PARTS_LOOKS, on<Char, CharEdits::pickLook>, ignore},
    {Dispatcher::PARTS_COLORS, on<Char, CharEdits::pickColor>, ignore},
    {Dispatcher::EYES, on<Char, CharEdits::setEyes>, open<MODE_EYES>},
    {Dispatcher::ARTICULATE,
     [](Editor&, const Command& command) { Selection::getInstance().selectPart(command.value.toString()); },
     open<MODE_PARTS_MOVE>},
    {Dispatcher::TURN, open<MODE_TURN>},
    {Dispatcher::SCALE_X, on<Char, CharEdits::setStretch>, openStretch<MODE_STRETCH_X>},
    {Dispatcher::SCALE_Y, on<Char, CharEdits::setStretch>, openStretch<MODE_STRETCH_Y>},
    {Dispatcher::SCALE_XY, on<Char, CharEdits::setStretch>, openStretch<MODE_STRETCH_XY>},
    {Dispatcher::REVERT, on<Char, CharEdits::revert>},
};

// For ZOOM and ROTATE, a notice with a value is one step of the gesture and a notice without one
// is its end. SELECT tells in the same way whether something is selected: MODE_MOVE opens with a
// value, MODE_MAIN without. The SELECT entry has to stay, because `onSelect` falls back on it and
// dereferences the result of the search unchecked.
constexpr Entry SELECTION_NOTICES[] = {
    {Dispatcher::ACTIVITY, run<&Editor::onActivity>},
    {Dispatcher::EDIT_TEXT,
     [](Editor&, const Command& command) { Menu::getInstance().onAddDialog(command.value.toString()); }},
    {Dispatcher::ASSET_MOVED, run<Arranging::onAssetMoved>},
    {Dispatcher::ASSET_RESIZED, [](Editor&, const Command&) { Menu::getInstance().refresh(); }},
    {Dispatcher::MODE_LOOKS, open<MODE_CHAR_LOOKS>},
    {Dispatcher::PARTS_EXPR, open<MODE_PARTS_EXPR, true>},
    {Dispatcher::PARTS_LOOKS, open<MODE_PARTS_LOOKS, true>},
    {Dispatcher::PARTS_COLORS, openPartColors},
    {Dispatcher::ZOOM, run<Arranging::scaleScene>, run<Arranging::endScale>},
    {Dispatcher::ROTATE, run<Arranging::rotateScene>, run<Arranging::endRotate>},
    {Dispatcher::SELECT, open<MODE_MOVE>, open<MODE_MAIN>},
};

// Only null counts as no choice. A value of 0 is a choice like any other and goes to `action`.
void run(const Entry& entry, Editor& editor, const Command& command)
{
    if (entry.withoutValue && command.value.isNull())
        entry.withoutValue(editor, command);
    else
        entry.action(editor, command);
}

// The pointer leads into the table itself, which lives as long as the program. What a missing name
// means is left to the caller: the menu logs it, the selection treats it as SELECT.
const Entry* find(std::span<const Entry> table, CommandName type)
{
    const auto entry = std::ranges::find(table, type, &Entry::type);
    return entry == table.end() ? nullptr : &*entry;
}

} // namespace

// An unknown command is only logged, so a name that was left out of the table shows up as a menu
// item without effect.
void onMenu(Editor& editor, const Command& command)
{
    if (const Entry* entry = find(MENU_COMMANDS, command.type))
        run(*entry, editor, command);
    else
        Debug::echo("Unhandled action: " + QString::fromUtf8(command.type.text));
}

void onSelect(Editor& editor, const Command& command)
{
    // The overlay's notices are few, and any other one can only mean that the selection changed.
    const Entry* entry = find(SELECTION_NOTICES, command.type);
    // The fallback entry gets the original command, so the value of an unlisted notice still
    // decides between MODE_MOVE and MODE_MAIN.
    run(entry ? *entry : *find(SELECTION_NOTICES, Dispatcher::SELECT), editor, command);
}

} // namespace korvel::Commands
