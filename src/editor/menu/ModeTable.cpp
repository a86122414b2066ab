/*
 * Works out which buttons the menu shows in a mode, at which of its edges, and which control goes
 * with them. A table maps modes to a control and to either a fixed list of buttons or a function
 * that fills a draft from the parameters and the situation. plan() finds the row, lets it write
 * its own buttons, and then adds what cuts across the modes: undo and redo, and the column for the
 * selected asset. Each step appends to the lists of the one before or prunes them, so their order
 * decides the order of the buttons.
 */
#include "editor/menu/ModeTable.h"

#include "core/Globals.h"
#include "editor/selection/Selection.h"
#include "editor/template/Template.h"

namespace korvel::ModeTable {
namespace {

using namespace Globals;

// Caps the fill buttons in colorModes(): with 7 fills only the first 5 get one, and none is marked
// while the sixth or seventh is being coloured.
constexpr int MAX_FILLS = 5;

/// A button that is offered only on a condition.
struct Offer {
    QString name;
    // True by default, so that an entry such as {"save"} stands without a condition.
    bool isOffered = true;
};

// Keeps the order in which the offers are written, which is thus the order of the buttons on the
// menu.
QStringList offered(std::initializer_list<Offer> offers)
{
    QStringList names;
    for (const Offer& offer : offers) {
        if (offer.isOffered)
            names << offer.name;
    }
    return names;
}

/// One of a group of buttons, in its marked form while its choice is the one on show.
QString tab(const QString& name, bool isShowing)
{
    // Showing turns "photos" into "photos-sel". The name itself changes, so an entry in `enabled`
    // has to use the same form as the button.
    return isShowing ? name + "-sel" : name;
}

/// A plan in the making, with all that it depends on.
struct Draft : MenuPlan {
    // The base part holds the result. The references point at the arguments of plan(), so a draft
    // must not outlive that call.
    int mode;
    const ModeParams& params;
    const MenuSituation& now;
    const SelectedAsset& selected;

    // Writes an entry in both cases, so passing false enables the button outright. The button need
    // not be on show, and a later call for the same name wins.
    void disable(const QString& name, bool isDisabled) { enabled[name] = !isDisabled; }
};

QStringList optionalPanelButtons(const MenuSituation& now)
{
    // In a template only the last two offers can apply, since the others all need isFree.
    const bool isFree = !now.isTemplate;
    const bool canGroup = isFree && !now.isPhotoEssay && now.hasSeveralSceneAssets;
    // The close button goes by one of two names, depending on the task, and is offered under
    // neither unless the menu can be closed.
    return offered({{"duplicate-white", isFree && !now.isPhotoEssay && now.isLoggedIn},
                    {"copy-main", isFree && now.isSmallScreen && !now.isEmpty},
                    {"paste-main", isFree && now.canPaste},
                    {"group-bkgd", canGroup},
                    {"group", canGroup},
                    {"clear", isFree && !now.isEmpty},
                    {now.isCharCreate ? "close-gray" : "close-white", now.canClose},
                    {"delete", now.isCharCreate || now.canDelete}});
}

QStringList addButtons(const MenuSituation& now)
{
    // Tested before the character task, so a template gets its two buttons even if both flags are
    // set.
    if (now.isTemplate)
        return {"add-char", "add-bkgd"};
    if (now.isCharCreate)
        return {};
    // A photo essay keeps only the text button, and the photo button where photos are offered.
    const bool isComic = !now.isPhotoEssay;
    return offered({{"add-char", isComic},
                    {"add-text"},
                    {"add-prop", isComic},
                    {"add-bkgd", isComic},
                    {"add-photo", now.offersPhotos}});
}

void mainMode(Draft& draft)
{
    const MenuSituation& now = draft.now;
    const bool hasScene = !now.isTemplate && !now.isPhotoEssay;
    // Panning and zooming need something in the scene to look at, and zooming also needs more than
    // a small screen.
    const bool hasCamera = hasScene && now.hasSceneAsset && !now.isCharCreate;
    draft.n = offered({{"save"},
                       {"pan", hasCamera},
                       {"zoom", hasCamera && !now.isSmallScreen},
                       {"color-white", hasScene},
                       {"unlock", hasScene && now.hasLocks}});
    // A single optional button is shown as itself, because "more-main" would take the same room.
    // From two on they fold into "more-main" until showMore is set.
    const QStringList optional = optionalPanelButtons(now);
    draft.n << (now.showMore || optional.size() < 2 ? optional : QStringList{"more-main"});

    draft.s = offered({{"panel-title", now.hasPanelTitles}, {"panel-desc", now.hasPanelDescriptions}});
    // In landscape the description comes before the title.
    if (now.isLandscape)
        std::ranges::reverse(draft.s);
    draft.nw << addButtons(now);
    // Only a template limits the characters. Elsewhere this marks the button as enabled, even
    // where it is not offered.
    draft.disable("add-char", now.isTemplate && now.numChars >= Template::MAX_NUM_CHARS);
}

QStringList optionalAssetButtons(const MenuSituation& now)
{
    const SelectedAsset& asset = now.selected;
    const bool isBubble = asset.isBubble();
    // Shared by both returns below: it is the one optional button that a template keeps, and
    // bubbles and characters never have it.
    const Offer flip{"flip-v", !isBubble && !asset.isCharacter()};
    if (now.isTemplate)
        return offered({flip});
    // Silhouette and blur apply only to what is neither a bubble nor a photo.
    const bool isDrawn = !isBubble && !asset.isPhoto();
    // The silhouette button names the change that a press would bring, so just one of its two
    // forms can appear. Colour is offered here for silhouettes and glowing assets, whatever their
    // kind.
    return offered({{"alignment", isBubble},
                    {"padding", isBubble},
                    flip,
                    {"duplicate-blue", !now.isPhotoEssay},
                    {asset.isSilhouette ? "unsilhouette" : "silhouette", isDrawn},
                    {"color-blue", asset.isSilhouette || asset.glows},
                    {"opacity", asset.isAlphable},
                    {"blur", isDrawn},
                    {"glow", asset.isCharacter()},
                    {"lock", !now.isPhotoEssay},
                    {"name", asset.isOwnSet},
                    {"copy"},
                    {"paste", isBubble && now.canPasteBubble},
                    {"sound", isBubble && now.canRecord}});
}

void moveMode(Draft& draft)
{
    const SelectedAsset& asset = draft.selected;
    // While a character is being created nothing but deleting is offered, and returning here
    // leaves the north side empty and writes no entries in `enabled`.
    if (draft.now.isCharCreate) {
        draft.s << "delete";
        return;
    }
    const bool isFree = !draft.now.isTemplate;
    const bool isFreeBubble = isFree && asset.isBubble();
    // In a template a character is a role that can be posed, swapped and deleted, but not
    // restacked.
    const bool isCast = !isFree && asset.isCharacter();
    draft.n = offered({{"to-back", isFree},
                       {"to-front", isFree},
                       {"bubble", isFreeBubble},
                       {"spike", isFreeBubble},
                       {"font", isFreeBubble && !asset.needsUnicode},
                       {"ungroup", isFree && asset.kind == SelectedAsset::Kind::PropSet},
                       {"flip-h", !asset.isBubble()},
                       {"expr-body", isCast},
                       {"expr-head", isCast},
                       {"swap", isCast}});
    const QStringList optional = optionalAssetButtons(draft.now);
    // Unlike in the main mode, even a single optional button is folded away here. Only an empty
    // list goes without "more-blue".
    draft.n << (draft.now.showMore || optional.isEmpty() ? optional : QStringList{"more-blue"});
    draft.s = offered({{"delete", isFree || isCast}});
    // These entries are written whether or not the buttons are on show. "ungroup" appears for
    // every prop set but works only for an editable one.
    draft.disable("to-back", asset.isAtBack);
    draft.disable("to-front", asset.isAtFront);
    draft.disable("ungroup", !asset.isEditableSet);
}

void propModes(Draft& draft)
{
    draft.disable("search", false);
    const bool isFree = !draft.now.isTemplate;
    // A pack and the list of packs share one tab, so opening a pack keeps it marked. In a template
    // only the search is left.
    draft.n = offered({{"search"},
                       {tab("presets-prop", draft.mode == MODE_PROP_PACK || draft.mode == MODE_PROP), isFree},
                       {tab("groups", draft.mode == MODE_PROPSET), isFree && draft.now.hasOwnObjectSets},
                       {tab("comm", draft.mode == MODE_COMM), isFree && draft.now.offersCommunity}});
}

void backgroundModes(Draft& draft)
{
    draft.disable("search", false);
    // Inside a setting the tabs give way to a single way back to the list of all.
    if (draft.mode == MODE_BKGD && !draft.params.setting.isEmpty()) {
        draft.n = {"search", "back-blue"};
        return;
    }
    const bool isFree = !draft.now.isTemplate;
    draft.n = offered({{"search"},
                       {tab("presets-bkgd", draft.mode == MODE_BKGD)},
                       {tab("groups-bkgd", draft.mode == MODE_PROPSET_BKGD), isFree && draft.now.hasOwnBackgrounds},
                       {tab("comm-bkgd", draft.mode == MODE_COMM_BKGD), isFree && draft.now.offersCommunity}});
}

void characterListModes(Draft& draft)
{
    // Empty when the caller names no pool, which the two uses below treat differently.
    const std::optional<int>& pool = draft.params.pool;
    const bool isSearch = !draft.params.keywords.isEmpty();
    if (draft.mode == MODE_SWAP_CHAR) {
        draft.n = {"back-orange", "search-orange"};
    } else {
        // Searching swaps "toggle" for a way back. An empty pool is unequal to POOL_NEW, so "new"
        // is also offered when no pool was named.
        draft.n = offered({{"back-blue", isSearch},
                           {"search"},
                           {"new", !isSearch && pool != POOL_NEW && !draft.now.presetCharsOnly},
                           {"toggle", !isSearch}});
    }
    // No pool counts as all of them, which leaves the search enabled. Only the preset and the new
    // pool turn it off.
    const int listed = pool.value_or(POOL_ALL);
    const bool searchesNothing = listed == POOL_PRESET || listed == POOL_NEW;
    draft.disable(draft.mode == MODE_SWAP_CHAR ? "search-orange" : "search", searchesNothing);
}

// Shared by the looks and the colours of a character, so that both offer to revert under the same
// condition.
bool offersRevert(const MenuSituation& now)
{
    return !now.isCharCreate && !now.isSmallScreen && now.selected.canRevert;
}

void looksModes(Draft& draft)
{
    // Serves the pickers for head and body as well as the height and width modes, which have no
    // control of their own in the table.
    const MenuSituation& now = draft.now;
    draft.n = offered({{"looks-head"},
                       {"looks-body"},
                       {"char-h"},
                       {"char-w"},
                       {"name-orange", !now.isSmallScreen},
                       {"swap-orange", !now.isCharCreate && !now.isSmallScreen},
                       {"duplicate-orange", !now.isCharCreate},
                       {"revert-orange", offersRevert(now)}});
}

void characterColorsMode(Draft& draft)
{
    // Leaves the north side empty while a character is being created, as both offers are then
    // ruled out.
    draft.n = offered({{"duplicate-purple", !draft.now.isCharCreate}, {"revert-purple", offersRevert(draft.now)}});
}

void expressionMode(Draft& draft)
{
    draft.n = offered({{"expr-head"},
                       {"expr-body"},
                       {"articulate", !draft.now.presetPosesOnly},
                       {"eyes"},
                       {"turn", draft.selected.isHuman}});
}

void poseModes(Draft& draft)
{
    // Flipping belongs to the body, and the eyes to the head, there only in a template.
    draft.n = offered({{"back-green"},
                       {"flip-h-green", draft.mode == MODE_EXPR_BODY},
                       {"eyes", draft.mode == MODE_EXPR_HEAD && draft.now.isTemplate},
                       {"random"}});
}

void partLooksModes(Draft& draft)
{
    // Each stretch button depends on its own flag, so a part may show several of them or none.
    const SelectedAsset& asset = draft.selected;
    draft.n = offered({{"back-orange"},
                       {"random-orange", !asset.isHeadOrNeck()},
                       {"scale-x", asset.stretchesX},
                       {"scale-y", asset.stretchesY},
                       {"scale-xy", asset.stretchesXY}});
}

void colorModes(Draft& draft)
{
    const SelectedAsset& asset = draft.selected;
    const ModeParams& params = draft.params;
    const bool showsShades = params.baseID != 0;
    // There is something to go back to when shades of one colour are listed, or when the asset is
    // a bubble, a character or a silhouette.
    const bool leadsBack = showsShades || asset.isBubble() || asset.isCharacter() || asset.isSilhouette;
    draft.n = offered(
        {{"back-purple", leadsBack}, {"random-purple", leadsBack || !asset.exists()}, {"gradient", !asset.exists()}});
    // Choosing a fill makes sense only from two fills on, and not while the shades of one colour
    // are listed.
    if (showsShades || params.showSingle || params.numColors < 2)
        return;
    // The marker goes before the number, and the number starts at 1: with numColors 3 and num 1
    // this gives "color-1", "color-sel-2" and "color-3".
    for (int fill = 0; fill < std::min(params.numColors, MAX_FILLS); ++fill)
        draft.n << QString("%1-%2").arg(tab("color", fill == params.num)).arg(fill + 1);
}

void photoModes(Draft& draft)
{
    const MenuSituation& now = draft.now;
    // Photo set 0 means the user's own photos. An opened set, or the list of sets, marks
    // "photoset" instead and turns the search off.
    const bool showsOwn = draft.mode == MODE_PHOTO && draft.params.photoSet == 0;
    draft.n = offered({{"search", now.hasOwnPhotos},
                       {"camera", now.canUpload},
                       {"camera-roll", now.canUpload},
                       {tab("photos", showsOwn), now.hasOwnPhotos},
                       {tab("photoset", !showsOwn), now.hasPhotoSets}});
    draft.disable("search", !showsOwn);
}

// Ties a group of modes to their control and buttons. A function is used where the buttons depend
// on the situation or on which mode of the group is meant.
struct Row {
    std::vector<int> modes;
    MenuControl control;
    /// The mode's own buttons: always the same, or worked out.
    std::variant<QStringList, void (*)(Draft&)> buttons;
};

using enum MenuControl;

// Each mode stands in one row only, as the lookup stops at the first match. The rows hold vectors
// and string lists that are built at start-up, so static initialisers elsewhere must not call
// control() or plan().
const Row ROWS[] = {
    {{MODE_MAIN}, None, mainMode},
    {{MODE_MOVE}, None, moveMode},
    {{MODE_PROP_PACK, MODE_PROP, MODE_PROPSET, MODE_COMM}, Picker, propModes},
    {{MODE_BKGD, MODE_PROPSET_BKGD, MODE_COMM_BKGD}, Picker, backgroundModes},
    {{MODE_PHOTO, MODE_PHOTOSET}, Picker, photoModes},
    {{MODE_ADD_CHAR, MODE_SWAP_CHAR}, Picker, characterListModes},
    {{MODE_LOOKS_BODY, MODE_LOOKS_HEAD}, Picker, looksModes},
    {{MODE_CHAR_H, MODE_CHAR_W}, None, looksModes},
    {{MODE_PARTS_LOOKS}, Picker, partLooksModes},
    {{MODE_STRETCH_X, MODE_STRETCH_Y, MODE_STRETCH_XY}, Slider, partLooksModes},
    {{MODE_CHAR_EXPR}, Picker, expressionMode},
    {{MODE_EXPR_BODY, MODE_EXPR_HEAD}, Picker, poseModes},
    {{MODE_PARTS_EXPR, MODE_PARTS_MOVE}, Picker, QStringList{"back-green"}},
    {{MODE_EYES}, EyePad, QStringList{"back-green"}},
    {{MODE_TURN}, None, QStringList{"back-green"}},
    {{MODE_BUBBLE, MODE_SPIKE, MODE_ALIGNMENT, MODE_FONT}, Picker, QStringList{"back-blue"}},
    {{MODE_PADDING, MODE_OPACITY, MODE_BLUR, MODE_GLOW}, Slider, QStringList{"back-blue"}},
    {{MODE_CHAR_COLORS}, Picker, characterColorsMode},
    {{MODE_COLORS, MODE_PARTS_COLORS}, Picker, colorModes},
    {{MODE_COLOR_DIALOG}, None, QStringList{"color-fill", "color-text", "color-line"}},
    {{MODE_GRADIENT}, Picker, QStringList{"color-purple"}},
};

const Row& rowOf(int mode)
{
    // A mode without a row gets no control and no buttons of its own. It is static because the
    // function returns a reference.
    static const Row bare{{}, None, QStringList()};
    const auto row = std::ranges::find_if(ROWS, [&](const Row& row) { return std::ranges::count(row.modes, mode); });
    return row == std::end(ROWS) ? bare : *row;
}

void addUndo(Draft& draft)
{
    const MenuSituation& now = draft.now;
    // On a small screen a selected character or bubble leaves no room for undo and redo.
    const bool isCrowded = now.isSmallScreen && (draft.selected.isCharacter() || draft.selected.isBubble());
    // Undo and redo go to the south-east in the main mode of a small screen, and to the south-west
    // otherwise.
    if (now.isCharCreate || isCrowded || Selection::isLooksMode(draft.mode) || Selection::isColorsMode(draft.mode))
        return;
    (draft.mode == MODE_MAIN && now.isSmallScreen ? draft.se : draft.sw) << QStringList{"undo", "redo"};
}

void addCharacterTaskButtons(Draft& draft)
{
    // The mode on show decides between the two forms of each button, so one of each pair is always
    // there.
    draft.nw << (Selection::isLooksMode(draft.mode) ? "looks" : "looks-white");
    draft.nw << (Selection::isColorsMode(draft.mode) ? "colors-purple" : "colors-white");
    draft.ne << "save";
    draft.se << "close-gray";
    // mainMode() may already have put both on the north side. They are taken out so that each
    // stands only where it was added above.
    draft.n.removeAll("save");
    draft.n.removeAll("close-gray");
}

/// The buttons that switch between the ways of editing the selected asset.
QStringList assetColumn(const MenuSituation& now)
{
    const SelectedAsset& asset = now.selected;
    // Comes before the test for silhouettes, so a silhouetted character keeps its column and loses
    // only the colours.
    if (asset.isCharacter())
        return offered({{"move"}, {"expr"}, {"looks", !now.presetCharsOnly}, {"colors-purple", !asset.isSilhouette}});
    if (asset.isBubble())
        return {"move", "edit", "colors-purple"};
    if (asset.exists() && !asset.isSilhouette && !asset.isPhoto())
        return {"move", "colors-purple"};
    // Reached by photos, by silhouettes other than characters and bubbles, and when nothing is
    // selected.
    return {};
}

} // namespace

MenuControl control(int mode)
{
    return rowOf(mode).control;
}

MenuPlan plan(int mode, const ModeParams& params, const MenuSituation& situation)
{
    const Row& row = rowOf(mode);
    // The first initialiser fills the MenuPlan base, with the lists of buttons still empty.
    Draft draft{{.control = row.control}, mode, params, situation, situation.selected};
    // Assigns the list, so it has to come before the row's function, which may append to it. That
    // keeps "home" in front.
    draft.nw = offered({{"home", mode != MODE_MAIN && !situation.isCharCreate}});
    if (const auto* buttons = std::get_if<QStringList>(&row.buttons))
        draft.n = *buttons;
    else
        std::get<void (*)(Draft&)>(row.buttons)(draft);
    addUndo(draft);
    // The character task replaces the asset's column with its own buttons. A template gets
    // neither, unless a character is being created in it.
    if (situation.isCharCreate && situation.selected.isCharacter())
        addCharacterTaskButtons(draft);
    else if (!situation.isTemplate)
        draft.nw << assetColumn(situation);
    // Moves out only the MenuPlan part, leaving the references to the arguments behind.
    return static_cast<MenuPlan&&>(draft);
}

} // namespace korvel::ModeTable
