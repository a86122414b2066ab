/*
 * Opens popups and answers them as a user would, by tapping buttons and typing, then checks what
 * the asker was told. Questions go through the fixture's ask(), which collects the answers, or
 * straight to Popup where a test needs its own callback or none. One popup is open at a time, so
 * each test closes one before it opens the next.
 */
#include "ui/Popup.h"

#include "io/Cookie.h"
#include "runtime/controls/CheckBox.h"
#include "support/Find.h"
#include "support/Fingers.h"
#include "support/Themed.h"

using namespace korvel;
using enum PopupType;

namespace {

// ask() returns whether the popup was opened; `answers` grows later, when the user replies.
class PopupTest : public Themed {
protected:
    bool ask(const PopupOptions& options)
    {
        return Popup::ask(this, options, [this](const PopupAnswer& answer) { answers.push_back(answer); });
    }

    std::vector<PopupAnswer> answers;
};

} // namespace

TEST_F(PopupTest, AListenerHearsOneAnswerWhileThePopupIsStillOpen)
{
    int heard = 0;
    // This listener stays at one call although two popups are answered, while the callback given
    // to ask() hears about its own popup each time.
    Popup::dispatcher().connect(this, [&](const PopupAnswer&) {
        ++heard;
        // The popup still counts as open while its listeners run, so a new one is refused here.
        EXPECT_FALSE(Popup::show({.text = "Too early"}));
    });
    fake.spinner = true;
    ASSERT_TRUE(ask({.type = Confirm, .text = "Delete?"}));
    // Opening a popup has turned the spinner off.
    EXPECT_FALSE(fake.spinner);
    EXPECT_FALSE(ask({.text = "Refused"}));
    Fingers::tapButton("okay");
    EXPECT_FALSE(Popup::isVisible());

    ask({.type = Confirm, .text = "Again?"});
    Fingers::tapButton("cancel");
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_TRUE(answers[0].isYes());
    EXPECT_EQ(answers[1].value, false);
}

TEST_F(PopupTest, InputsAnswerWithTheirTextOrWithNothingWhenCancelled)
{
    ask({.type = Input, .text = "ab", .maxLength = 4});
    // The text starts as "ab" and may hold 4 characters, so "ef" is cut off and the answer is
    // "abcd". The newline submits it.
    Fingers::type("cdef\n");
    ask({.type = Multiline, .text = "one\r\ntwo"});
    Fingers::tapButton("okay");
    ask({.type = Multiline});
    Fingers::type("Hi\n");
    ask({.type = Input});
    Fingers::tapButton("okay");
    ask({.type = Input, .text = "Dropped"});
    Fingers::tapButton("cancel");

    // The line break in "one\r\ntwo" is dropped. An empty input that is confirmed answers with "",
    // whereas a cancelled one has no text at all.
    const std::optional<QString> expected[] = {"abcd", "onetwo", "Hi", "", std::nullopt};
    ASSERT_EQ(answers.size(), std::size(expected));
    for (size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i].type, Dispatcher::ADD_TEXT);
        EXPECT_EQ(answers[i].text(), expected[i]) << i;
    }
}

TEST_F(PopupTest, ATickedBoxSilencesItsOwnNoticeForGood)
{
    const PopupOptions copied{.type = Dismissable, .text = "Copied", .action = Popup::ACTION_CLIPBOARD};
    const PopupOptions question{
        .type = Dismissable, .action = Popup::ACTION_NEW_CHAR, .allowCancel = true, .hideCheckBox = true};
    ask(copied);
    Fingers::tapButton("okay");
    // The first okay came without a tick, so the same notice opens again.
    ASSERT_TRUE(ask(copied));
    Fingers::tap(*Find::one<CheckBox>());
    Fingers::tapButton("okay");
    Cookie::dispose();
    EXPECT_FALSE(ask(copied));

    // The second round shows that cancelling has not silenced the question.
    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(ask(question));
        EXPECT_FALSE(Find::one<CheckBox>());
        Fingers::tapButton("cancel");
    }
}

TEST_F(PopupTest, HidingAnswersNobodyAndAListenerMayOpenTheNextPopup)
{
    ask({.type = Confirm});
    Popup::hide();
    Popup::ask(this, {.text = "First"}, [](const PopupAnswer&) {
        // Without this hide() the second popup would be refused, as the answered one is still
        // open.
        Popup::hide();
        Popup::show({.text = "Second"});
    });
    Fingers::tapButton("okay");
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Find::texts().contains("Second"));
}

TEST_F(PopupTest, OnlyAnAlertTakesNoneForNoLabel)
{
    Popup::show({.okayText = "none", .allowCancel = true});
    // The alert turns "none" into an empty label and shows no cancel button despite allowCancel;
    // the Confirm popup below keeps the word as it is.
    EXPECT_EQ(Find::button("okay")->label(), "");
    EXPECT_FALSE(Find::button("cancel"));
    Popup::hide();
    Popup::show({.type = Confirm, .okayText = "none"});
    EXPECT_EQ(Find::button("okay")->label(), "none");
}

TEST_F(PopupTest, FitsAPhoneWhateverItsTexts)
{
    fake.facts = {.isSmallScreen = true, .stageWidth = 320, .stageHeight = 568};
    window.resize({320, 568});
    // Six repeats make 84 characters, too long for one line of the popup or its button.
    const QString words = QString("several words ").repeated(6);
    Popup::show({.type = Confirm, .text = words, .okayText = words});
    const auto box = Find::named<Control>("popup");
    // The box leaves 32 of the stage's 320 units free.
    EXPECT_EQ(box->width(), 288);
    for (const auto& control : Find::all<Control>(*box))
        EXPECT_TRUE(box->boundsIn(stage()).contains(control->boundsIn(stage())));
}
