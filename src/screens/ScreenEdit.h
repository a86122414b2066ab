#pragma once

#include "ui/ScreenBase.h"

namespace korvel {

/// Holds the editor, and passes its first `completed` on as the action CLOSE.
class ScreenEdit final : public ScreenBase {
public:
    void onUnload() override;

protected:
    void init() override;
};

} // namespace korvel
