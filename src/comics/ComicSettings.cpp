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
    for (const auto& [label, value, isSelected] : options) {
        if (value != BEGINNER_MODE)
            User::getInstance().saveOpt(value, isSelected ? QStringList{QString::number(value)} : QStringList{});
        else if (!isSelected)
            offerAdvancedMode();
    }
}

void ComicSettings::offerAdvancedMode()
{
    Popup::ask(this, {.type = PopupType::Confirm, .text = L::text("goto-advanced")}, [](const PopupAnswer& answer) {
        if (answer.isYes())
            Comic::getInstance().gotoAdvanced();
    });
}

} // namespace korvel
