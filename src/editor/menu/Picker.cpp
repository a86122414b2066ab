/*
 * Shows the items of a mode as a list of thumbnails and reports the one chosen. load() completes
 * the room with the measures of the tiles, gathers the items, fits a grid to them, and rebuilds
 * the list only if something it depends on has changed. Taps, selection by value and random
 * selection all end in onPicked(), which notes the choice in the memory shared by all pickers
 * before it sends it out.
 */
#include "editor/menu/Picker.h"

#include "core/Shell.h"
#include "editor/menu/PickerLook.h"
#include "editor/template/Setting.h"
#include "graphics/Palette.h"
#include "lang/L.h"
#include "runtime/device/Clock.h"
#include "runtime/device/Random.h"
#include "ui/KorvelTheme.h"
#include "ui/UI.h"

namespace korvel {
namespace {

using namespace Globals;

constexpr int MAX_LINES = 3;
constexpr int MAX_COLOR_LINES = 4;
constexpr int MAX_PROP_LINES = 6;
// In the theme's units, like the theme's own gap; gapOf() turns either into pixels.
constexpr double COLOR_GAP = 2;
constexpr double FADE_SECONDS = 0.3;
constexpr double NOTICE_INSET = 10;

// Shared by all pickers. It stays at 3 until init() raises it to 6.
int propLines = MAX_LINES;

bool listsColors(int mode)
{
    return mode == MODE_COLORS || mode == MODE_PARTS_COLORS;
}

double gapOf(int mode)
{
    return UI::pixels(listsColors(mode) ? COLOR_GAP : KorvelTheme::getGap());
}

/// Only the props have a ground of their own, which shows round them.
QMarginsF paddingOf(int mode)
{
    // Multiplying by 0 gives every other mode no padding at all.
    return QMarginsF(1, 1, 1, 1) * (mode == MODE_PROP ? gapOf(mode) : 0);
}

QSizeF tileOf(int mode)
{
    // The padding counts twice, once for each side of the picture. Colours have none, so their
    // tiles are as large as their pictures.
    const QSizeF picture = PickerLook::of(mode).pictureSize;
    const double padding = listsColors(mode) ? 0 : 2 * UI::pixels(KorvelTheme::getPadding());
    return {UI::pixels(picture.width()) + padding, UI::pixels(picture.height()) + padding};
}

PickerRoom::Kind kindOf(int mode, const ModeParams& params)
{
    using enum PickerRoom::Kind;
    // Base colour 0 stands for the shortlist; any other lists the shades of that colour.
    if (listsColors(mode))
        return params.baseID == 0 ? Shortlist : Colors;
    return mode == MODE_PROP ? Props : Items;
}

void completeRoom(PickerRoom& room, int mode, const ModeParams& params)
{
    // Overwrites whatever the caller put into these fields. The kind has to be set before the size
    // of the shortlist, which depends on it.
    room.tile = tileOf(mode);
    room.gap = gapOf(mode);
    room.themeGap = UI::pixels(KorvelTheme::getGap());
    room.kind = kindOf(mode, params);
    room.maxLines = listsColors(mode) ? MAX_COLOR_LINES : mode == MODE_PROP ? propLines : MAX_LINES;
    // A small screen has no room for the more tiles.
    room.numShortlist =
        room.kind == PickerRoom::Kind::Shortlist && !shell().isSmallScreen() ? Palette::getNumShortlist() : 0;
}

} // namespace

void Picker::init()
{
    propLines = MAX_PROP_LINES;
}

RecentChoices& Picker::recent()
{
    // Created on first use and never reset by clear(), so it outlives each single picker.
    static RecentChoices choices;
    return choices;
}

Picker::Picker() : _notice(std::make_shared<Label>(QString(), "korvel-bkgd-black"))
{
    _notice->setName("no-results");
    _notice->setPosition(NOTICE_INSET, NOTICE_INSET);
}

void Picker::load(int mode, const ModeParams& params, PickerRoom room, bool forceUpdate)
{
    completeRoom(room, mode, params);
    PickerItems items = PickerItems::gather(mode, params, room.isLandscape);
    const PickerGrid grid = PickerGrid::fit(room, static_cast<int>(items.values.size()));
    // What the shortlist holds depends on the number of lines, which is known only once a grid has
    // been fitted. So the items are gathered twice, and the first round only serves to count them.
    if (room.numShortlist > 0)
        items = PickerItems::gather(mode, params, room.isLandscape, grid.lines());
    // A mode whose items name no pool leaves the last one standing.
    recent().pool = items.pool.value_or(recent().pool);

    _params = params;
    // Only the plain list of preset backgrounds stands for settings; inside a setting or a search,
    // tiles are backgrounds themselves.
    const bool listsSettings =
        mode == MODE_BKGD && items.pool == POOL_PRESET && params.setting.isEmpty() && !hasKeywords();
    const Content content{mode, items.subject, grid, room, listsSettings};
    // Must be compared before the members are overwritten below. The values are compared apart, as
    // Content leaves them out.
    const bool isNew = forceUpdate || content != _content || items.values != _items.values;
    _content = content;
    _items = std::move(items);
    if (isNew)
        buildList();
    updateNotice();
    if (!_list)
        return;

    // Done even when the list was kept, because the panel's current item may have changed
    // meanwhile.
    _list->setSelectedIndex(_items.indexOf(_items.current));
    // A remembered position goes before the marked item, which is scrolled to only in the list of
    // packs.
    if (const auto index = recent().scrollIndex(mode, params))
        _list->scrollToIndex(*index);
    else if (mode == MODE_PROP_PACK)
        autoScroll();
}

void Picker::clear()
{
    dropList();
    removeChild(*_notice);
    _params = {};
    // Resets the mode to -1, so the next load differs from this content and builds a list.
    _content = {};
    _items = {};
}

void Picker::buildList()
{
    dropList();
    // Without items there is no list at all, so the other methods check for null.
    if (isEmpty())
        return;
    const int mode = _content.mode;
    const PickerLook& look = PickerLook::of(mode);
    const TileLayout layout{.vertical = _content.grid.isVertical,
                            .tileSize = _content.grid.tile,
                            .gap = gapOf(mode),
                            .lines = _content.grid.lines(),
                            .iconScale = UI::scale(),
                            .fadeSeconds = look.fadesIn ? FADE_SECONDS : 0,
                            .placeholder = UI::getTexture("icon-placeholder")};
    _list = addNew<TileList>(layout, look.listStyle, _content.listsSettings ? "korvel-propset-blue" : look.tileStyle);
    const QMarginsF padding = paddingOf(mode);
    _list->setPadding(padding);
    // The colours keep the theme's gap beyond their last line. A list that runs to the stage's edge ends there, with
    // its padding inside.
    const PickerRoom& room = _content.room;
    // What is left of the stage to the right of the picker's place and below it, and so the upper
    // limit for both measures.
    const QSizeF onStage = room.stage - QSizeF(room.position.x(), room.position.y());
    const double extra = listsColors(mode) ? room.themeGap : 0;
    const QSizeF size = _content.grid.size;
    const double height = std::min(size.height() + extra + padding.top() + padding.bottom(), onStage.height());
    _list->setHeight(height);
    _list->setMaxHeight(height);
    if (size.width() > 0) {
        // Colours beside the panel take no width but where they scroll, and then show whole lines only.
        const double extraWidth = room.isLandscape ? 0 : extra;
        const double width = std::min(size.width() + extraWidth + padding.left() + padding.right(), onStage.width());
        // However little room is left, one tile and its gap still fit across.
        _list->setMaxWidth(std::max(width, _content.grid.tile.width() + gapOf(mode)));
    }
    // The callback holds its own copy of the items, so it does not depend on _items, which load()
    // and clear() replace.
    _list->setItems(static_cast<int>(_items.values.size()),
                    [items = _items](int index) { return items.picture(items.values[index]); });
    _list->changed.connect(this, [this](int index) { onPicked(index); });
}

void Picker::dropList()
{
    // The member is null before the old list is taken down, so nothing called meanwhile can reach
    // that list through it.
    if (const auto old = std::exchange(_list, nullptr)) {
        old->changed.disconnect(this);
        removeChild(*old);
    }
}

void Picker::updateNotice()
{
    // An empty list is explained only after a search; otherwise it stays blank.
    if (!isEmpty() || !hasKeywords()) {
        removeChild(*_notice);
        return;
    }
    const PickerRoom& room = _content.room;
    // A maximum width of 0 means no limit, and the notice then gets the rest of the stage. The
    // inset is taken off on both sides.
    const double width = room.maxSize.width() > 0 ? room.maxSize.width() : room.stage.width() - room.position.x();
    _notice->setMaxWidth(width - 2 * NOTICE_INSET);
    _notice->setText(L::text("no-results-2", _params.keywords));
    addChild(_notice);
}

void Picker::autoScroll()
{
    if (!_list || _list->selectedIndex() == TileList::NONE)
        return;
    // Counts a tile that is only partly in sight as out of sight.
    if (!QRectF({0, 0}, _list->size()).contains(_list->tileRect(_list->selectedIndex())))
        _list->scrollToIndex(_list->selectedIndex());
}

void Picker::selectItemByValue(const Value& value)
{
    if (!_list)
        return;
    const int index = _items.indexOf(value);
    _list->setSelectedIndex(index);
    autoScroll();
    // An unknown value removes the mark but reports nothing.
    if (index != TileList::NONE)
        onPicked(index);
}

void Picker::selectRandom()
{
    if (!_list)
        return;
    // The list exists only with items in it, so there is at least one to draw from.
    _list->setSelectedIndex(Random::below(_list->count()));
    onPicked(_list->selectedIndex());
}

void Picker::onPicked(int index)
{
    Pick pick{_content.mode, recent().pool, _items.values[index], index, static_cast<int>(_items.values.size())};
    recent().notePick(pick.mode, index, Clock::now());
    if (_content.listsSettings)
        pick.setting = Setting::extract(pick.value.toInt());
    // Remembers which tile led into the setting.
    if (!pick.setting.isEmpty())
        recent().propIndex = index;
    // Some modes do not keep the chosen tile marked after the pick.
    if (PickerLook::of(pick.mode).clearsMark)
        _list->setSelectedIndex(TileList::NONE);
    // Comes last, since a receiver may change the mode and load this picker anew. The pick is a
    // local copy and survives that.
    changed.dispatch(pick);
}

} // namespace korvel
