#include "screens/ScreenMessage.h"

#include "core/Shell.h"
#include "io/Net.h"
#include "lang/L.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Header.h"
#include "runtime/controls/ImageLoader.h"
#include "runtime/display/Tween.h"

namespace korvel {
namespace {

constexpr double FADE_SECONDS = 0.3;

Value waiting;

} // namespace

void ScreenMessage::setMessage(const Value& message)
{
    waiting = message;
}

bool ScreenMessage::hasMessage()
{
    return waiting.isObject();
}

void ScreenMessage::init()
{
    shell().hideSpinner();
    LayoutGroup& column = addColumn(Layout::column(getGap(GAP_INNER_PADDING), Align::Stretch));
    if (waiting["title"].toBool())
        column.addNew<Header>(waiting["title"].toString());
    if (waiting["text"].toBool())
        column.addNew<Label>(waiting["text"].toString(), "korvel-label-centered");
    if (waiting["image"].toBool())
        addPicture();
    addButtons();
    setVisible(true);
}

void ScreenMessage::addPicture()
{
    ImageLoader& picture = *column()->addNew<ImageLoader>();
    if (const int height = waiting["imageHeight"].toInt(); height > 0)
        picture.setHeight(std::min(height, shell().getStageHeight()));
    picture.completed.connect(this, [&picture] { Tween::fadeIn(picture, FADE_SECONDS); });
    picture.setSource(waiting["image"].toString());
}

void ScreenMessage::addButtons()
{
    const auto row = column()->addNew<LayoutGroup>(Layout::row(getGap(GAP_BUTTON_GROUP), Align::Stretch));
    for (const Value::Member& entry : waiting["buttons"].entries()) {
        const auto button = row->addNew<Button>("", entry.value["text"].toString());
        button->triggered.connect(this, [this, choice = entry.value] { answer(choice); });
    }
    if (row->numChildren() == 0)
        row->addNew<Button>("", L::text("okay"))->triggered.connect(this, [this] { finish({}); });
}

void ScreenMessage::answer(const Value& button)
{
    shell().showSpinner();
    Net::remote("onMessage", {{"id", waiting["id"]}, {"response", button["id"]}},
                whileAlive(this, [this, button](const Value&) { finish(button); }));
}

void ScreenMessage::finish(const Value& button)
{
    shell().hideSpinner();
    if (button["url"].toBool())
        shell().gotoURL(button["url"].toString());
    setMessage({});
    completed.dispatch(button["action"].toString());
}

} // namespace korvel
