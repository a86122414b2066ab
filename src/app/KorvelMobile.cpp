#include "app/KorvelMobile.h"

#include "app/App.h"
#include "editor/Editor.h"
#include "editor/panel/SaveFlow.h"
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
        _isKept = isKept;
        if (isKept)
            _toldNotKept = false;
        else
            tellNotKept();
    });
    Device::events().invoked.connect(this, [](const QString& link) { App::getInstance().onInvoke(link); });
    App::getInstance().open();
}

KorvelMobile::~KorvelMobile()
{
    App::getInstance().close();
}

void KorvelMobile::tellNotKept()
{
    // Once, and again only after changes have been kept in between. Another popup may be in the way this time.
    if (_toldNotKept)
        return;
    // A save that is on its way takes the work to the server, and then ends the state, which needs no room. Until it
    // is over, nobody can tell whether the changes are lost; only one that leaves the panel open tells.
    if (Editor::hasInstance() && Editor::getInstance().saveFlow().isRunning()) {
        SaveFlow& saving = Editor::getInstance().saveFlow();
        saving.stopped.disconnect(this);
        saving.stopped.connect(this, [this] {
            if (!_isKept)
                tellNotKept();
        });
        return;
    }
    _toldNotKept = Popup::show({.type = PopupType::Alert, .text = L::text("err-not-kept")});
}

} // namespace korvel
