#pragma once

#include "runtime/data/Value.h"

namespace korvel {

class Editor;
struct PanelRecord;

/// A ready-made panel from the server, and the user's characters that are to play in it.
struct TemplateScene {
    /// The scene's record with the panel's own cast and words in it. In template mode the scene's bubbles take the
    /// panel's texts; otherwise the panel's bubbles stay, and point where the scene's did.
    Value mergedWith(const PanelRecord& panel, bool isTemplateMode) const;
    /// Replaces the open panel's content, as one undo step. The characters keep their faces.
    void loadInto(Editor& editor, bool isTemplateMode) const;

    Value record;
    QString setting;
    QString scene;
    std::vector<int> charIDs;
};

} // namespace korvel
