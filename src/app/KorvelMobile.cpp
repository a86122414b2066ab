#include "app/KorvelMobile.h"

#include "app/App.h"
#include "io/AppState.h"
#include "lang/L.h"
#include "runtime/device/Device.h"
#include "ui/Popup.h"

namespace korvel {

KorvelMobile::KorvelMobile()
{
    Device::events().failed.connect(this, [](const UncaughtError& error) {
        if (error.number != 0)
            App::getInstance().logError(error.number, error.text);
    });
    AppState::getInstance().kept.connect(this, [this](bool isKept) {
        // Once, and again only after changes have been kept in between. Another popup may be in the way this time.
        if (isKept)
            _toldNotKept = false;
        else if (!_toldNotKept)
            _toldNotKept = Popup::show({.type = PopupType::Alert, .text = L::text("err-not-kept")});
    });
    Device::events().invoked.connect(this, [](const QString& link) { App::getInstance().onInvoke(link); });
    App::getInstance().open();
}

KorvelMobile::~KorvelMobile()
{
    App::getInstance().close();
}

} // namespace korvel
