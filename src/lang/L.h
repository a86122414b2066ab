#pragma once

#include "io/Language.h"
#include "runtime/data/Value.h"

#include <QStringList>

#include <functional>

namespace korvel {

/// Every text that the app shows, in the user's language: from the server or its cached copy, else from the English
/// that is packaged with the app.
class L {
public:
    static constexpr QLatin1StringView ENGLISH = Language::ENGLISH;

    /// Takes the text version from the init data.
    static void init(const Value& initData);
    static QString getCode() { return Language::code(); }
    static QString getDefURL() { return Language::path(); }

    /// Installs the current language's text and calls back, at once if it is cached. When the server fails, the error
    /// screen shows, the text is English, and the call back still comes.
    static void loadText(std::function<void()> onComplete);
    /// Whether the current language's text is cached; if so it is installed, else the text is English.
    static bool textLoaded();

    /// The text for a key, whatever its letter case. The arguments, texts or numbers, fill its placeholders in order.
    /// A key that the text lacks makes all text English from then on; one that English lacks too reads as its own
    /// words.
    template <typename... Arguments>
    static QString text(const QString& key, const Arguments&... arguments)
    {
        return filled(lookUp(key), {Value(arguments).toString()...});
    }

private:
    static QString lookUp(const QString& key);
    static QString filled(const QString& text, const QStringList& arguments);
};

} // namespace korvel
