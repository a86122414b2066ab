#include "ui/Popup.h"

#include "core/Shell.h"
#include "io/Cookie.h"
#include "runtime/controls/PopupLayer.h"
#include "ui/PopupBox.h"

namespace korvel {

bool PopupAnswer::isYes() const
{
    return type == Dispatcher::COMPLETE && value.toBool();
}

std::optional<QString> PopupAnswer::text() const
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

namespace Popup {
namespace {

/// The popup layer owns it.
std::weak_ptr<PopupBox> openBox;

QString silenceKey(const QString& action)
{
    return "dismissable-" + action;
}

bool isSilenced(const PopupOptions& options)
{
    return options.type == PopupType::Dismissable && Cookie::GET(silenceKey(options.action)).toBool();
}

void onAnswered(const PopupBox* box, const PopupAnswer& answer)
{
    dispatcher().dispatch(answer);
    // A listener may have closed this popup and opened the next.
    if (openBox.lock().get() == box)
        hide();
}

} // namespace

Signal<PopupAnswer>& dispatcher()
{
    static Signal<PopupAnswer> answers;
    return answers;
}

bool show(const PopupOptions& options)
{
    if (isVisible() || isSilenced(options))
        return false;
    const auto box = std::make_shared<PopupBox>(options);
    box->answered.connect(box.get(), [box = box.get()](const PopupAnswer& answer) { onAnswered(box, answer); });
    openBox = box;
    PopupLayer::add(box);
    box->focus();
    shell().hideSpinner();
    return true;
}

bool ask(const Lifetime* owner, const PopupOptions& options, Signal<PopupAnswer>::Handler onAnswer)
{
    if (!show(options))
        return false;
    dispatcher().connect(owner, std::move(onAnswer));
    return true;
}

void hide()
{
    const auto box = std::exchange(openBox, {}).lock();
    if (!box)
        return;
    box->answered.disconnectAll();
    if (const auto action = box->silencedAction())
        Cookie::SET(silenceKey(*action), true, true);
    PopupLayer::remove(*box);
    dispatcher().disconnectAll();
}

bool isVisible()
{
    return !openBox.expired();
}

} // namespace Popup

} // namespace korvel
