/*
 * Works the menu as a user would, for the tests of the menu. The helpers find what is on the
 * stage, touch it and let the app settle, so the next line of a test sees the result. A helper
 * that finds nothing fails the test, but its assertion ends only the helper itself, and the test
 * goes on.
 */
#include "editor/menu/MenuFixture.h"

#include "editor/surface/PanelLayers.h"
#include "runtime/controls/Slider.h"
#include "ui/Popup.h"

namespace korvel {

Picker& MenuFixture::picker(const QString& name)
{
    const auto shown = Find::named<Picker>(name);
    EXPECT_TRUE(shown) << "no " << name.toStdString() << " in mode " << mode();
    // Falls back on the menu's own picker after the failure, as the reference that is returned has
    // to refer to something.
    return shown ? *shown : menu().picker();
}

Value MenuFixture::marked()
{
    const int index = picker().list()->selectedIndex();
    // No mark gives a null value, which a test can tell from a marked 0.
    return index == TileList::NONE ? Value() : picker().items().values[index];
}

void MenuFixture::record()
{
    menu().changed.connect(this, [this](const Command& command) { commands.push_back(command); });
}

void MenuFixture::select(const QString& typeName, bool newest)
{
    // A copy, so reversing it does not disturb the panel's order.
    auto assets = Editor::getInstance().layers().allAssets();
    if (newest)
        std::ranges::reverse(assets);
    const auto found = std::ranges::find(assets, typeName, &Asset::getTypeName);
    ASSERT_NE(found, assets.end()) << typeName.toStdString();
    selection().setActive(*found);
    settle();
}

void MenuFixture::press(const QString& button)
{
    // The less used buttons are folded away behind a different button in the main mode than
    // elsewhere.
    if (!Find::button(button))
        tap(mode() == Globals::MODE_MAIN ? "more-main" : "more-blue");
    tap(button);
}

void MenuFixture::pickAt(int index, const QString& pickerName)
{
    const std::shared_ptr<TileList> list = picker(pickerName).list();
    ASSERT_TRUE(list && index >= 0 && index < list->count()) << "no item " << index << " in mode " << mode();
    // A touch outside the list's visible area would miss, so the list scrolls first. The tile's
    // place is asked for again below, after the scrolling.
    if (!QRectF({0, 0}, list->size()).contains(list->tileRect(index).center()))
        list->scrollToIndex(index);
    Fingers::tap(list->localToGlobal(list->tileRect(index).center()));
    settle();
}

void MenuFixture::pick(const Value& value)
{
    pickAt(picker().items().indexOf(value));
}

void MenuFixture::slideTo(double share)
{
    const auto slider = Find::one<Slider>();
    ASSERT_TRUE(slider) << "no slider in mode " << mode();
    const QRectF track = slider->boundsIn(stage());
    const auto pointAt = [&](double part) {
        // Keeps the touch just inside the track: a share of 0 lands at 2 percent and a share of 1
        // at 98. In landscape the slider stands upright with its lowest value at the bottom, hence
        // the subtraction.
        part = std::clamp(part, 0.02, 0.98);
        return menu().isLandscape() ? QPointF(track.center().x(), track.bottom() - part * track.height())
                                    : QPointF(track.left() + part * track.width(), track.center().y());
    };
    // The drag has to begin on the thumb, so its start is worked out from the slider's present
    // value.
    Fingers::drag(pointAt((slider->value() - slider->minimum()) / (slider->maximum() - slider->minimum())),
                  pointAt(share));
    settle();
}

void MenuFixture::search(const QString& words)
{
    if (!Popup::isVisible())
        tap("search");
    Fingers::type(words);
    tap("okay");
}

void MenuFixture::addProp(const QString& name)
{
    tap("add-prop");
    search(name);
    pickAt(0, "picker-props");
    pause();
    // The new prop is the last of its type, so it is looked for from the end.
    select(Asset::TYPE_PROP, true);
}

} // namespace korvel
