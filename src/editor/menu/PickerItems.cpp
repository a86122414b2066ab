/*
 * Gathers what a picker lists in a mode: the values, a function that makes the tile for a value,
 * and the value to mark. `gather` packs its arguments and the selection into a `Request` and
 * chooses a helper by mode; modes that its switch does not name depend on the selected asset,
 * tried as a character first and then as a bubble. The picture functions are stored in the result
 * and run after `gather` has returned, so they hold copies of what they need and never the
 * `Request`, which only refers to the caller's parameters.
 */
#include "editor/menu/PickerItems.h"

#include "assets/characters/Char.h"
#include "assets/characters/Pose.h"
#include "assets/dialogs/Dialog.h"
#include "assets/dialogs/Fonts.h"
#include "assets/flash/CharacterRegistry.h"
#include "assets/flash/FlashDialog.h"
#include "assets/props/PhotoSet.h"
#include "assets/props/PropLibrary.h"
#include "assets/props/PropPack.h"
#include "assets/props/PropPhoto.h"
#include "assets/props/PropSet.h"
#include "assets/props/PropSimple.h"
#include "core/Globals.h"
#include "editor/Editor.h"
#include "editor/selection/Selection.h"
#include "graphics/Palette.h"
#include "ui/UI.h"

namespace korvel {
namespace {

using namespace Globals;
using Picture = std::function<TileItem(const Value&)>;

// The selection is not passed in but taken from the singleton, so the helpers see it as it stands
// when `gather` runs.
struct Request {
    int mode;
    const ModeParams& params;
    bool isLandscape;
    int lineLength;
    Selection& selection = Selection::getInstance();

    // Where a helper checks this, the keywords replace the narrower list, such as a pack, a
    // setting or a photo set.
    bool isSearch() const { return !params.keywords.isEmpty(); }
};

// Copies the elements in their order, so the range may be a temporary that a catalogue has just
// returned.
template <typename Range>
std::vector<Value> valuesOf(const Range& range)
{
    return {std::begin(range), std::end(range)};
}

/// Icons that are numbered like the values, or from `offset` higher.
Picture icons(const QString& prefix, int offset = 0)
{
    // With the prefix "icon-gradient-" and an offset of 1, the value 0 shows "icon-gradient-1".
    return
        [=](const Value& value) { return TileItem{UI::getTexture(prefix + QString::number(value.toInt() + offset))}; };
}

Picture downloads(std::function<QString(int)> urlOf)
{
    // The address is worked out when a tile asks for its picture, not while the list is gathered.
    return [=](const Value& value) { return TileItem{.url = urlOf(value.toInt())}; };
}

TileItem propPicture(const Value& id)
{
    return {PropLibrary::getInstance().getTexture(id.toInt())};
}

/// The server may have packs that are newer than the app's icons; those show their first prop.
TileItem packPicture(const Value& id)
{
    if (TexturePtr icon = UI::findTexture("icon-pack-" + id.toString()))
        return {icon};
    // An unknown pack, or one without props, gets an empty tile; `front` must not be called on an
    // empty list.
    const PropPack* pack = PropPack::getPackByID(id.toInt());
    return pack && !pack->props.empty() ? propPicture(pack->props.front()) : TileItem{};
}

PickerItems packs(const Request& request)
{
    PickerItems items{{}, packPicture};
    // The loop runs over positions, but the values are the packs' ids, which is also what
    // `packPicture` and `current` work with.
    for (int index = 0; index < PropPack::getNum(); ++index)
        items.values.emplace_back(PropPack::getPackByIndex(index)->id);
    if (request.params.propPackID)
        items.current = *request.params.propPackID;
    return items;
}

// Keywords are looked up across the packs and win over a pack id. Without keywords, an id that
// matches no pack leaves the list empty. Both results pass through the same filter.
PickerItems props(const Request& request)
{
    std::vector<int> ids;
    if (request.isSearch())
        ids = PropSimple::search(request.params.keywords);
    else if (const PropPack* pack = PropPack::getPackByID(request.params.propPackID.value_or(0)))
        ids = pack->props;
    return {valuesOf(PropSimple::filter(ids)), propPicture};
}

PickerItems sets(const Request& request, int pool, int kind)
{
    // The setting narrows only the plain list; a search ignores it.
    const auto ids = request.isSearch() ? PropSet::search(pool, kind, request.params.keywords)
                                        : PropSet::getList(pool, kind, request.params.setting);
    return {.values = valuesOf(ids), .picture = downloads(PropSet::getURL), .pool = pool};
}

PickerItems photos(const Request& request)
{
    const int set = request.params.photoSet;
    // A search looks through all of the user's photos even while a set is open. Otherwise a
    // positive number names a set, and any other number lists every photo.
    const auto ids = request.isSearch() ? PropPhoto::search(POOL_MINE, request.params.keywords)
                     : set > 0          ? PhotoSet::getPhotos(set)
                                        : PropPhoto::getList(POOL_MINE);
    return {valuesOf(ids), downloads([](int id) { return PropPhoto::getURL(id); })};
}

PickerItems characters(const Request& request)
{
    // The pool that was settled on here goes back in the result, so the caller learns which one a
    // request without a pool led to.
    const int pool = request.params.pool.value_or(defaultCharacterPool());
    const auto page = request.isSearch() ? CharacterRegistry::searchList(pool, request.params.keywords)
                                         : CharacterRegistry::getList(pool);
    return {.values = valuesOf(page.array), .picture = downloads(CharacterRegistry::getURL), .pool = pool};
}

PickerItems poses(int mode, const Char& character)
{
    const int skinType = character.skinType();
    // Any mode but the body's counts as the head's, so this may be called only for the two modes
    // that `ofCharacter` lets through.
    const int kind = mode == MODE_EXPR_BODY ? EXPR_BODY : EXPR_HEAD;
    return {valuesOf(Pose::getList(POOL_PRESET, TARGET_CHARACTER, skinType, kind)),
            downloads([=](int id) { return Pose::getURL(mode, skinType, {}, id); })};
}

/// The looks or the expressions of one part.
PickerItems partVariants(int mode, const Char& character, const QString& part)
{
    const int skinType = character.skinType();
    // The values are plain indexes from 0, which mean nothing without the part and the skin; hence
    // the part as the subject, to which `ofCharacter` adds the skin.
    PickerItems items{{},
                      downloads([=](int index) { return Pose::getURL(mode, skinType, part, index); }),
                      mode == MODE_PARTS_EXPR ? character.getExpression(part) : character.getLook(part),
                      part};
    const int count = character.getNumParts(part, mode);
    for (int index = 0; index < count; ++index)
        items.values.emplace_back(index);
    // Hair is listed from the last index down: a count of 4 gives 3, 2, 1, 0. The values keep
    // their meaning, so a current value of 3 is still found, now at position 0.
    if (part.startsWith("hair"))
        std::ranges::reverse(items.values);
    return items;
}

/// A part that the app has no icon for shows the whole figure.
TileItem partPicture(int skinType, const QString& part)
{
    const QString figure = "icon-part-" + QString::number(skinType);
    // For skin 2 and a part "arm" this tries "icon-part-2-arm" first and then "icon-part-2".
    // `findTexture` is used because its result can be tested for null.
    const TexturePtr icon = UI::findTexture(figure + '-' + part);
    return {icon ? icon : UI::findTexture(figure)};
}

/// No part is marked when the list opens, not even in the moving mode: there the selection marks the part that a
/// finger picks on the figure.
PickerItems parts(const Request& request, const Char& character)
{
    return {valuesOf(request.selection.getPartNames(request.mode)),
            [skinType = character.skinType()](const Value& part) { return partPicture(skinType, part.toString()); }};
}

// Parts are the fallback: with a character selected, any mode that reaches this point and is not
// one of the four named ones lists part names.
PickerItems ofCharacter(const Request& request, const Char& character)
{
    const int mode = request.mode;
    PickerItems items;
    if (mode == MODE_EXPR_BODY || mode == MODE_EXPR_HEAD)
        items = poses(mode, character);
    else if (mode == MODE_PARTS_EXPR || mode == MODE_PARTS_LOOKS)
        items = partVariants(mode, character, request.selection.getSelectedPart());
    else
        items = parts(request, character);
    // The same ids or indexes can occur for several skins, so the skin is added to every list.
    // Where no part was set, the text is just " of skin 2", with its leading space.
    items.subject += QString(" of skin %1").arg(character.skinType());
    return items;
}

// Each list is paired with the bubble's own setting as the current value. Font icons are numbered
// one higher than the fonts, so font 0 shows "icon-font-1-1". A mode without a case gives an empty
// list.
PickerItems ofBubble(int mode, const Dialog& bubble)
{
    switch (mode) {
    case MODE_BUBBLE: return {valuesOf(FlashDialog::getShapes()), icons("icon-bubble-"), bubble.getShapeMode()};
    case MODE_SPIKE: return {valuesOf(FlashDialog::getSpikes()), icons("icon-spike-"), bubble.getSpikeMode()};
    case MODE_ALIGNMENT:
        return {valuesOf(FlashDialog::getAlignments()), icons("icon-alignment-"), bubble.getAlignment()};
    case MODE_FONT: return {valuesOf(Fonts::getList()), icons("icon-font-1-", 1), bubble.getFontFace()};
    default: return {};
    }
}

TexturePtr swatch(int id, bool isLandscape)
{
    // A negative id is no colour but the tile for more, whose icon follows the layout. It is
    // sorted out first, so that the palette is not asked for a texture it has no colour for.
    if (id < 0)
        return UI::getTexture(isLandscape ? "icon-more-h" : "icon-more-v");
    if (id == Palette::TRANSPARENT_ID)
        return UI::getTexture("icon-transparent");
    return id == Palette::BLACK_ID ? UI::getTexture("icon-black") : Palette::getTexture(id);
}

// With nothing selected, the colour in question is the background's. A character has one only
// while a part of it is selected; without a part, or for another type of asset, the empty value is
// returned.
Value currentColor(const Request& request)
{
    const Selection& selection = request.selection;
    if (!selection.getActive())
        return Editor::getInstance().getBkgdColorID();
    if (const auto* prop = selection.getActiveAs<PropSimple>())
        return prop->getColor(request.params.num);
    if (const auto* bubble = selection.getActiveAs<Dialog>())
        return bubble->getColor(selection.getColorType());
    const QString part = selection.getSelectedPart();
    if (const auto* character = selection.getActiveAs<Char>(); character && !part.isEmpty())
        return character->getPartColor(part, selection.getFillNum(selection.getColorNum()));
    return {};
}

PickerItems colors(const Request& request)
{
    const int baseID = request.params.baseID;
    const auto ids =
        Palette::getColors(request.selection.allowTransparent(), baseID == 0, baseID, request.lineLength, 1);
    return {valuesOf(ids),
            [isLandscape = request.isLandscape](const Value& id) { return TileItem{swatch(id.toInt(), isLandscape)}; },
            currentColor(request)};
}

PickerItems gradients()
{
    return {valuesOf(Palette::getGradients()), icons("icon-gradient-", 1), Editor::getInstance().getGradientID()};
}

} // namespace

// The modes in the switch have a list whatever is selected, although colours still read the
// selection to find the current one. Only `MODE_BKGD` and the character modes let the parameters
// choose a pool; the other lists of sets have theirs fixed by the mode.
PickerItems PickerItems::gather(int mode, const ModeParams& params, bool isLandscape, int lineLength)
{
    const Request request{mode, params, isLandscape, lineLength};
    switch (mode) {
    case MODE_PROP_PACK: return packs(request);
    case MODE_PROP: return props(request);
    case MODE_BKGD: return sets(request, params.pool.value_or(POOL_PRESET), PropSet::BACKGROUND);
    case MODE_PROPSET_BKGD: return sets(request, POOL_MINE, PropSet::BACKGROUND);
    case MODE_COMM_BKGD: return sets(request, POOL_COMMUNITY, PropSet::BACKGROUND);
    case MODE_PROPSET: return sets(request, POOL_MINE, PropSet::OBJECT);
    case MODE_COMM: return sets(request, POOL_COMMUNITY, PropSet::OBJECT);
    case MODE_PHOTO: return photos(request);
    case MODE_PHOTOSET: return {valuesOf(PhotoSet::getList()), downloads(PhotoSet::getURL)};
    case MODE_ADD_CHAR:
    case MODE_SWAP_CHAR: return characters(request);
    case MODE_COLORS:
    case MODE_PARTS_COLORS: return colors(request);
    case MODE_GRADIENT: return gradients();
    default: break;
    }
    if (const auto* character = request.selection.getActiveAs<Char>())
        return ofCharacter(request, *character);
    const auto* bubble = request.selection.getActiveAs<Dialog>();
    // With neither a character nor a bubble selected, the result has no values and an empty
    // `picture`, which must not be called.
    return bubble ? ofBubble(mode, *bubble) : PickerItems{};
}

int PickerItems::indexOf(const Value& value) const
{
    // Searches from the front, so the first of equal values counts. In 3, 2, 1, 0 the value 2 is
    // at position 1.
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? TileList::NONE : static_cast<int>(found - values.begin());
}

int defaultCharacterPool()
{
    return CharacterRegistry::has(POOL_MINE) ? POOL_MINE : POOL_NEW;
}

} // namespace korvel
