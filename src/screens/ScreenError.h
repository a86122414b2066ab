#pragma once

#include "ui/ScreenBase.h"

namespace korvel {

/// Says that something went wrong. Its button sends `completed`.
class ScreenError final : public ScreenBase {
protected:
    void init() override;
};

} // namespace korvel
