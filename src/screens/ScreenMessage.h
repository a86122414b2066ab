#pragma once

#include "runtime/data/Value.h"
#include "ui/ScreenBase.h"

namespace korvel {

/// Shows the server's message before the task starts. A button reports the choice to the server; then the message is
/// forgotten and `completed` is sent with the button's action.
class ScreenMessage final : public ScreenBase {
public:
    /// Keeps a message {id, title, text, image, imageHeight, buttons}; anything that is no object drops the one
    /// waiting.
    static void setMessage(const Value& message);
    static bool hasMessage();

protected:
    void init() override;

private:
    void addPicture();
    void addButtons();
    void answer(const Value& button);
    void finish(const Value& button);
};

} // namespace korvel
