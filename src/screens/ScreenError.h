#pragma once

#include "ui/ScreenBase.h"

namespace korvel {

/// Says that something went wrong. Its button sends `completed`.
class ScreenError final : public ScreenBase {
public:
    /// Whether the button leads back to the work in the editor, or ends the task. Set before the screen is shown, so
    /// that the button says which.
    static void setLeadsBackToEditor(bool leadsBack);

protected:
    void init() override;
};

} // namespace korvel
