/*
 * Builds the popup anew each time from the subclass's getOptions() and, on Okay, hands the ticked
 * state back through onValues(). `_options` and `_boxes` run in parallel, so an index means the
 * same choice in both.
 */
#include "comics/Settings.h"

#include "comics/Sheet.h"
#include "lang/L.h"
#include "runtime/controls/PopupLayer.h"
#include "ui/ScreenBase.h"

namespace korvel {

void Settings::show()
{
    // A second show() replaces the open popup instead of stacking another on it.
    hide();
    _popup = Sheet::makePanel(ScreenBase::GAP_VERTICAL, Align::Stretch);
    _options = getOptions();
    for (const Option& option : _options)
        _boxes.emplace_back(_popup->addNew<CheckBox>(option.label))->setSelected(option.isSelected);

    const auto buttons =
        _popup->addNew<LayoutGroup>(Layout::row(ScreenBase::getGap(ScreenBase::GAP_BUTTON_GROUP), Align::Center));
    Sheet::addOkay(*buttons).triggered.connect(this, [this] { onOkay(); });
    buttons->addNew<Button>("korvel-button-gray-text", L::text("cancel"))->triggered.connect(this, [this] { hide(); });
    PopupLayer::add(_popup);
}

void Settings::hide()
{
    _boxes.clear();
    // `_popup` is already null when the layer removes the popup, so a repeated hide() does
    // nothing.
    if (const auto popup = std::exchange(_popup, nullptr))
        PopupLayer::remove(*popup);
}

void Settings::onOkay()
{
    // The boxes have to be read before hide(), which clears them.
    for (size_t index = 0; index < _boxes.size(); ++index)
        _options[index].isSelected = _boxes[index]->isSelected();
    // What the choices lead to (a question, say) opens over the popup, which closes only after it.
    onValues(_options);
    hide();
}

} // namespace korvel
