/*
 * Runs whole saves against the mock server, checking which calls go out, in what order, and what
 * the editor holds afterwards. A save sends new or changed characters first, then the record, then
 * the picture, because the record needs the IDs that the first reply brings. Failures are planned
 * on the server before the command; recover then leaves the error screen and returns to the
 * editor. Closing, duplicating, choosing another panel and the character task are checked as
 * variations of the same flow.
 */
#include "editor/panel/SaveFlow.h"

#include "assets/characters/Char.h"
#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "core/Globals.h"
#include "io/AppState.h"
#include "runtime/data/Zlib.h"
#include "runtime/display/Stage.h"
#include "support/EditorFixture.h"
#include "ui/Popup.h"
#include "utils/Utils.h"

namespace korvel {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Gt;

class SaveFlowTest : public EditorFixture {
protected:
    // Undoes the packing of the latest saveSnapshot call: base64, then zlib, then an image format
    // that Qt recognises.
    QImage uploadedPicture()
    {
        const QByteArray packed = Utils::decodeBase64(server().calls("saveSnapshot").back()["data"].toString());
        return QImage::fromData(Zlib::uncompress(packed, 1 << 24).value());
    }

    // Taps the button of the error screen and lets the editor come back. An ASSERT ends just this
    // function, so a caller that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
    void recover()
    {
        ASSERT_EQ(screen(), SCREEN_ERROR);
        Fingers::tap(*Find::one<Button>());
        settle();
        ASSERT_EQ(screen(), SCREEN_EDIT);
    }
};

// Averages the difference in grey per pixel, from 0 for equal pictures to 255 for black against
// white. The first picture must not be empty, and the second must be at least as large.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    return sum / (a.width() * a.height());
}

TEST_F(SaveFlowTest, SendsCharactersRecordAndAPictureOfTheScreenAndOpensAgainTheSame)
{
    openPanel();
    send(Dispatcher::ADD_CHAR, PRESET_CHAR);
    send(Dispatcher::ADD_CHAR, PRESET_CHAR + 1);
    selection().setActive(chars().back());
    // The copy shares the ID of its original, so three added figures make two characters to save,
    // -1 and -2.
    send(Dispatcher::DUPLICATE);
    selection().setActive(nullptr);
    // Taken before the save, which leaves the editor and its picture of the panel.
    const QImage shown = stage().readBack().copy(editor().getEditorRect().toRect());
    const int version = Comic::getInstance().getIDData()["v"].toInt();
    server().forgetRequests();

    send(Dispatcher::SAVE);

    EXPECT_THAT(calledMethods(), ElementsAre("saveCharacters", "saveScene", "saveSnapshot", "loadData"));
    const Value sentChars = server().calls("saveCharacters")[0];
    EXPECT_THAT(column(Utils::decodeJSON(sentChars["chars"].toString()), "id"), ElementsAre(-1, -2));
    EXPECT_EQ(Utils::decodeJSON(sentChars["snapshots"].toString()).size(), 2);
    EXPECT_EQ(server().calls("saveScene")[0]["_cached"], Value(true));
    EXPECT_EQ(server().calls("saveSnapshot")[0]["v"].toInt(), version + 1);
    const QImage picture = uploadedPicture();
    ASSERT_EQ(picture.size(), QSize(295, 300));
    // Scaling and packing change single pixels a little, so the pictures are compared on average.
    EXPECT_LT(meanDifference(picture, shown.scaled(picture.size(), {}, Qt::SmoothTransformation)), 3);

    const Value saved = server().savedPanel(0);
    EXPECT_THAT(column(saved["c"], "id"), Each(Gt(0)));
    // Opening the panel again must give the record that the server holds, with nothing left to
    // save.
    tapPanel(0);
    EXPECT_FALSE(editor().isDirty());
    for (const char* key : {"c", "p", "d", "z", "k", "m"})
        EXPECT_EQ(editor().getSaveData()[key], saved[key]) << key;
}

TEST_F(SaveFlowTest, ACleanPanelClosesWithoutACallAndAChangedOneAsksBeforeItIsDropped)
{
    openPanel();
    server().forgetRequests();
    send(Dispatcher::SAVE);
    EXPECT_EQ(screen(), SCREEN_COMIC);

    tapPanel(0);
    // The panel is now changed, so closing asks first. Cancelling stays in the editor and agreeing
    // drops the change, and neither reaches the server.
    send(Dispatcher::CLEAR);
    send(Dispatcher::CLOSE);
    tap("cancel");
    EXPECT_EQ(screen(), SCREEN_EDIT);
    send(Dispatcher::CLOSE);
    tap("okay");
    EXPECT_EQ(screen(), SCREEN_COMIC);
    EXPECT_THAT(calledMethods(), testing::IsEmpty());
}

TEST_F(SaveFlowTest, AfterAFailureOfAnyStepTheWorkIsThereAndTheNextSaveSucceeds)
{
    openPanel();
    send(Dispatcher::ADD_CHAR, PRESET_CHAR);
    moveTo(chars().back(), {12, 170});
    // One failure for each step in the order of the save, with two for the characters: a failed
    // call, and a reply that looks complete but brings no IDs.
    const std::function<void()> failures[] = {
        [&] { server().failNext("saveCharacters"); },
        [&] {
            server().answerNext("saveCharacters", {{"responseComplete", true}});
        },
        [&] { server().answerNext("saveScene", nullptr); },
        [&] { server().failNext("saveSnapshot", Fault::CutShort); },
    };

    // The failures strike the same open panel one after another, so each save starts from what the
    // last failed one left behind.
    for (const auto& planFailure : failures) {
        planFailure();
        send(Dispatcher::SAVE);
        ASSERT_NO_FATAL_FAILURE(recover());
        EXPECT_EQ(chars().back()->x(), 12);
        EXPECT_TRUE(editor().isDirty() && editor().canUndo());
        EXPECT_FALSE(shell().spinnerVisible());
    }
    tap("save");

    EXPECT_EQ(screen(), SCREEN_COMIC);
    // The added character comes fourth, after the three of the opened panel.
    EXPECT_EQ(server().savedPanel(0)["c"][3]["x"].toNumber(), 12);
    EXPECT_THAT(column(server().savedPanel(0)["c"], "id"), Each(Gt(0)));
}

TEST_F(SaveFlowTest, APanelThatFailedToSaveDoesNotReopenLookingSaved)
{
    openPanel();
    send(Dispatcher::CLEAR);
    server().failNext("saveScene");
    send(Dispatcher::SAVE);
    recover();

    // Closing without saving must discard the cleared panel, so opening it again shows its three
    // characters.
    editor().doCloseNoSave();
    settle();
    tapPanel(0);

    EXPECT_EQ(editor().getNumChars(), 3);
}

TEST_F(SaveFlowTest, ServerIDsReachTheUndoStackAndTheClipboard)
{
    openPanel();
    send(Dispatcher::ADD_CHAR, PRESET_CHAR);
    moveTo(chars().back(), {12, 170});
    send(Dispatcher::COPY);
    tap("okay");
    // The characters are saved before the record fails, so the new one gets its server ID while
    // the editor, the undo stack and the earlier copy are still there.
    server().failNext("saveScene");
    send(Dispatcher::SAVE);
    recover();
    const int id = chars().back()->id();
    ASSERT_GT(id, 0);

    send(Dispatcher::UNDO);
    send(Dispatcher::UNDO);
    send(Dispatcher::PASTE);

    // The server's ID stands twice at the end and no negative one is left, although the copy and
    // the undo steps were made before the ID was known.
    EXPECT_THAT(editor().layers().getCharIDs(), ElementsAre(MIA, THEO, DOG, id, id));
}

TEST_F(SaveFlowTest, IgnoresCommandsWhileItRunsAndGoesOnToTheChosenPanel)
{
    openPanel();
    send(Dispatcher::CLEAR);
    const QString next = Comic::getInstance().findPanel("order")->getKey();

    // Both commands are given before settle, so the undo arrives while the save is still running.
    // Had it worked, the cleared panel would no longer be empty.
    editor().onMenu({.type = Dispatcher::SELECT_PANEL, .value = next});
    editor().onMenu({.type = Dispatcher::UNDO});
    EXPECT_TRUE(editor().isEmpty());
    settle();

    EXPECT_EQ(server().savedPanel(0)["c"].size(), 0);
    EXPECT_EQ(screen(), SCREEN_EDIT);
    EXPECT_EQ(Comic::getInstance().getPanelKey(), next);
}

TEST_F(SaveFlowTest, WaitsForAPhotoThatHasNoIDYet)
{
    openPanel();
    send(Dispatcher::GRADIENT, 4);
    const int id = scene()[0]->id();
    // An ID of 0 marks the photo as not yet known to the server. The save then sends no record and
    // leaves no spinner, and works once the ID is back.
    scene()[0]->setId(0);

    send(Dispatcher::SAVE);
    EXPECT_THAT(server().calls("saveScene"), testing::IsEmpty());
    EXPECT_FALSE(shell().spinnerVisible());

    scene()[0]->setId(id);
    send(Dispatcher::SAVE);
    EXPECT_EQ(server().savedPanel(0)["bs"].toInt(), 4);
}

TEST_F(SaveFlowTest, DuplicatesACleanPanelWithoutSavingIt)
{
    openPanel();
    server().forgetRequests();

    send(Dispatcher::DUPLICATE);
    tap("okay");

    // There is no saveCharacters call, as nothing has changed, and the one record sent carries
    // version 0.
    EXPECT_THAT(calledMethods(), ElementsAre("duplicateScene", "saveScene", "loadData"));
    EXPECT_EQ(server().calls("saveScene")[0]["v"], Value(0));
    EXPECT_EQ(Comic::getInstance().getNumPanels(), 5);
    EXPECT_EQ(server().savedPanel(1)["c"].size(), 3);
}

TEST_F(SaveFlowTest, DuplicatesAChangedPanelAfterSavingItsCharacters)
{
    openPanel();
    send(Dispatcher::ADD_CHAR, PRESET_CHAR);

    send(Dispatcher::DUPLICATE);
    tap("okay");

    // The copy must hold the server's ID for the added character too, not the negative one it had
    // before the save.
    EXPECT_EQ(server().savedPanel(1)["c"], server().savedPanel(0)["c"]);
    EXPECT_GT(server().savedPanel(1)["c"][3]["id"].toInt(), 0);
}

TEST_F(SaveFlowTest, ASaveAfterAFailedDuplicationOnlySaves)
{
    openPanel();
    send(Dispatcher::CLEAR);
    server().failNext("saveScene");
    send(Dispatcher::DUPLICATE);
    tap("okay");
    recover();

    // The wish to duplicate must end with the failed attempt, or this plain save would make a
    // copy.
    send(Dispatcher::SAVE);

    EXPECT_EQ(screen(), SCREEN_COMIC);
    EXPECT_THAT(server().calls("duplicateScene"), testing::IsEmpty());
}

TEST_F(SaveFlowTest, TheCharacterTaskKeepsItsCharacterAndSavesItOnATransparentGround)
{
    launch(demo::CHARACTER_TASK);
    ASSERT_EQ(mode(), Globals::MODE_LOOKS_HEAD);
    // DELETE has no effect here, as the task is about this one character.
    send(Dispatcher::DELETE);
    ASSERT_EQ(editor().getNumChars(), 1);
    chars()[0]->updateGenome({{"h", 1.1}});
    editor().onCharChange();
    server().failNext("saveSnapshot");
    send(Dispatcher::SAVE);
    recover();
    EXPECT_EQ(mode(), Globals::MODE_LOOKS_HEAD);

    send(Dispatcher::SAVE);

    // In this task the version sent is the character's own, not the comic's.
    EXPECT_EQ(server().calls("saveScene").back()["v"].toInt(), Char::getVersion(MIA));
    const QImage picture = uploadedPicture();
    // A point near the corner is fully transparent and the middle, where the character stands, is
    // opaque.
    EXPECT_EQ(qAlpha(picture.pixel(5, 5)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(picture.rect().center())), 255);
    EXPECT_EQ(openedURLs.size(), 1);
}

} // namespace
} // namespace korvel
