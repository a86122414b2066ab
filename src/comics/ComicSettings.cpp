/*
 * Builds the option list for the mode the comic is in and, when the values come back, saves the
 * ticked ones, first offering the way out of Beginner Mode if its box was cleared.
 */
#include "comics/ComicSettings.h"

#include "comics/Comic.h"
#include "core/Shell.h"
#include "lang/L.h"
#include "ui/Popup.h"
#include "user/User.h"

namespace korvel {

std::vector<Settings::Option> ComicSettings::getOptions() const
{
    if (shell().isTemplateActive())
        return {{L::text("editor-basic"), BEGINNER_MODE, true}};
    return {{L::text("show-more-options"), User::OPT_MORE, User::getInstance().getOpt(User::OPT_MORE)}};
}

void ComicSettings::onValues(const std::vector<Option>& options)
{
    QStringList ticked;
    for (const auto& [label, value, isSelected] : options)
        if (isSelected)
            ticked << QString::number(value);
    // The mode is tested again, since outside template mode the box is not offered and its absence
    // means nothing.
    if (shell().isTemplateActive() && !ticked.contains(QString::number(BEGINNER_MODE)))
        offerAdvancedMode();
    // Beginner Mode has no box for showing all buttons, so its Okay turns that option off.
    User::getInstance().saveOpt(User::OPT_MORE, ticked);
}

void ComicSettings::offerAdvancedMode()
{
    // Nothing changes until the answer arrives, and anything but yes leaves template mode on.
    Popup::ask(this, {.type = PopupType::Confirm, .text = L::text("goto-advanced")}, [](const PopupAnswer& answer) {
        if (answer.isYes())
            Comic::getInstance().gotoAdvanced();
    });
}

} // namespace korvel
