#include "editor/menu/Menu.h"

#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/menu/BackStep.h"
#include "editor/menu/ButtonCatalogue.h"
#include "editor/menu/EyeMover.h"
#include "editor/menu/MenuView.h"
#include "editor/menu/ModeTable.h"
#include "editor/menu/Picker.h"
#include "editor/menu/Search.h"
#include "editor/selection/Selection.h"
#include "runtime/device/Clock.h"
#include "runtime/display/Stage.h"
#include "ui/Popup.h"
#include "user/User.h"

namespace korvel {
namespace {

using namespace Globals;

constexpr double ACCIDENTAL_DBL_TAP_TIMEOUT = 400;
constexpr int FOLLOW_UP_DELAY = 1;

/// The modes about a whole character: entering one ends the work on a single part, or leads on to that part.
constexpr int WHOLE_CHARACTER_MODES[] = {MODE_MOVE,       MODE_CHAR_EXPR,  MODE_EXPR_HEAD,  MODE_EXPR_BODY,
                                         MODE_PARTS_MOVE, MODE_LOOKS_HEAD, MODE_LOOKS_BODY, MODE_CHAR_W,
                                         MODE_CHAR_H,     MODE_TURN,       MODE_CHAR_COLORS};

ModeParams paramsOfSelection()
{
    const Selection& selection = Selection::getInstance();
    return {.baseID = selection.getBaseID(),
            .numColors = selection.getNumColors(),
            .num = selection.getColorNum(),
            .field = selection.getField()};
}

void tellSelection(int mode, const ModeParams& params)
{
    Selection& selection = Selection::getInstance();
    selection.setBaseID(params.baseID);
    if (!params.field.isEmpty())
        selection.setField(params.field);
    // A pick must colour the fill that the picker shows.
    if (mode == MODE_COLORS || mode == MODE_PARTS_COLORS)
        selection.setColorNum(params.num);
}

} // namespace

Menu::Menu() : _view(std::make_unique<MenuView>(*this))
{
    resetShowMore();
}

Menu::~Menu() = default;

void Menu::reset()
{
    if (!hasInstance())
        return;
    Menu& menu = getInstance();
    menu._followUp.stop();
    menu._view->clear();
    menu.resetShowMore();
}

void Menu::checkOrientation()
{
    const auto& panel = Comic::getInstance().getActivePanel();
    const bool followsPanel = panel && !shell().isSmallScreen() && (panel->isWide() || panel->isNarrow());
    // A single character turns with the device too: columns beside it would squeeze it into a corner of an upright
    // phone and leave half the screen empty.
    _isLandscape = followsPanel && !shell().isCharCreate() ? !panel->isWide() : shell().screen().isLandscape;
}

void Menu::setMode(int mode, ModeParams params, bool forceUpdate)
{
    if (!forceUpdate)
        resetShowMore();
    if (mode == MODE_CHAR_LOOKS)
        mode = MODE_LOOKS_HEAD;
    if (mode != _mode || forceUpdate)
        rebuild(enter(mode, params), params, forceUpdate);
    _view->updateZoomButtons();
    refreshUndo();
    if (!Popup::isVisible())
        stage().clearFocus();
    scheduleFollowUp(params);
}

/// Takes the selection into the mode, and gives the mode that it leads on to.
int Menu::enter(int mode, ModeParams& params)
{
    Selection& selection = Selection::getInstance();
    selection.setMode(mode);
    if (mode == _mode || !std::ranges::count(WHOLE_CHARACTER_MODES, mode))
        return mode;
    const bool leavesExpressions = _mode != NO_MODE && Selection::isExprMode(_mode);
    const int partMode = selection.autoSelectPart(mode, params.skipAutoSelect || leavesExpressions);
    if (partMode != mode) {
        params.numColors = selection.getNumColors({}, partMode);
        params.num = std::clamp(selection.getColorNum(), 0, std::max(params.numColors - 1, 0));
    }
    return partMode;
}

// A forced call asks the picker for its list anew, as the list's items may have changed although the list looks the
// same: a character's new thumbnail has the same id. That holds for a call that enters the mode. A forced call in the
// mode that is showing comes after every change to the panel, a pick included; a list built anew then would fade all
// its thumbnails in again and jump back from the tile just tapped, so it is built anew only when what it shows differs.
void Menu::rebuild(int mode, ModeParams& params, bool isForced)
{
    const bool isEntered = mode != _mode;
    _mode = mode;
    Editor& editor = Editor::getInstance();
    editor.showCharHeight(mode == MODE_CHAR_H);
    tellSelection(mode, params);
    if (Selection::getInstance().getActiveAs<Char>())
        editor.updateGhostAlpha();
    if (ModeTable::control(mode) == MenuControl::Picker)
        Picker::recent().apply(mode == MODE_PROP ? MODE_PROP_PACK : mode, params, Clock::now());

    const MenuPlan plan = ModeTable::plan(mode, params, situation());
    _modeButtons = plan.n;
    _view->show(mode, params, plan, isForced && isEntered);
}

/// A mode that has nothing to list goes on by itself to the one thing that can be done in it.
void Menu::scheduleFollowUp(const ModeParams& params)
{
    if (params.keywords.isEmpty() && Search::isNeeded(_mode))
        _followUp.start(FOLLOW_UP_DELAY, [this] { doSearch(); });
    else if (_mode == MODE_PARTS_LOOKS && picker().isEmpty() && _modeButtons.size() == 2)
        _followUp.start(FOLLOW_UP_DELAY, [this, name = _modeButtons.last()] { onButtonPress(name); });
    else
        _followUp.stop();
}

MenuSituation Menu::situation() const
{
    MenuSituation situation = MenuSituation::current();
    situation.isLandscape = _isLandscape;
    situation.showMore = _showMore;
    return situation;
}

void Menu::refresh(bool forceUpdate)
{
    if (_mode != NO_MODE)
        setMode(_mode, paramsOfSelection(), forceUpdate);
}

void Menu::refreshUndo()
{
    _view->updateUndoButtons();
}

void Menu::onBack()
{
    Selection& selection = Selection::getInstance();
    if (selection.getBaseID() != 0) {
        selection.setBaseID(0);
        refresh();
        return;
    }
    const BackStep step = BackStep::from(_mode, situation(), Picker::recent().pool);
    _showMore = _showMore || step.showMore;
    if (step.mode)
        setMode(*step.mode, step.params, step.force);
    else
        selection.setActive(nullptr);
}

void Menu::onResize()
{
    refresh();
}

void Menu::onUnload()
{
    _mode = NO_MODE;
    _followUp.stop();
    _openPanel.dropHandlers();
    resetShowMore();
    _view->unload();
}

void Menu::unsetAll()
{
    _view->elements().destroyAll();
}

void Menu::useUIElement(const QString& name)
{
    if (DisplayObject* element = _view->elements().use(name))
        _view->elements().show(*element);
}

void Menu::showUIElement(const QString& name, bool show)
{
    MenuElements& elements = _view->elements();
    if (!elements.has(name))
        return;
    if (!show)
        elements.hide(name);
    else if (DisplayObject* element = elements.use(name))
        elements.show(*element);
}

bool Menu::usingUIElement(const QString& name) const
{
    return _view->elements().isShown(name);
}

void Menu::resetShowMore()
{
    _showMore = User::getInstance().getOpt(User::OPT_MORE);
}

void Menu::toggleShowMore()
{
    _showMore = !_showMore;
    refresh();
}

void Menu::onButtonPress(const QString& name)
{
    if (const ButtonKind* button = ButtonKind::find(name))
        button->press(*this);
}

bool Menu::accidentalDblTap(double factor)
{
    const qint64 now = Clock::now();
    return static_cast<double>(now - std::exchange(_recentButtonTime, now)) < ACCIDENTAL_DBL_TAP_TIMEOUT * factor;
}

void Menu::onColor(const QString& buttonName)
{
    const Selection& selection = Selection::getInstance();
    if (selection.getActiveAs<Dialog>()) {
        setMode(MODE_COLOR_DIALOG);
        return;
    }
    const bool isSingle = !selection.getActive() || (!selection.getActiveAs<Char>() && buttonName == "color-blue");
    setMode(MODE_COLORS, {.numColors = selection.getNumColors(), .showSingle = isSingle});
}

void Menu::onAddDialog(const QString& text)
{
    const PopupOptions options{
        .type = PopupType::Multiline, .text = text, .autoCapitalize = TextInput::Capitalization::Sentence};
    Popup::ask(&_openPanel, options, [this](const PopupAnswer& answer) {
        if (answer.text())
            changed.dispatch({.type = Dispatcher::ADD_TEXT, .value = answer.value});
    });
}

void Menu::doSearch()
{
    Search::ask(*this);
}

void Menu::selectPickerItemByValue(const Value& value)
{
    // The selection may be a step ahead of the menu, whose picker then still lists something else.
    if (picker().getMode() == _mode && _mode == MODE_PARTS_MOVE)
        picker().selectItemByValue(value);
}

bool Menu::moverHasMoved() const
{
    const EyeMover* pad = _view->eyePad();
    return pad && pad->hasMoved();
}

Picker& Menu::picker() const
{
    return _view->picker();
}

} // namespace korvel
