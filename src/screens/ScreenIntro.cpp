#include "screens/ScreenIntro.h"

#include "core/Shell.h"
#include "io/Net.h"
#include "lang/L.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/Header.h"
#include "runtime/controls/ImageLoader.h"
#include "user/User.h"

namespace korvel {
namespace {

Value imageData;

} // namespace

void ScreenIntro::setImageData(const Value& data)
{
    imageData = data;
}

void ScreenIntro::init()
{
    LayoutGroup& column = addColumn(Layout::column(getGap(GAP_INNER_PADDING), Align::Stretch));
    if (!shell().isSmallScreen()) {
        const bool isNarrow = shell().screen().effectiveStageSize <= ScreenFacts::SMALL_SCREEN_SIZE;
        column.addNew<Header>(L::text(isNarrow ? "how-works" : "app-how"));
    }
    column.addNew<Label>(L::text("app-how-desc"), "korvel-label-centered");
    if (imageData["url"].toBool())
        addPicture();
    else
        reveal();
    if (!shell().isIOS() || !User::fromBrowser()) {
        const auto button = column.addNew<Button>("korvel-button-large-yellow", L::text("app-browser"));
        button->triggered.connect(this, [] { shell().gotoURL(Net::getStartURL()); });
    }
}

void ScreenIntro::addPicture()
{
    const auto picture = std::make_shared<ImageLoader>();
    if (const QSizeF size(imageData["w"].toInt(), imageData["h"].toInt()); !size.isEmpty()) {
        const double width = std::min<double>(size.width(), getContainerWidth());
        picture->setHeight(width * size.height() / size.width());
    }
    column()->addChild(picture);
    picture->completed.connect(this, [this] { reveal(); });
    picture->failed.connect(this, [this, failed = picture.get()] {
        column()->removeChild(*failed);
        reveal();
    });
    picture->setSource(imageData["url"].toString());
}

void ScreenIntro::reveal()
{
    shell().hideSpinner();
    setVisible(true);
}

} // namespace korvel
