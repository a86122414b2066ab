/*
 * Drives the controls with simulated fingers and keys in a 600 by 400 test window and checks what
 * they report, how they look and where they are laid out. The fixture defines the styles the sizes
 * and colours below rest on, and is itself the Lifetime that owns the listeners. Signals are
 * counted in local variables of each test, while the look of a button is read back as a pixel
 * colour.
 */
#include "runtime/controls/Button.h"
#include "runtime/controls/CheckBox.h"
#include "runtime/controls/Header.h"
#include "runtime/controls/LayoutGroup.h"
#include "runtime/controls/PopupLayer.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/controls/Slider.h"
#include "runtime/controls/TextInput.h"
#include "runtime/device/Clock.h"
#include "runtime/display/Quad.h"
#include "support/Fingers.h"
#include "support/TestWindow.h"

#include <QGuiApplication>
#include <QInputMethodEvent>

#include <gtest/gtest.h>

namespace korvel {
namespace {

class Controls : public testing::Test, public Lifetime {
protected:
    Controls()
    {
        // Blue means released and red means pressed. The least size of 100 by 50 is the button
        // size that the layout and header tests reckon with.
        Styles::define("", ButtonStyle{.up = {Qt::blue}, .down = {Qt::red}, .minSize = {100, 50}});
        Styles::define("area", TextInputStyle{.lines = 3});
    }

    void count(Signal<>& signal, int& counter)
    {
        signal.connect(this, [&counter] { ++counter; });
    }

    TestWindow window{{600, 400}};
};

TEST_F(Controls, ButtonTriggersOnlyOnACleanRelease)
{
    const auto group = stage().addNew<Container>();
    const auto button = group->addNew<Button>();
    int triggers = 0;
    count(button->triggered, triggers);

    Fingers::press({10, 10});
    EXPECT_EQ(colorAt({10, 10}), 0xFF0000U);
    Fingers::release();
    EXPECT_EQ(triggers, 1);

    // Each entry ends a press in a way that must not trigger: sliding off, cancelling, or making
    // the button unreachable before the release. The last one leaves the button disabled, which
    // the checks after the loop rely on.
    const std::function<void()> spoilers[] = {
        [] {
            Fingers::slide({300, 300}), Fingers::release();
        },
        Fingers::cancel,
        [&] { group->setTouchable(false), Fingers::release(), group->setTouchable(true); },
        [&] { group->removeFromParent(), Fingers::release(), stage().addChild(group); },
        [&] { button->setEnabled(false), Fingers::release(), Fingers::tap(*button); },
    };
    for (const auto& spoil : spoilers) {
        Fingers::press({10, 10});
        spoil();
        EXPECT_EQ(triggers, 1);
        EXPECT_EQ(colorAt({10, 10}), 0x0000FFU);
    }

    Fingers::press({10, 10});
    EXPECT_EQ(colorAt({10, 10}), 0x0000FFU) << "a disabled button looks pressed";
    Fingers::release();
    button->setEnabled(true);
    Fingers::press({10, 10});
    EXPECT_EQ(colorAt({10, 10}), 0xFF0000U);
    Fingers::release();
}

TEST_F(Controls, LongPressReplacesTheTrigger)
{
    const auto button = stage().addNew<Button>();
    int triggers = 0;
    int longPresses = 0;
    count(button->triggered, triggers);
    count(button->longPressed, longPresses);

    Fingers::longPress({10, 10});
    button->setLongPressEnabled(true);
    Fingers::longPress({10, 10}, 400);
    // The first hold came before long presses were enabled and the second was too short at 400, so
    // both count as plain triggers.
    EXPECT_EQ(std::pair(triggers, longPresses), std::pair(2, 0));
    Fingers::longPress({10, 10});
    EXPECT_EQ(std::pair(triggers, longPresses), std::pair(2, 1));
}

TEST_F(Controls, PopupShieldsTheStageStaysCentredAndMayCloseItself)
{
    const auto box = stage().addNew<CheckBox>("Tick me");
    Fingers::tap(*box);
    ASSERT_TRUE(box->isSelected());

    auto button = std::make_shared<Button>();
    const std::weak_ptr<Button> watch = button;
    // The handler holds only a weak pointer. A shared one, stored in the button's own signal,
    // would keep the button alive after its removal, and the check for expiry below would fail.
    button->triggered.connect(this, [&watch] { PopupLayer::remove(*watch.lock()); });
    PopupLayer::add(std::move(button));
    Fingers::tap(*box);
    EXPECT_TRUE(box->isSelected());

    window.resize({400, 600});
    // This is the middle of the resized window, so the tap finds the button only if the popup has
    // been centred again.
    Fingers::tap({200, 300});
    EXPECT_TRUE(watch.expired());
    Fingers::tap(*box);
    EXPECT_FALSE(box->isSelected());
}

TEST_F(Controls, LayoutFollowsItsChildrenAtOnce)
{
    const auto column = stage().addNew<LayoutGroup>(Layout::column(10, Align::Stretch, 20));
    column->setWidth(200);
    const auto label = column->addNew<Label>("<b>short</b>");
    const double oneLine = label->height();
    const auto row = column->addNew<LayoutGroup>(Layout::row(4, Align::Center));
    const auto first = row->addNew<Button>();
    // The column is 200 wide with 20 of padding, so the row spans 20 to 180 and a button of 100
    // centred in it starts at 50. Above it lie 20 of padding, the label and a gap of 10.
    EXPECT_EQ(first->boundsIn(stage()), QRectF(50, 30 + oneLine, 100, 50));
    EXPECT_GT(Label("<b>short</b>").width(), 1.5 * Label("short").width()) << "markup is shown as it stands";

    const auto second = row->addNew<Button>();
    // Two buttons and the gap would take 204, but the row has 160.
    EXPECT_LE(second->bounds().right(), 160) << "a row that is too wide is narrowed";

    label->setText("A text that is far too long for one line of this column");
    EXPECT_GT(label->height(), 2 * oneLine);
    // The 100 is made up of 20 of padding at both ends, the gap of 10 and the row of 50.
    EXPECT_EQ(column->height(), label->height() + 100);
    label->setText("short");
    EXPECT_EQ(row->y(), 30 + oneLine);
}

TEST_F(Controls, HeaderTitleKeepsClearOfItsItem)
{
    Header header("Title");
    header.setWidth(400);
    header.setRightItem(std::make_shared<Button>());
    const DisplayObject& title = *header.childAt(0);
    EXPECT_NEAR(title.bounds().center().x(), 200, 1);
    header.setTitle(QString(200, 'W'));
    EXPECT_EQ(title.bounds().left(), 0);
    // The button takes the right 100 of 400, which leaves a long title 0 to 300.
    EXPECT_EQ(title.bounds().right(), 300);
}

TEST_F(Controls, SliderReportsStepsAndThenOneEnd)
{
    const auto slider = stage().addNew<Slider>();
    std::vector<double> values;
    int ends = 0;
    slider->changed.connect(this, [&] { values.push_back(slider->value()); });
    count(slider->interactionEnded, ends);
    slider->setVertical(true);
    slider->setSize(60, 222);
    slider->setRange(5, 100);
    // A value set by code is held within the range and is not reported as a change.
    slider->setValue(500);
    EXPECT_EQ(slider->value(), 100);
    EXPECT_TRUE(values.empty());

    Fingers::drag({30, 16}, {200, 136});
    // The drag goes down 120 pixels in ten moves of 12. Each pixel is worth half a unit here, so
    // every move takes off 6 and the last value is 100 - 60 = 40. The press itself lands on 100
    // and reports nothing, and drifting sideways does not matter.
    EXPECT_EQ(values, std::vector<double>({94, 88, 82, 76, 70, 64, 58, 52, 46, 40}));
    EXPECT_EQ(ends, 1);
}

TEST_F(Controls, TextInputsKeepTheirLimitAndStillTakeEnter)
{
    for (const char* style : {"", "area"}) {
        const auto input = stage().addNew<TextInput>(style);
        int enters = 0;
        count(input->entered, enters);
        input->setMaxLength(6);
        input->setText("<i>");
        input->setFocus();
        Fingers::type("äb\bc😀de\n");
        // The limit counts UTF-16 units. After "<i>äc" there are 5 of 6, so the emoji, which needs
        // two, is refused, d still fits and e does not. Enter is taken even at the limit: the area
        // adds a seventh character, and the single line reports it instead.
        EXPECT_EQ(input->text().toStdString(), *style ? "<i>äcd\n" : "<i>äcd");
        EXPECT_EQ(enters, *style ? 0 : 1);
    }
}

TEST_F(Controls, TextInputTakesFocusByTapAndCountsWhatIsBeingComposed)
{
    auto input = stage().addNew<TextInput>();
    Fingers::tap(*input);
    ASSERT_TRUE(input->hasFocus());
    Fingers::type("a");
    QInputMethodEvent composing("にほ", {});
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &composing);
    EXPECT_EQ(input->text(), "aにほ");

    stage().clearFocus();
    EXPECT_FALSE(input->hasFocus());

    // The input is removed by its own signal while a key is being handled. The exchange clears the
    // test's pointer but keeps the object alive until removeFromParent has returned; the x that
    // follows must find no input.
    input->entered.connect(this, [&] { std::exchange(input, nullptr)->removeFromParent(); });
    input->setFocus();
    Fingers::type("\nx");
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(Controls, TextInputsTellTheKeyboardWhatTheyExpect)
{
    using Capitalization = TextInput::Capitalization;
    // Asks the focused object just as the platform's input method does, so an input must have the
    // focus first.
    const auto hints = [] {
        QInputMethodQueryEvent query(Qt::ImHints);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
        return Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
    };
    const struct {
        Capitalization capitalization;
        const char* typed;
        Qt::InputMethodHints expected;
    } cases[] = {
        {Capitalization::None, "", Qt::ImhNoAutoUppercase},     {Capitalization::Sentence, "", {}},
        {Capitalization::Word, "", Qt::ImhPreferUppercase},     {Capitalization::Word, "Big", {}},
        {Capitalization::Word, "Big ", Qt::ImhPreferUppercase},
    };
    for (const auto& [capitalization, typed, expected] : cases) {
        const auto input = stage().addNew<TextInput>();
        input->setCapitalization(capitalization);
        input->setFocus();
        Fingers::type(typed);
        // For words, capitals are preferred at the start and after a space, but not within a word.
        EXPECT_EQ(hints() & (Qt::ImhNoAutoUppercase | Qt::ImhPreferUppercase), expected) << typed;
        input->removeFromParent();
    }

    // The same letters, shown plainly and as a password.
    std::vector<QImage> pictures;
    for (const bool isPassword : {false, true}) {
        const auto input = stage().addNew<TextInput>();
        input->setPassword(isPassword);
        input->setFocus();
        Fingers::type("secret");
        EXPECT_EQ(input->text(), "secret");
        EXPECT_EQ(hints().testFlags(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText), isPassword);
        // Focus is dropped before the picture is taken, so that a cursor cannot be what makes the
        // two differ.
        stage().clearFocus();
        pictures.push_back(window.grab().copy(input->bounds().toRect()));
        input->removeFromParent();
    }
    EXPECT_TRUE(pictures[0] != pictures[1]) << "the password is shown as it stands";
}

TEST_F(Controls, NavigatorLetsAnArrivingScreenMoveOn)
{
    const auto navigator = stage().addNew<ScreenNavigator>();
    int made = 0;
    navigator->addScreen("end", [&] { return ++made, std::make_shared<LayoutGroup>(); });
    navigator->addScreen("passage", [&] {
        auto screen = std::make_shared<LayoutGroup>();
        // Asks for the next screen while showScreen is still putting this one on the stage.
        screen->addedToStage.connect(this, [&] { navigator->showScreen("end"); });
        return screen;
    });
    navigator->showScreen("passage");
    navigator->showScreen("end");
    window.resize({300, 500});
    EXPECT_EQ(navigator->activeScreenID(), "end");
    // Asking for the screen already shown must not build it again.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(navigator->numChildren(), 1);
    EXPECT_EQ(navigator->activeScreen()->size(), QSizeF(300, 500));
}

} // namespace
} // namespace korvel
