#pragma once

#include "runtime/controls/Control.h"
#include "runtime/controls/Styles.h"

namespace korvel {

/// A field for plain text, of one line or, by its style, of several.
class TextInput final : public Control {
public:
    /// What the on-screen keyboard is asked to begin with a capital letter.
    enum class Capitalization { None, Sentence, Word };

    explicit TextInput(const QString& styleName = {});

    /// The user has changed the text.
    Signal<> changed;
    /// Enter was pressed in a field of one line.
    Signal<> entered;

    /// Includes what an input method is still composing.
    QString text() const;
    void setText(const QString& text);

    /// Shown while the field is empty.
    const QString& prompt() const { return _prompt; }
    void setPrompt(const QString& prompt);
    /// The most characters that the user can enter; 0, as at first, for no limit.
    void setMaxLength(int length) { _maxLength = length; }
    void setCapitalization(Capitalization capitalization);
    /// Shows bullets, and keeps the text from the keyboard's dictionary. For a field of one line.
    void setPassword(bool isPassword);

    /// Takes the keyboard focus, with the caret after the last character.
    void setFocus();
    bool hasFocus() const;

protected:
    QSizeF measure() override;

private:
    void onTextChanged();
    void removeExcess(const QString& typed);
    void updateHints();

    TextInputStyle _style;
    QString _prompt;
    QString _knownText;
    int _maxLength = 0;
    Capitalization _capitalization = Capitalization::None;
    bool _isPassword = false;
    bool _isEditing = false;
};

} // namespace korvel
