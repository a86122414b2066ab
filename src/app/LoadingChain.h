#pragma once

#include "app/AssetLoad.h"

namespace korvel {

class Screens;

/// Brings in, in their order, what a task needs before its comic can be loaded: the init data and the UI resources,
/// the platform data, the text and, once in a process, the assets. What is there already is not fetched again; what
/// has failed is.
class LoadingChain : public Lifetime {
public:
    explicit LoadingChain(Screens& screens);

    /// Everything is there for the remembered task.
    Signal<> ready;
    /// The app is up, but has no task.
    Signal<> idle;

    /// Asks for the init data and the UI resources anew.
    void start();
    /// Goes on from wherever the chain stands.
    void proceed();
    /// Lets go of what was being loaded for the last task.
    void abandonTask();
    /// Lets go of everything that is being loaded, until `start`.
    void stop();
    /// The next task needs other platform data.
    void forgetPlatformData() { _platformData = Step::Due; }

private:
    enum class Step { Due, Running, Failed, Done };

    void loadInitData();
    void onInitData(const Value& reply);
    void onReady();
    void loadPlatformSpecificData();
    void onLoadPlatformSpecificData(const Value& reply);
    void loadText(std::function<void()> onComplete);
    void loadAssets();

    Screens& _screens;
    Step _initData = Step::Due;
    Step _platformData = Step::Due;
    bool _assetsInitialized = false;
    /// The init data and the interface were there, and the chain went on for the task (or for no task).
    bool _passedGate = false;
    std::unique_ptr<AssetLoad> _assetLoad;
    Lifetime _initCall;
    /// Lasts as long as the task that the chain works for.
    Lifetime _task;
};

} // namespace korvel
