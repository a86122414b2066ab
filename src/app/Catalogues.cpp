/*
 * Hands the server's start-up replies to the classes that keep their contents. Each function
 * passes one whole reply from class to class, and each class looks up its own part. The comic data
 * builds on catalogues that the platform data has filled, so the platform reply must be taken
 * first. `restartAll` clears the way for another platform reply.
 */
#include "app/Catalogues.h"

#include "app/App.h"
#include "assets/PhotoSource.h"
#include "assets/SoundSource.h"
#include "assets/characters/Char.h"
#include "assets/characters/Designer.h"
#include "assets/characters/Pose.h"
#include "assets/dialogs/Dialog.h"
#include "assets/flash/FlashCharacter.h"
#include "assets/flash/FlashSkinManager.h"
#include "assets/props/PhotoSet.h"
#include "assets/props/PropPhoto.h"
#include "assets/props/PropSet.h"
#include "assets/props/PropSimple.h"
#include "core/Shell.h"
#include "editor/template/Setting.h"
#include "editor/template/Template.h"
#include "graphics/Palette.h"
#include "io/AppState.h"
#include "io/Net.h"
#include "lang/L.h"
#include "screens/ScreenIntro.h"
#include "screens/ScreenMessage.h"
#include "user/User.h"

namespace korvel::Catalogues {

void takeInitData(const Value& data)
{
    // A limit of zero leaves the present one in force.
    if (const int limit = data["maxErrors"].toInt())
        App::getInstance().setMaxErrorsSent(limit);
    if (const Value& picture = data["how_to_image"]; !picture.isNull())
        ScreenIntro::setImageData(picture);
    L::init(data);
    Setting::init(data);
    // Without an address in the reply, `Net` keeps the one it has.
    if (const Value& path = data["start_url"]; !path.isNull())
        Net::setStartURL(path.toString());
}

void takePlatformData(const Value& data)
{
    if (const Value& message = data["message"]; !message.isNull())
        ScreenMessage::setMessage(message);
    User::getInstance().setPlatformData(data);
    // The path is in the shared state before the catalogues below are set up, so one that reads it
    // there gets the value of this reply.
    shell().state().basePath = data["fsr"].toString();
    Dialog::initDefaults(data);
    Net::init(data);
    Palette::init(data);
    PropSimple::initCatalog(data);
    PhotoSet::init(data);
    FlashSkinManager::init(data);
    SoundSource::init(data);
    PhotoSource::init(data);
    Char::initCatalog(data);
    Designer::init(data);
    FlashCharacter::init(data);
    // Must follow the init above, which prepares the class for this reply.
    FlashCharacter::setData(data);
    Pose::setData(data);
    PropSet::setData(data);
}

void takeComicData(const Value& data)
{
    Template::init(data);
    PropPhoto::setData(data);
    // These photos come from `PhotoSet`, not from this reply. `takePlatformData` has filled that
    // set, which is one reason why it has to run earlier.
    PropPhoto::setData(PhotoSet::getPropPhotoData(), false);
    FlashCharacter::setData(data, false);
    User::getInstance().setData(data);
    // The community settings are in place before `PropSet` and `FlashCharacter` go on with the
    // comic's data below.
    PropSet::setCommunity(data["pcv"].toBool(), data["pcl"].toString());
    Char::setCommunityVisible(data["ccv"].toBool());
    PropSet::setData(data, false);
    // Comes last, because the saved characters are restored into a catalogue that both replies
    // have filled by now.
    FlashCharacter::restoreState(AppState::getInstance().getCharData());
}

// Afterwards `takePlatformData` has to run again before `takeComicData`, which would otherwise
// find these catalogues empty.
void restartAll()
{
    Net::restart();
    PropSimple::restart();
    PropPhoto::restart();
    PhotoSet::restart();
    SoundSource::restart();
    PhotoSource::restart();
    Char::restart();
    FlashCharacter::restart();
    PropSet::restart();
}

} // namespace korvel::Catalogues
