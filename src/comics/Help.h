#pragma once

#include "core/Singleton.h"
#include "runtime/controls/LayoutGroup.h"
#include "runtime/display/Image.h"

namespace korvel {

/// The modal popup with the app's version and a picture of the gestures that the comic allows.
class Help final : public Lifetime, public Singleton<Help> {
public:
    void show();
    /// Both do nothing while it is closed.
    void hide();
    void onResize();

private:
    friend Singleton;
    Help() = default;

    std::shared_ptr<LayoutGroup> _popup;
    std::shared_ptr<Image> _picture;
};

} // namespace korvel
