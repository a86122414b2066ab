#pragma once

#include "runtime/data/Value.h"

#include <functional>
#include <vector>

namespace korvel {

/// How a font is drawn in one style.
struct FontInfo {
    QString family;
    bool bold = false;
    bool italic = false;
    double sizeFactor = 1;
    /// Added to a bubble's own leading.
    int leading = 0;

    bool operator==(const FontInfo&) const = default;
};

/// The fonts of speech bubbles. Two come with the app, and no other is ever downloaded: any other id is drawn in the
/// default font.
class Fonts {
public:
    static constexpr int LETTERING_FONT = 4;
    /// Also stands in for a font that lacks a character of the text.
    static constexpr int UNICODE_FONT = -1;

    enum Style { STYLE_REGULAR, STYLE_BOLD, STYLE_ITALIC };

    /// Reads the font settings of the comic data.
    static void init(const Value& data);
    /// `loadAll` for the comic data's list of font ids.
    static void loadInit(const Value& ids, const std::function<void()>& onCompleteAll);
    /// Drops the ids beyond the server's fonts from the list, and calls back before it returns.
    static void loadAll(std::vector<int>& ids, const std::function<void()>& onCompleteAll, bool setDefault = false);

    /// 0 before `init`.
    static int defaultFont();
    /// The account writes in the Unicode font, so there is no choice of font.
    static bool requiresUnicode();
    /// The fonts that the picker offers.
    static std::vector<int> getList() { return {UNICODE_FONT, LETTERING_FONT}; }
    static int getNum();
    static bool allExist(const std::vector<int>& ids);

    /// A style that the font has no face for is imitated with its regular one.
    static FontInfo getFontInfo(int id, int style = STYLE_REGULAR);
    /// Whether the font is packaged and has every character of the text.
    static bool canShow(int id, const QString& text);
    /// The family name that a packaged font is registered under, such as "FONT004".
    static QString getClassName(int id);
};

} // namespace korvel
