#pragma once

#include "editor/menu/PickerGrid.h"
#include "editor/menu/PickerItems.h"
#include "editor/menu/RecentChoices.h"
#include "runtime/controls/Label.h"

namespace korvel {

/// The item that the user has chosen.
struct Pick {
    /// That of the picker, which for the list of packs is not the menu's.
    int mode = 0;
    /// The pool that a list of sets or characters showed last.
    int pool = 0;
    Value value;
    /// Its place in the list, and the length of the list.
    int index = 0;
    int num = 0;
    /// Among the backgrounds, an item may stand for all those of one setting. This is its number.
    QString setting = {};
};

/// A list of thumbnails to choose from.
class Picker final : public Container {
public:
    /// Widens the prop picker to its full number of lines. Called once, at start-up.
    static void init();
    /// Shared by all pickers, for as long as the app runs.
    static RecentChoices& recent();
    /// The words of the last character search, while they are remembered.
    static QString recentCharKeywords() { return recent().charKeywords; }

    Picker();

    Signal<Pick> changed;

    /// Lists the items of a mode, and marks the one that the panel has now. `room` gives the stage, the picker's place
    /// and its limits; the picker fills in its tiles. While items and room stay the same, the list stays as it is,
    /// with its thumbnails and its scroll position, unless `forceUpdate` asks for it to be built anew.
    void load(int mode, const ModeParams& params, PickerRoom room, bool forceUpdate = false);

    int getMode() const { return _content.mode; }
    bool hasKeywords() const { return !_params.keywords.isEmpty(); }
    bool hasPhotoSet() const { return _params.photoSet > 0; }
    bool isEmpty() const { return _items.values.empty(); }
    /// There are more items than tiles in sight.
    bool isPaging() const { return _content.grid.isPaging; }
    const PickerItems& items() const { return _items; }
    /// Null while there are no items.
    const std::shared_ptr<TileList>& list() const { return _list; }

    /// Lets go of the list and what it was built from, so that the next load starts as that of a new picker would.
    void clear();

    /// Scrolls to the marked item, if that is out of sight.
    void autoScroll();
    /// Both mark an item and report it, as a tap does.
    void selectItemByValue(const Value& value);
    void selectRandom();

private:
    /// All that the list is built from, but for the values.
    struct Content {
        int mode = -1;
        QString subject = {};
        PickerGrid grid = {};
        PickerRoom room = {};
        bool listsSettings = false;

        bool operator==(const Content&) const = default;
    };

    void buildList();
    void dropList();
    void updateNotice();
    void onPicked(int index);

    ModeParams _params;
    Content _content;
    PickerItems _items;
    std::shared_ptr<TileList> _list;
    std::shared_ptr<Label> _notice;
};

} // namespace korvel
