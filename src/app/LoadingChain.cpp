#include "app/LoadingChain.h"

#include "app/App.h"
#include "app/Catalogues.h"
#include "app/RememberedTask.h"
#include "app/Screens.h"
#include "core/Shell.h"
#include "editor/menu/Picker.h"
#include "io/Cookie.h"
#include "io/Net.h"
#include "lang/L.h"
#include "runtime/device/Device.h"
#include "ui/UI.h"
#include "user/User.h"

namespace korvel {

namespace {

constexpr int BATCH_PLATFORM = 1;

/// Until a task says otherwise, the app talks to the server for the device's language.
void adoptDefaults(const QString& baseURL, const QString& language)
{
    if (baseURL.isEmpty() || language.isEmpty())
        return;
    Cookie::SET(Cookie::DEF_LANG, language, true);
    if (language == L::ENGLISH || Cookie::exists(Cookie::TASK))
        return;
    Task partial;
    partial[TASK_BASE_URL] = baseURL;
    partial[TASK_LANG] = language;
    Net::forgetConnection();
    RememberedTask::remember(partial);
}

} // namespace

LoadingChain::LoadingChain(Screens& screens) : _screens(screens)
{
    // A reload of the interface (a link asking for the large one) must not start over a chain that is already on its
    // way: it would ask for the same data twice.
    UI::getInstance().completed.connect(this, [this] {
        if (!_passedGate)
            onReady();
    });
}

void LoadingChain::start()
{
    stop();
    UI::getInstance().init();
    Picker::init();
    shell().showSpinner();
    loadInitData();
}

void LoadingChain::proceed()
{
    if (_initData == Step::Due || _initData == Step::Failed)
        loadInitData();
    else
        onReady();
}

void LoadingChain::abandonTask()
{
    _task.dropHandlers();
    _assetLoad.reset();
    _passedGate = false;
    if (_platformData == Step::Running)
        _platformData = Step::Due;
}

void LoadingChain::stop()
{
    abandonTask();
    _initCall.dropHandlers();
    _initData = Step::Due;
}

void LoadingChain::loadInitData()
{
    _initData = Step::Running;
    Net::remote(Net::METHOD_INIT,
                {{"firstTime", !Cookie::exists(Cookie::DEF_LANG)}, {"deviceLang", Device::language()}},
                whileAlive(&_initCall, [this](const Value& reply) { onInitData(reply); }));
}

void LoadingChain::onInitData(const Value& reply)
{
    _initData = Net::detectFailure(reply, false) ? Step::Failed : Step::Done;
    if (_initData == Step::Done) {
        adoptDefaults(reply["base_url"].toString(), reply["def_lang"].toString());
        Catalogues::takeInitData(reply);
    }
    onReady();
}

void LoadingChain::onReady()
{
    // Even the error screen needs the theme.
    if (!UI::getInstance().isReady() || _initData == Step::Due || _initData == Step::Running)
        return;
    if (_initData == Step::Failed) {
        shell().showError();
        return;
    }
    abandonTask();
    _passedGate = true;
    shell().hideSplash();
    shell().showSpinner();
    if (!RememberedTask::exists()) {
        loadText([this] { idle.dispatch(); });
        return;
    }
    RememberedTask::apply();
    if (_platformData == Step::Done)
        loadText([this] { loadAssets(); });
    else
        loadPlatformSpecificData();
}

void LoadingChain::loadPlatformSpecificData()
{
    _platformData = Step::Running;
    Net::remote("loadData", {{"batch", BATCH_PLATFORM}, {"appVersion", App::getVersion()}},
                whileAlive(&_task, [this](const Value& reply) { onLoadPlatformSpecificData(reply); }));
}

void LoadingChain::onLoadPlatformSpecificData(const Value& reply)
{
    _platformData = Net::detectFailure(reply) ? Step::Failed : Step::Done;
    if (_platformData == Step::Failed)
        return;
    // Only the platform data logs the user in: a later task with the same hash skips it, so it goes on logged out
    // after the reset, and the editor does not offer to duplicate a panel.
    User::getInstance().setLoggedIn();
    Catalogues::takePlatformData(reply);
    loadText([this] { loadAssets(); });
}

void LoadingChain::loadText(std::function<void()> onComplete)
{
    L::loadText(whileAlive(&_task, std::move(onComplete)));
}

void LoadingChain::loadAssets()
{
    if (_assetsInitialized) {
        ready.dispatch();
        return;
    }
    _screens.show(SCREEN_LOADING);
    _assetLoad = std::make_unique<AssetLoad>([this](bool isLoaded) {
        _assetsInitialized = isLoaded;
        if (isLoaded)
            ready.dispatch();
        else
            shell().showError();
    });
    _assetLoad->start();
}

} // namespace korvel
