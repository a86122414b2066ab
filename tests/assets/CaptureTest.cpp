/*
 * Takes pictures and recordings through fake devices and follows them to the editor. A picture
 * goes from the picker's answer to PhotoSource, is uploaded with saveUpload, listed by
 * reloadPropPhotos and ends in the host's addedPhotos. FakePicker keeps the callback until a test
 * calls it, so the test decides when and with what the device answers. Sound samples are
 * dispatched by hand in the same way.
 */
#include "assets/AssetFixture.h"
#include "assets/PhotoSource.h"
#include "assets/SoundSource.h"
#include "assets/props/PropPhoto.h"
#include "runtime/device/Clock.h"
#include "runtime/device/ImagePicker.h"
#include "runtime/device/Microphone.h"
#include "support/Find.h"
#include "support/TestWindow.h"
#include "ui/UI.h"

namespace korvel {
namespace {

using testing::ElementsAre;

struct FakePicker : ImagePicker {
    bool available = true;
    // Overwritten by each opening, so only the latest request can be answered.
    Answer answer;

    bool isCameraAvailable() const override { return available; }
    bool isLibraryAvailable() const override { return available; }
    void openCamera(Answer onAnswer) override { answer = std::move(onAnswer); }
    void openLibrary(Answer onAnswer) override { answer = std::move(onAnswer); }
};

struct FakeMicrophone : Microphone {
    bool running = false;

    void start(const Format&) override { running = true; }
    void stop() override { running = false; }
};

class Capture : public AssetFixture {
protected:
    // Members are initialised before this body runs, so picker already exists.
    Capture() { ImagePicker::install(picker); }

    void pick(QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picker->answer(picture);
        waitForNetwork();
    }

    const std::shared_ptr<FakePicker> picker = std::make_shared<FakePicker>();
    PhotoSource& photos = PhotoSource::getInstance();
};

TEST_F(Capture, PictureIsShrunkUploadedAndPlaced)
{
    // The longer side is limited to 1024. 1100 * 1024 / 1500 is 750.9 and is cut to 750; a width
    // of 1 would shrink to 0 and is kept at 1. Small pictures are not enlarged.
    const std::pair<QSize, QSize> cases[] = {{{1500, 1100}, {1024, 750}}, {{1, 3000}, {1, 1024}}, {{30, 20}, {30, 20}}};
    for (const auto& [taken, uploaded] : cases) {
        host.addedPhotos.clear();
        photos.showCamera();
        EXPECT_TRUE(fakeShell.spinner);
        pick(taken);
        ASSERT_EQ(host.addedPhotos.size(), 1u);
        EXPECT_EQ(PropPhoto::getData(host.addedPhotos[0])->size, uploaded);
        EXPECT_FALSE(fakeShell.spinner);
    }
}

TEST_F(Capture, FailuresPlaceNothingAndLeaveNoSpinner)
{
    photos.showCamera();
    // An empty picture means that none was taken: the photo modes return without an error.
    picker->answer({});
    EXPECT_EQ(host.photoModesShown, 1);
    EXPECT_FALSE(fakeShell.spinner);

    server.failNext("saveUpload");
    photos.showCameraRoll();
    pick({10, 10});
    EXPECT_EQ(host.photoModesShown, 2);
    EXPECT_EQ(fakeShell.errorsShown, 0);

    // Here the upload succeeds and the listing after it fails, which does show an error.
    server.failNext("reloadPropPhotos");
    photos.showCameraRoll();
    pick({10, 10});
    EXPECT_EQ(fakeShell.errorsShown, 1);
    EXPECT_FALSE(fakeShell.spinner);
    EXPECT_TRUE(host.addedPhotos.empty());
}

TEST_F(Capture, MissingHardwareIsAnnounced)
{
    const TestWindow window;
    UI::getInstance().init();
    Clock::advance(1);
    picker->available = false;
    Microphone::install(nullptr);
    // Closes each alert, so that the next check cannot find the text of the last one.
    const auto confirm = [](const char* alert) {
        EXPECT_TRUE(Find::texts().contains(alert)) << alert;
        Fingers::tapButton("okay");
    };

    photos.showCamera();
    confirm("Failed to access camera");
    photos.showCameraRoll();
    confirm("Failed to access camera roll");
    SoundSource::getInstance().startRecording();
    confirm("Failed to access microphone");
    EXPECT_EQ(host.photoModesShown, 2);
}

TEST_F(Capture, PictureDoesNotReachTheNextTask)
{
    photos.showCameraRoll();
    // The picker still holds the callback of the old task, and its late answer must not start an
    // upload.
    PhotoSource::restart();
    pick({10, 10});
    EXPECT_TRUE(server.calls("saveUpload").empty());
}

TEST_F(Capture, RecordingStartsOverAndEndsAtItsGreatestLength)
{
    const auto microphone = std::make_shared<FakeMicrophone>();
    Microphone::install(microphone);
    SoundSource& sound = SoundSource::getInstance();
    sound.startRecording();
    microphone->sampled.dispatch({0.1f});
    // Starting again discards the 0.1 recorded so far.
    sound.startRecording();
    microphone->sampled.dispatch({0.5f, -1});
    EXPECT_THAT(sound.samples(), ElementsAre(0.5f, -1));

    // Exactly the greatest length, on top of the two samples already there: the surplus is cut off
    // and the microphone stopped.
    const std::vector<float> tooLong(SoundSource::SAMPLE_RATE * SoundSource::MAX_SECONDS);
    microphone->sampled.dispatch(tooLong);
    EXPECT_EQ(sound.samples().size(), tooLong.size());
    EXPECT_FALSE(microphone->running);
}

} // namespace
} // namespace korvel
