#pragma once

#include "events/Dispatcher.h"
#include "runtime/base/Signal.h"
#include "runtime/controls/TextInput.h"
#include "runtime/data/Value.h"
#include "runtime/display/Texture.h"

#include <optional>

namespace korvel {

enum class PopupType {
    Alert,
    /// An alert that the user can silence for good.
    Dismissable,
    Confirm,
    Input,
    Multiline,
};

/// Texts are given as they are to be shown, not as keys.
struct PopupOptions {
    PopupType type = PopupType::Alert;
    /// The message, or what an input starts with.
    QString text = {};
    /// Alerts: a line above the message.
    QString header = {};

    /// Inputs: a line above the field.
    QString title = {};
    /// Inputs: a picture above everything, shown at twice its size.
    TexturePtr texture = nullptr;
    TextInput::Capitalization autoCapitalize = TextInput::Capitalization::None;
    /// Inputs: 0 allows 255 characters.
    int maxLength = 0;

    /// Empty: "Okay". On an alert, "none" leaves only the icon.
    QString okayText = {};
    QString okayIcon = "icon-okay";
    QString okayTheme = "korvel-button-icon-green";
    QString cancelTheme = "korvel-button-gray-text";

    /// Dismissable: the name under which it is remembered as silenced.
    QString action = {};
    bool allowCancel = false;
    bool hideCheckBox = false;

    bool isInput() const { return type == PopupType::Input || type == PopupType::Multiline; }
};

/// An input answers `ADD_TEXT` with its text, or with no value when cancelled; the others `COMPLETE` with a Boolean.
struct PopupAnswer {
    CommandName type;
    Value value = {};

    /// Okay was chosen in a popup that is no input.
    bool isYes() const;
    /// What was entered, without line breaks; nothing when the popup was cancelled or is no input.
    std::optional<QString> text() const;
};

/// The app's modal message box. One is open at a time.
namespace Popup {

inline constexpr QLatin1StringView ACTION_CLIPBOARD{"action-clipboard"};
inline constexpr QLatin1StringView ACTION_NEW_CHAR{"action-new-char"};

/// The answer, sent while the popup is still open. Every listener is dropped when a popup closes.
Signal<PopupAnswer>& dispatcher();

/// False, and nothing changes, when a popup is open already or this one has been silenced.
bool show(const PopupOptions& options);
/// `show`, with a listener for the answer. When nothing opens, no listener is left behind to hear another popup.
bool ask(const Lifetime* owner, const PopupOptions& options, Signal<PopupAnswer>::Handler onAnswer);
/// Closes the open popup without an answer.
void hide();
bool isVisible();

} // namespace Popup

} // namespace korvel
