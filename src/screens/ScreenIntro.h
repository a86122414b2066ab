#pragma once

#include "runtime/data/Value.h"
#include "ui/ScreenBase.h"

namespace korvel {

/// Tells a user who has no task that tasks come from the browser.
class ScreenIntro final : public ScreenBase {
public:
    /// The how-to picture {w, h, url} of the init data, or nothing.
    static void setImageData(const Value& data);

protected:
    void init() override;

private:
    void addPicture();
    void reveal();
};

} // namespace korvel
