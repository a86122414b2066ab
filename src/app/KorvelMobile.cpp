#include "app/KorvelMobile.h"

#include "app/App.h"
#include "runtime/device/Device.h"

namespace korvel {

KorvelMobile::KorvelMobile()
{
    Device::events().failed.connect(this, [](const UncaughtError& error) {
        if (error.number != 0)
            App::getInstance().logError(error.number, error.text);
    });
    Device::events().invoked.connect(this, [](const QString& link) { App::getInstance().onInvoke(link); });
    App::getInstance().open();
}

KorvelMobile::~KorvelMobile()
{
    App::getInstance().close();
}

} // namespace korvel
