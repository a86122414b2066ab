#pragma once

#include "runtime/controls/ProgressBar.h"
#include "runtime/device/Timer.h"
#include "runtime/display/Image.h"
#include "ui/ScreenBase.h"

namespace korvel {

/// The banner with a progress bar, which creeps on by itself between the reports of the loading chain.
class ScreenLoading final : public ScreenBase {
public:
    ~ScreenLoading() override;

    /// Both do nothing while no loading screen shows. A value above 1 never lowers the bar.
    static void setProgressTotal(double total);
    static void setProgress(double value);

    void onResize() override;
    void onUnload() override;

protected:
    void init() override;

private:
    void retire();

    std::shared_ptr<Image> _banner;
    std::shared_ptr<ProgressBar> _bar;
    Timer _creep;
};

} // namespace korvel
