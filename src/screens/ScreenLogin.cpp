#include "screens/ScreenLogin.h"

#include "core/Shell.h"
#include "io/Net.h"
#include "lang/L.h"
#include "ui/Popup.h"
#include "ui/UI.h"

namespace korvel {
namespace {

constexpr double LOGO_WIDTH = 450;
constexpr double LOGO_HEIGHT = 89;

const char* bySize(const char* onSmallScreens, const char* elsewhere)
{
    return shell().isSmallScreen() ? onSmallScreens : elsewhere;
}

std::shared_ptr<TextInput> addField(LayoutGroup& form, const QString& name, const char* promptKey)
{
    auto field = form.addNew<TextInput>("korvel-text-input-huge");
    field->setName(name);
    field->setPrompt(L::text(promptKey));
    return field;
}

void showFailure(const QString& text)
{
    Popup::show({.text = text.isEmpty() ? L::text("app-error") : text});
}

} // namespace

void ScreenLogin::onResize()
{
    _help->setWidth(getContainerWidth());
    ScreenBase::onResize();
    const double top = column()->bounds().bottom();
    centerIn(*_help, QRectF(0, top, shell().getStageWidth(), shell().getStageHeight() - top));
}

void ScreenLogin::init()
{
    _help = addNew<Button>("korvel-button-text-small-colored", L::text(bySize("app-signup-2", "app-signup")));
    _help->triggered.connect(
        this, [] { Popup::show({.text = L::text("app-help"), .header = L::text("welcome"), .okayText = "none"}); });
    addColumn(Layout::column(getGap(GAP_INNER), Align::Stretch));
    if (!shell().isSmallScreen())
        addLogo();
    addForm();
    onResize();
    shell().hideSpinner();
    setVisible(true);
}

int ScreenLogin::getContainerWidth() const
{
    return std::min(ScreenBase::getContainerWidth(), qRound(MID_WIDTH * UI::scale()));
}

double ScreenLogin::footerHeight() const
{
    return _help->height();
}

void ScreenLogin::addLogo()
{
    Layout layout = Layout::column(0, Align::Center);
    layout.padding.setBottom(getGap(GAP_OUTER_PADDING));
    const double width = std::min<double>(LOGO_WIDTH, getWidthWithin(GAP_OUTER_PADDING));
    column()->addNew<LayoutGroup>(layout)->addNew<Image>(UI::getTexture("logo-korvel"), width,
                                                         width * LOGO_HEIGHT / LOGO_WIDTH);
}

void ScreenLogin::addForm()
{
    LayoutGroup& form = *column();
    form.addNew<Label>(L::text(bySize("your-account", "korvel-login")), "korvel-label-centered");
    _username = addField(form, "username", bySize("screen-name", "korvel-username"));
    _password = addField(form, "password", bySize("password", "korvel-pswd"));
    _password->setPassword(true);
    _username->entered.connect(this, [this] { onEnter(*_password); });
    _password->entered.connect(this, [this] { onEnter(*_username); });
    const char* style = bySize("korvel-button-medium-yellow", "korvel-button-large-yellow");
    form.addNew<Button>(style, L::text("login").toUpper())->triggered.connect(this, [this] { logIn(); });
}

void ScreenLogin::onEnter(TextInput& other)
{
    if (other.text().isEmpty())
        other.setFocus();
    else
        logIn();
}

void ScreenLogin::logIn()
{
    // The spinner stops touches, but not the Enter key.
    if (_isWaiting || _username->text().isEmpty() || _password->text().isEmpty())
        return;
    _isWaiting = true;
    shell().showSpinner();
    Net::remote("login", {{"username", _username->text()}, {"password", _password->text()}},
                whileAlive(this, [this](const Value& reply) { onReply(reply); }));
}

void ScreenLogin::onReply(const Value& reply)
{
    _isWaiting = false;
    shell().hideSpinner();
    if (Net::detectFailure(reply, false))
        showFailure(Net::errorText(reply));
    else if (!shell().parseLink(reply["link"].toString(), false))
        showFailure({});
}

} // namespace korvel
