/*
 * Shows one of two labels at the top of the panel, the height or the name, and the height wins:
 * the name stays hidden while it is visible. Both texts are read from the current selection at the
 * moment of a call, so the show and update methods have to be called again after a change. A tap
 * on the name opens a prompt, whose answer renames the asset and refreshes the label.
 */
#include "editor/surface/PanelLabels.h"

#include "assets/characters/Char.h"
#include "assets/props/PropSet.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/selection/Selection.h"
#include "lang/L.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Label.h"
#include "ui/KorvelTheme.h"
#include "ui/Popup.h"
#include "ui/UI.h"
#include "user/User.h"

#include <cmath>

namespace korvel {
namespace {

constexpr double NAME_ALPHA = 0.3;
constexpr int MAX_NAME_LENGTH = 32;
constexpr int INCHES_PER_FOOT = 12;
constexpr int DEFAULT_HEIGHT_INCHES = 72;

bool canRename(const Selection& selection)
{
    // A prop set can be renamed only if its id belongs to the POOL_MINE pool. For other sets the
    // name is still shown, but it doesn't react to touch.
    const auto* set = selection.getActiveAs<PropSet>();
    return selection.getActiveAs<Char>() || (set && PropSet::getPool(set->id()) == Globals::POOL_MINE);
}

} // namespace

QString PanelLabels::heightText(double factor)
{
    // The sign is dropped, since a mirrored scale would make the factor negative. A factor of 0.75
    // gives 54 inches, which is 4 feet and 6 inches.
    const int inches = toInt32(std::abs(factor) * DEFAULT_HEIGHT_INCHES);
    return QString("%1' %2\"").arg(inches / INCHES_PER_FOOT).arg(inches % INCHES_PER_FOOT);
}

PanelLabels::PanelLabels()
    : _charHeight(addNew<Label>(QString(), QString("korvel-label-text-black"))),
      _assetName(addNew<Button>("korvel-button-transp"))
{
    _charHeight->setTouchable(false);
    _charHeight->setVisible(false);
    _assetName->setName("asset-name");
    _assetName->setVisible(false);
    _assetName->setAlpha(NAME_ALPHA);
    _assetName->setLongPressEnabled(true);
    _assetName->triggered.connect(this, [this] { rename(); });
    // A long press hides the name just until the next showAssetName().
    _assetName->longPressed.connect(this, [this] { _assetName->setVisible(false); });
}

void PanelLabels::placeOver(const QRectF& panel)
{
    _panel = panel;
    place(*_charHeight);
    place(*_assetName);
}

void PanelLabels::place(DisplayObject& label) const
{
    // The label's own width enters here, so it must be placed again whenever its text changes.
    // Rounding keeps the offset from the panel's left edge whole.
    label.setPosition(_panel.left() + std::round((_panel.width() - label.width()) / 2),
                      _panel.top() + UI::pixels(KorvelTheme::getGap()));
}

void PanelLabels::showCharHeight(bool doShow)
{
    _charHeight->setVisible(doShow || shell().isCharCreate());
    if (_charHeight->isVisible())
        updateCharHeight();
    // Has to come after the height's visibility is set, because the name's visibility depends on
    // it.
    showAssetName();
}

void PanelLabels::updateCharHeight()
{
    if (auto* character = Selection::getInstance().getActiveAs<Char>())
        _charHeight->setText(heightText(character->getHeight() * character->scaleY()));
    place(*_charHeight);
}

void PanelLabels::showAssetName()
{
    const Selection& selection = Selection::getInstance();
    const bool isWanted = selection.getActive() && User::getInstance().getPref(User::PREF_SHOW_NAMES) != 0;
    // An empty text stands for "nothing to show", and the next line hides the button for it.
    _assetName->setLabel(isWanted ? selection.getActive()->getUIName().toUpper() : QString());
    _assetName->setVisible(!_assetName->label().isEmpty() && !_charHeight->isVisible());
    _assetName->setTouchable(canRename(selection));
    place(*_assetName);
}

void PanelLabels::rename()
{
    const AssetPtr asset = Selection::getInstance().getActive();
    if (!asset)
        return;
    const PopupOptions prompt{.type = PopupType::Input,
                              .text = asset->getUIName(),
                              .title = L::text("change-name"),
                              .autoCapitalize = TextInput::Capitalization::Sentence,
                              .maxLength = MAX_NAME_LENGTH};
    // The callback holds the asset itself, so the new name goes to the one that was asked about
    // even if the selection has changed by the time of the answer.
    Popup::ask(this, prompt, [this, asset](const PopupAnswer& answer) {
        if (const auto name = answer.text(); name && *name != asset->getUIName()) {
            asset->setUIName(*name);
            showAssetName();
        }
    });
}

} // namespace korvel
