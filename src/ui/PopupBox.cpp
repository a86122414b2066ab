/*
 * Builds one popup from its options and reports how the user answers it. The constructor stacks
 * the content from top to bottom: a text field or a notice first, then the row of buttons. Buttons
 * and field all lead to answer(), where the presence of _input decides which kind of event
 * `answered` carries. The options are kept as a copy, since the handlers and silencedAction() read
 * them long after construction.
 */
#include "ui/PopupBox.h"

#include "lang/L.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/CheckBox.h"
#include "runtime/controls/Header.h"
#include "runtime/controls/Label.h"
#include "ui/ScreenBase.h"
#include "ui/UI.h"

#include <QRegularExpression>

namespace korvel {
namespace {

constexpr int DEFAULT_MAX_LENGTH = 255;
constexpr int SHORT_TEXT_LENGTH = 36;
constexpr double PICTURE_SCALE = 2;

const QRegularExpression BREAKS("[\\r\\n\\x08]");

int padding()
{
    return ScreenBase::getGap(ScreenBase::GAP_INNER_PADDING);
}

QString inputStyle(PopupType type, int maxLength)
{
    // The limit matters only for multiline fields: 36 still takes the short style, 37 does not.
    if (type == PopupType::Input)
        return "korvel-text-input-large";
    return maxLength <= SHORT_TEXT_LENGTH ? "korvel-text-input-multiline-short" : "korvel-text-input-multiline";
}

bool isAlert(PopupType type)
{
    return type == PopupType::Alert || type == PopupType::Dismissable;
}

} // namespace

PopupBox::PopupBox(const PopupOptions& options)
    : LayoutGroup(Layout::column(padding(), Align::Stretch, padding()), "korvel-bkgd-black"),
      _options(options)
{
    setName("popup");
    // Must come before any content is added, because innerWidth() derives the limits of labels and
    // buttons from it. With a scale of 1 on a large 1000 by 800 stage, 800 - 2 * 72 = 656 is cut
    // to 640.
    setWidth(std::min(ScreenBase::MAX_WIDTH, ScreenBase::getWidthWithin(ScreenBase::GAP_OUTER_PADDING)));
    if (options.isInput())
        addInput();
    else
        addNotice();
    addButtons();
}

void PopupBox::focus()
{
    Q_ASSERT(isOnStage());
    if (_input)
        _input->setFocus();
}

std::optional<QString> PopupBox::silencedAction() const
{
    // The tick box exists only in a Dismissable popup that does not hide it, so every other popup
    // gives no action.
    return _checkBox && _checkBox->isSelected() ? std::optional(_options.action) : std::nullopt;
}

double PopupBox::innerWidth() const
{
    return size().width() - 2 * padding();
}

void PopupBox::addInput()
{
    if (_options.texture) {
        const auto picture = std::make_shared<ImageLoader>(_options.texture);
        picture->setScale(PICTURE_SCALE);
        addChild(ScreenBase::center(picture));
    }
    if (!_options.title.isEmpty())
        addMessage(_options.title);

    // Zero or a negative limit means 255, which also gives such a multiline field the longer
    // style.
    const int maxLength = _options.maxLength > 0 ? _options.maxLength : DEFAULT_MAX_LENGTH;
    _input = addNew<TextInput>(inputStyle(_options.type, maxLength));
    _input->setName("input");
    _input->setMaxLength(maxLength);
    _input->setCapitalization(_options.autoCapitalize);
    _input->setText(_options.text);
    _input->entered.connect(this, [this] { answer(true); });
    // Connected after setText(), so that a line break in the initial text cannot set off answer()
    // during construction, when shared_from_this() does not work yet. Later, a break character in
    // a multiline field counts as okay.
    _input->changed.connect(this, [this] {
        if (_options.type == PopupType::Multiline && _input->text().contains(BREAKS))
            answer(true);
    });
}

void PopupBox::addNotice()
{
    if (isAlert(_options.type) && !_options.header.isEmpty())
        addNew<Header>(_options.header, "korvel-header-bare");
    addMessage(_options.text);
    if (_options.type == PopupType::Dismissable && !_options.hideCheckBox) {
        _checkBox = addNew<CheckBox>(L::text("not-again"), "korvel-check-centered");
        _checkBox->setName("not-again");
    }
}

void PopupBox::addMessage(const QString& text)
{
    const auto label = std::make_shared<Label>(text, "korvel-label-popup");
    label->setMaxWidth(innerWidth());
    addChild(ScreenBase::center(label));
}

std::shared_ptr<Button> PopupBox::makeOkay() const
{
    QString label = _options.okayText.isEmpty() ? L::text("okay") : _options.okayText;
    // Only alerts treat "none" as a request for a button without words; elsewhere it is shown as
    // it stands.
    if (isAlert(_options.type) && _options.okayText == "none")
        label.clear();
    return std::make_shared<Button>(_options.okayTheme, label, UI::getIcon(_options.okayIcon));
}

void PopupBox::addButtons()
{
    const int gap = ScreenBase::getGap(ScreenBase::GAP_BUTTON_GROUP);
    const auto row = addNew<LayoutGroup>(Layout::row(gap, Align::Center));
    const auto okay = makeOkay();
    okay->setName("okay");
    okay->triggered.connect(this, [this] { answer(true); });
    row->addChild(okay);

    // Cancel is fitted first and okay gets what is left. With 576 of room, a gap of 8 and an okay
    // button 400 wide, cancel may take max(168, 230) = 230; if it uses all of that, okay is held
    // to 338.
    double room = innerWidth();
    if (!isAlert(_options.type) || (_options.type == PopupType::Dismissable && _options.allowCancel)) {
        const auto cancel = row->addNew<Button>(_options.cancelTheme, L::text("cancel"));
        cancel->setName("cancel");
        cancel->triggered.connect(this, [this] { answer(false); });
        // Long translations are set smaller rather than pushing the buttons out of the box.
        cancel->setMaxWidth(std::max(room - gap - okay->width(), std::floor(room / 2.5)));
        room -= cancel->width() + gap;
    }
    okay->setMaxWidth(room);
}

void PopupBox::answer(bool isOkay)
{
    // A listener may let go of the last other reference to the box, so this one keeps it alive
    // until the dispatch has returned.
    const auto keepAlive = shared_from_this();
    if (!_input)
        answered.dispatch({Dispatcher::COMPLETE, isOkay});
    else if (isOkay)
        answered.dispatch({Dispatcher::ADD_TEXT, _input->text().remove(BREAKS)});
    else
        answered.dispatch({Dispatcher::ADD_TEXT});
}

} // namespace korvel
