/*
 * Builds the comic's home screen around a panel scroller that it shares with other code, and
 * reports what the user does through `changed`. A screen either asks at once for a panel to reopen
 * and stays unbuilt, or registers itself as `current`, makes its controls, loads the scroller and
 * lays everything out. The static calls reach the screen through `current`, and resizing and
 * retiring do nothing for a screen that is not registered there. Retiring clears it and lets go of
 * the shared scroller and dialogs.
 */
#include "screens/ScreenComic.h"

#include "comics/Comic.h"
#include "comics/ComicScroller.h"
#include "comics/ComicSettings.h"
#include "comics/Help.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "io/AppState.h"
#include "lang/L.h"
#include "runtime/device/Clock.h"
#include "ui/KorvelTheme.h"
#include "ui/Popup.h"
#include "ui/UI.h"
#include "user/User.h"

namespace korvel {
namespace {

/// In theme units: what the header is higher than its button.
constexpr double HEADER_MARGIN = 8;
/// In stage pixels: a tap this close to Done was not meant for the title.
constexpr double DONE_CLEARANCE = 6;

// The built screen, not owned. It is cleared by retire(), at the latest from the destructor, so it
// does not outlive the screen it points to.
ScreenComic* current = nullptr;

/// After the app's own login there is no browser to go back to.
bool isLoggedInHere()
{
    return shell().isIOS() && !User::fromBrowser();
}

} // namespace

ScreenComic::~ScreenComic()
{
    retire();
}

void ScreenComic::onDone(bool reloadComic)
{
    if (current)
        current->finish(reloadComic);
}

void ScreenComic::reload(bool rememberScrollPosition)
{
    if (current)
        ComicScroller::getInstance().reload(rememberScrollPosition);
}

void ScreenComic::onEditTitle()
{
    // There is no header when init() stopped after asking for a panel.
    if (!_header || _headerState != HeaderState::Title)
        return;
    const QString title = Comic::getInstance().getTitle();
    // The placeholder for a comic without a title is shown as an empty field, so that the user
    // need not delete it first.
    const PopupOptions options{.type = PopupType::Input,
                               .text = title == L::text("untitled") ? QString() : title,
                               .autoCapitalize = TextInput::Capitalization::Word,
                               .maxLength = Comic::MAX_TITLE_LENGTH};
    Popup::ask(this, options, [this, title](const PopupAnswer& answer) {
        // An answer without text counts as an empty one, and neither an empty nor an unchanged
        // title is dispatched.
        const QString text = answer.text().value_or(QString());
        if (text.isEmpty() || text == title)
            return;
        _header->setTitle(text);
        changed.dispatch({.action = Dispatcher::CHANGE, .text = text});
    });
}

void ScreenComic::onResize()
{
    // An unbuilt screen has no controls for place() to move, and a retired one must leave the
    // shared scroller alone.
    if (current != this)
        return;
    ComicScroller::getInstance().reload();
    place();
}

void ScreenComic::onUnload()
{
    retire();
}

// Title shows the header with its buttons, Number the header alone, and Trash the trash area in
// their place. All the controls must exist before the first call. Returning to Title reads the
// comic's title again, because setNumber() writes over it in the same header.
void ScreenComic::setHeaderState(HeaderState state)
{
    _headerState = state;
    const bool isResting = state == HeaderState::Title;
    _header->setVisible(isResting || state == HeaderState::Number);
    if (isResting)
        _header->setTitle(Comic::getInstance().getTitle());
    for (const auto& button : {_done, _settings, _help})
        button->setVisible(isResting);
    _trash->setVisible(state == HeaderState::Trash);
    _trash->setActive(false);
}

void ScreenComic::setNumber(const QString& text)
{
    _header->setTitle(text);
}

void ScreenComic::init()
{
    // Leaving here keeps `current` and the controls unset, which the other methods check for.
    if (reopenPanel())
        return;
    current = this;
    _builtAt = Clock::now();

    ComicScroller& grid = ComicScroller::getInstance();
    addChild(ComicScroller::getShared());
    // The scroller is shared, so taps made in another mode are not passed on as a choice of panel.
    grid.changed.connect(this, [this](const PanelTap& tap) {
        if (tap.mode == Globals::MODE_COMIC)
            changed.dispatch({Dispatcher::SELECT_PANEL, tap.value, tap.newPanelWidth, tap.targetType});
    });
    addHeader();
    _settings = addCornerButton("settings");
    _settings->triggered.connect(this, [] { ComicSettings::getInstance().show(); });
    _help = addCornerButton("help");
    _help->triggered.connect(this, [] { Help::getInstance().show(); });
    _trash = addNew<TrashArea>();
    setHeaderState(HeaderState::Title);

    // The scroller gets this screen as its host, so the header and the trash area that the host's
    // methods use are made before it loads.
    grid.load(*this);
    place();
    setVisible(true);
    AppState::getInstance().save();
    shell().hideSpinner();
}

// Saved comic data goes before a panel left pending in the shell; if both exist, the pending one
// stays where it is. Returns true when a panel was asked for, and the caller must then build
// nothing.
bool ScreenComic::reopenPanel()
{
    const AppState& resumed = AppState::getInstance();
    ShellState& state = shell().state();
    ScreenAction action{Dispatcher::SELECT_PANEL};
    if (resumed.getType() == AppState::TYPE_COMIC && resumed.hasData()) {
        action.key = resumed.getData()["key"].toString();
    } else if (state.pendingPanel) {
        // Taking the key also empties it, so that the next comic screen does not ask for the same
        // panel again.
        action.key = *std::exchange(state.pendingPanel, std::nullopt);
        action.targetType = state.pendingPanelTargetType;
    } else {
        return false;
    }
    changed.dispatch(action);
    return true;
}

void ScreenComic::addHeader()
{
    // Log Out ends the work as Done does, and so keeps Done's icon.
    _done = std::make_shared<Button>("korvel-button-icon-green", L::text(isLoggedInHere() ? "log-out" : "done"),
                                     UI::getIcon("icon-save"));
    _done->setName("done");
    _done->triggered.connect(this, [this] { finish(false); });
    _header = addNew<Header>("", "korvel-header-comic");
    _header->setRightItem(_done);
    _header->touched.connect(this, [this](const TouchEvent& event) { onHeaderTouch(event); });
}

void ScreenComic::onHeaderTouch(const TouchEvent& event)
{
    // The band ends short of Done: with Done at x = 500 it reaches to 494, so a tap at 497 opens
    // no title popup.
    const QRectF band(0, 0, _done->x() - DONE_CLEARANCE, _header->height());
    for (const Touch& touch : event.touches) {
        if (touch.target() == _header.get() && touch.phase == TouchPhase::Ended && !touch.cancelled &&
            band.contains(touch.location(*_header)))
            onEditTitle();
    }
}

std::shared_ptr<Button> ScreenComic::addCornerButton(const QString& name)
{
    auto button = addNew<Button>("korvel-button-white-b", "", UI::getIcon("icon-" + name));
    button->setName(name);
    return button;
}

// Works from the current stage size, so it can run again after each resize. The scroller is
// positioned before its height is set, since that height is what remains below its top edge.
void ScreenComic::place()
{
    const double width = shell().getStageWidth();
    const double height = shell().getStageHeight();
    const double padding = UI::pixels(KorvelTheme::getPadding());
    _header->setWidth(width);

    ComicScroller& grid = ComicScroller::getInstance();
    // Centres the rows: on a stage 1000 wide, rows that scale to 700 start at x = 150.
    grid.setPosition(std::round((width - grid.getRowScale() * ComicLimits::MAX_WIDTH) / 2),
                     _header->height() + padding);
    // With a button of 50, a padding of 10 and a scale of 2, the corner is 120, which puts the
    // settings button at (680, 480) on a stage of 800 by 600.
    const double corner = (KorvelTheme::getButtonSize() + KorvelTheme::getPadding()) * UI::scale();
    // The corner buttons stand over the grid, which must not keep its last row under them.
    grid.setHeight(height - grid.y(), corner);

    _settings->setPosition(std::round(width - corner), std::round(height - corner));
    _help->setPosition(padding, _settings->y());
    _trash->setPosition(width / 2, padding);
    _trash->setSize(width / 3, UI::pixels(KorvelTheme::getButtonSize() + HEADER_MARGIN - KorvelTheme::getPadding()));
}

void ScreenComic::finish(bool reloadComic)
{
    // A second tap on the editor's last button would otherwise land on Done.
    if (Clock::now() - _builtAt < Globals::DOUBLE_CLICK_PREVENT_TIME)
        return;
    // Starting over leaves the whole session, so `reloadComic` has no effect on this path.
    if (isLoggedInHere())
        shell().startOver();
    else
        changed.dispatch({.action = Dispatcher::CONTINUE, .reload = reloadComic});
}

// Runs from both onUnload() and the destructor; whichever comes second finds `current` cleared and
// returns.
void ScreenComic::retire()
{
    if (current != this)
        return;
    current = nullptr;
    ComicSettings::getInstance().hide();
    Help::getInstance().hide();
    // The editor's menu may have taken the scroller over already.
    ComicScroller& grid = ComicScroller::getInstance();
    grid.changed.disconnect(this);
    // Deactivates the scroller only while it is still this screen's child, or it would stop under
    // its new parent.
    if (grid.parent() == this)
        grid.deactivate();
}

} // namespace korvel
