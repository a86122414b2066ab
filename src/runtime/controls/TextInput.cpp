/*
 * Wraps a Qt Quick text field, which holds the text itself. A change of that text leads to
 * onTextChanged(), which cuts what exceeds the limit and compares the rest with _knownText; only a
 * real difference renews the keyboard hints and dispatches changed. _isEditing is set around
 * changes made by the code, so that these pass unreported.
 */
#include "runtime/controls/TextInput.h"

#include "runtime/controls/QuickView.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickItem>

namespace korvel {
namespace {

constexpr int NATURAL_WIDTH_IN_LETTERS = 20;

} // namespace

TextInput::TextInput(const QString& styleName) : Control(styleName), _style(Styles::find<TextInputStyle>(styleName))
{
    const bool isOneLine = _style.lines <= 1;
    QuickView& field =
        loadView(isOneLine ? "LineField" : "AreaField", {{"restingSkin", QuickView::describe(_style.skin)},
                                                         {"focusedSkin", QuickView::describe(_style.focusedSkin)},
                                                         {"look", QuickView::describe(_style.text)},
                                                         {"margins", QuickView::describe(_style.padding)},
                                                         {"promptColor", _style.promptColor}});
    field.takeTouches(*this, QuickView::Cancel::InPlace);
    field.on("textChanged()", [this] { onTextChanged(); });
    if (isOneLine)
        field.on("accepted()", [this] { entered.dispatch(); });
    updateHints();
    layOut();
}

QString TextInput::text() const
{
    QString text = view().get("text").toString();
    QString composing = view().get("preeditText").toString();
    // Composed text gets only the room that is left: a limit of 10 and 8 entered characters leave
    // 2. For a text already beyond the limit the number is negative, and truncate() then leaves
    // nothing.
    if (_maxLength > 0)
        composing.truncate(_maxLength - text.size());
    return text.insert(view().get("cursorPosition").toInt(), composing);
}

void TextInput::setText(const QString& text)
{
    // While this is set, onTextChanged() returns at once, so neither the limit nor the changed
    // signal applies to a text set by code.
    _isEditing = true;
    view().set("text", text);
    _isEditing = false;
    // Read back from the field, as onTextChanged() compares later readings with it.
    _knownText = view().get("text").toString();
    updateHints();
}

void TextInput::setPrompt(const QString& prompt)
{
    _prompt = prompt;
    view().set("prompt", prompt);
}

void TextInput::setCapitalization(Capitalization capitalization)
{
    _capitalization = capitalization;
    updateHints();
}

void TextInput::setPassword(bool isPassword)
{
    _isPassword = isPassword;
    view().set("isPassword", isPassword);
    updateHints();
}

void TextInput::setFocus()
{
    view().item().forceActiveFocus();
    view().set("cursorPosition", view().get("length"));
    QGuiApplication::inputMethod()->show();
}

bool TextInput::hasFocus() const
{
    return view().item().hasFocus();
}

QSizeF TextInput::measure()
{
    const QFontMetricsF metrics(view().get("font").value<QFont>());
    // A line count below 1 is taken as 1. Three lines at a spacing of 18.4 take 3 * 19 = 57, plus
    // the padding.
    const QSizeF text(std::ceil(NATURAL_WIDTH_IN_LETTERS * metrics.averageCharWidth()),
                      std::max(1, _style.lines) * std::ceil(metrics.lineSpacing()));
    return text.grownBy(_style.padding);
}

void TextInput::onTextChanged()
{
    if (_isEditing)
        return;
    removeExcess(view().get("text").toString());
    // Read again, as removeExcess() may have cut it. If the cut restores the known text, nothing
    // is dispatched.
    const QString text = view().get("text").toString();
    if (std::exchange(_knownText, text) == text)
        return;
    updateHints();
    changed.dispatch();
}

// Qt's item for several lines has no limit of its own. What does not fit is cut from the end of what was just entered.
void TextInput::removeExcess(const QString& typed)
{
    // A line break is free, so that Enter works in a full field too.
    const qsizetype length = typed.size() - typed.count(u'\n');
    // A text set beyond the limit may keep its length but not grow: with a limit of 5 and a known
    // text of 8, a ninth character is an excess of 1.
    const qsizetype excess = length - std::max<qsizetype>(_maxLength, _knownText.size());
    if (_maxLength <= 0 || excess <= 0)
        return;
    const int end = view().get("cursorPosition").toInt();
    // The cut ends at the caret, behind the new characters: with the caret at 7 and an excess of
    // 2, characters 5 and 6 go.
    int start = std::max(0, end - static_cast<int>(excess));
    // Starting at the second half of a surrogate pair would leave half a character behind, so the
    // first half goes too.
    if (start > 0 && typed[start].isLowSurrogate())
        --start;
    _isEditing = true;
    QMetaObject::invokeMethod(&view().item(), "remove", Q_ARG(int, start), Q_ARG(int, end));
    _isEditing = false;
}

void TextInput::updateHints()
{
    // Qt can ask only for capitals at the start of sentences. For words, the wish is renewed at the start of each.
    const bool atWordStart = _knownText.isEmpty() || _knownText.back().isSpace();
    Qt::InputMethodHints hints;
    hints.setFlag(Qt::ImhNoAutoUppercase, _capitalization == Capitalization::None);
    hints.setFlag(Qt::ImhPreferUppercase, _capitalization == Capitalization::Word && atWordStart);
    if (_isPassword)
        hints |= Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    view().set("inputMethodHints", hints.toInt());
}

} // namespace korvel
