/*
 * Loads the built demo content from disk and sets up the static art classes with it. The platform
 * data goes to each class first, then every skin gets its drawing and its meta file, and
 * `buildSkins` runs last, over the complete set.
 */
#include "support/DemoArt.h"

#include "assets/characters/Pose.h"
#include "assets/flash/FlashCharacter.h"
#include "assets/flash/FlashSkinManager.h"
#include "assets/flash/Skins.h"
#include "graphics/Palette.h"
#include "runtime/vector/VectorMovie.h"
#include "utils/Utils.h"

#include <QCoreApplication>
#include <QFile>

namespace korvel {

QByteArray demoContent(const QString& path)
{
    // The path starts at the test program's own folder, so the working directory does not matter.
    QFile file(QCoreApplication::applicationDirPath() + "/demo-content/" + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Value loadDemoSkins()
{
    const Value data = Utils::decodeJSON(demoContent("platform.json"));
    Palette::init(data);
    FlashSkinManager::init(data);
    Skins::init(data);
    FlashCharacter::init(data);
    FlashCharacter::setData(data);
    Pose::setData(data);
    for (int i = 0; i < Skins::getNumSkins(); ++i) {
        Skins::setSkin(i, VectorMovie::read(demoContent("files/" + Skins::getRemoteFileName(i))).value().createRoot());
        Skins::setSkinMeta(i, Utils::decodeJSON(demoContent("files/" + Skins::getMetaFileName(i, true))));
    }
    Skins::buildSkins();
    return data;
}

} // namespace korvel
