/*
 * Shows a popup by wrapping it in a Modal, a control as large as the stage that holds a dark veil
 * and the popup above it. The Modal lays itself out again when the stage or the popup changes
 * size. Removing a popup finds its Modal through the parent and takes that off the stage.
 */
#include "runtime/controls/PopupLayer.h"

#include "runtime/display/Quad.h"
#include "runtime/display/Stage.h"

namespace korvel::PopupLayer {
namespace {

constexpr double VEIL_ALPHA = 0.6;

/// One popup over its veil.
class Modal final : public Control {
public:
    explicit Modal(std::shared_ptr<Control> popup) : _veil(addNew<Quad>(0, 0, Qt::black)), _popup(std::move(popup))
    {
        _veil->setAlpha(VEIL_ALPHA);
        addChild(_popup);
        stage().resized.connect(this, [this] { layOut(); });
        layOut();
    }

protected:
    QSizeF measure() override { return stage().size(); }

    void arrange() override
    {
        _veil->setSize(size().width(), size().height());
        // Buttons that lie beyond the edge of a small screen would leave no way out.
        const double height = _popup->size().height();
        // Uses the unscaled height, so an earlier scale does not count twice. A popup 800 high on
        // a stage of 600 gets 0.75.
        _popup->setScale(height > size().height() ? size().height() / height : 1);
        centerIn(*_popup, rect());
    }

    void onChildResized() override { layOut(); }
    DisplayObject* hitContent(QPointF point) override { return hitChildren(point); }

private:
    std::shared_ptr<Quad> _veil;
    std::shared_ptr<Control> _popup;
};

} // namespace

void add(std::shared_ptr<Control> popup)
{
    stage().clearFocus();
    stage().addNew<Modal>(std::move(popup));
}

void remove(const Control& popup)
{
    if (auto* modal = dynamic_cast<Modal*>(popup.parent()))
        stage().removeChild(*modal);
}

} // namespace korvel::PopupLayer
