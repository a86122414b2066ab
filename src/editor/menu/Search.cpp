/*
 * Asks for keywords in a popup and reopens the menu's mode with them. Most catalogues are searched
 * by the mode change itself, but a community search has to finish first, and its callback then
 * changes the mode.
 */
#include "editor/menu/Search.h"

#include "assets/props/PropSet.h"
#include "editor/menu/Menu.h"
#include "editor/menu/Picker.h"
#include "lang/L.h"
#include "ui/Popup.h"

namespace korvel::Search {
namespace {

using namespace Globals;

constexpr int MAX_LENGTH = 32;

/// The kind of set, in the two modes that list those of the community.
std::optional<int> communityKind(int mode)
{
    if (mode != MODE_COMM && mode != MODE_COMM_BKGD)
        return std::nullopt;
    return mode == MODE_COMM ? PropSet::OBJECT : PropSet::BACKGROUND;
}

// An empty name means that the mode has no title of its own, and `ask` then leaves the popup's
// title empty.
QString catalogueName(int mode)
{
    switch (mode) {
    case MODE_PROP_PACK:
    case MODE_PROP: return L::text("all-props", "Korvel");
    case MODE_BKGD: return L::text("preset-b-sets");
    case MODE_PROPSET: return L::text("my-sets");
    case MODE_PROPSET_BKGD: return L::text("my-b-sets");
    default: return communityKind(mode) ? PropSet::communityTitle() : QString();
    }
}

void list(Menu& menu, const QString& keywords)
{
    const int mode = menu.getMode();
    // Marked as explicit because `RecentChoices` stores keywords only from such requests.
    const ModeParams params{.keywords = keywords, .isExplicit = true, .pool = Picker::recent().pool};
    const auto kind = communityKind(mode);
    if (!kind) {
        // The list of packs takes no keywords, so a search from there moves on to the props.
        menu.setMode(mode == MODE_PROP_PACK ? MODE_PROP : mode, params, true);
        return;
    }
    // The callback runs after this function has returned, so it copies the mode and the
    // parameters, and `whileAlive` ties it to the open panel.
    PropSet::searchCommunity(
        keywords, *kind, whileAlive(&menu.openPanel(), [&menu, mode, params] { menu.setMode(mode, params, true); }));
}

} // namespace

void ask(Menu& menu)
{
    const QString name = catalogueName(menu.getMode());
    const PopupOptions options{.type = PopupType::Input,
                               .title = name.isEmpty() ? QString() : L::text("search-thing", name),
                               .maxLength = MAX_LENGTH,
                               .okayText = L::text("search"),
                               .okayIcon = "icon-search"};
    Popup::ask(&menu.openPanel(), options, [&menu](const PopupAnswer& answer) {
        // A missing answer and an empty one are treated alike: the menu stays as it is.
        if (const QString keywords = answer.text().value_or(QString()); !keywords.isEmpty())
            list(menu, keywords);
    });
}

bool isNeeded(int mode)
{
    const auto kind = communityKind(mode);
    return kind && !PropSet::has(POOL_COMMUNITY, *kind);
}

} // namespace korvel::Search
