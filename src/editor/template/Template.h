#pragma once

#include "editor/panel/PanelRecord.h"

#include <QString>

#include <functional>
#include <vector>

namespace korvel {

/// Fetches the server's ready-made scenes into the open panel, and knows whether the comic is in template mode, in
/// which every panel is made of such a scene.
class Template {
public:
    /// The most characters that a template scene takes.
    static constexpr int MAX_NUM_CHARS = 3;

    Template() = delete;

    /// Turns template mode on when the comic data names a `setting` with its scene.
    static void init(const Value& parameters);
    static void reset();
    static bool isActive();

    /// The setting number of the next or last scene; empty when there is none.
    static QString getSetting();
    static void setSetting(const QString& value);
    static void setScene(const QString& value);
    static int getNumChars();
    static void replaceCharIDs(const CharIDMap& ids);

    /// Loads the current scene with the current characters.
    static bool addScene();
    /// Loads a scene filled with `chars`, which become the current characters; an empty setting or scene means the
    /// current one. False when there are too many characters. When the scene cannot be had, the panel stays as it is
    /// and `onFailure` is called.
    static bool addScene(std::vector<int> chars, const QString& setting = {}, const QString& scene = {},
                         std::function<void()> onFailure = {});
};

} // namespace korvel
