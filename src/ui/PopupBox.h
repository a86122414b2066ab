#pragma once

#include "runtime/controls/LayoutGroup.h"
#include "ui/Popup.h"

namespace korvel {

class Button;
class CheckBox;

/// The controls of one popup.
class PopupBox final : public LayoutGroup {
public:
    explicit PopupBox(const PopupOptions& options);

    Signal<PopupAnswer> answered;

    /// Gives an input's field the keyboard. The box must be on the stage.
    void focus();
    /// The action that the user has asked not to be shown again.
    std::optional<QString> silencedAction() const;

private:
    double innerWidth() const;
    void addInput();
    void addNotice();
    void addMessage(const QString& text);
    void addButtons();
    std::shared_ptr<Button> makeOkay() const;
    void answer(bool isOkay);

    PopupOptions _options;
    std::shared_ptr<TextInput> _input;
    std::shared_ptr<CheckBox> _checkBox;
};

} // namespace korvel
