#pragma once

#include "runtime/controls/Button.h"
#include "runtime/controls/TextInput.h"
#include "runtime/data/Value.h"
#include "ui/ScreenBase.h"

namespace korvel {

/// Signs the user in. The server answers with a task link, which is then taken up like one from the browser.
class ScreenLogin final : public ScreenBase {
public:
    void onResize() override;

protected:
    void init() override;
    int getContainerWidth() const override;
    double footerHeight() const override;

private:
    void addLogo();
    void addForm();
    void onEnter(TextInput& other);
    void logIn();
    void onReply(const Value& reply);

    std::shared_ptr<TextInput> _username;
    std::shared_ptr<TextInput> _password;
    std::shared_ptr<Button> _help;
    bool _isWaiting = false;
};

} // namespace korvel
