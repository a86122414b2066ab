#pragma once

#include "editor/panel/PanelRecord.h"
#include "editor/panel/PlacedAssets.h"

namespace korvel {

class Editor;
struct PopupOptions;

/// Fills the editor from a panel record and gathers the record from it again. It keeps what the record holds beyond
/// the things on the screen.
///
/// Its lifetime ends with each panel: tie replies and answers to it that mean nothing once the panel is closed.
class OpenPanel : public Lifetime {
public:
    enum class Source {
        /// The panel's own record, as saved.
        Saved,
        /// The same, from the undo stack or the resume file.
        Restored,
        /// Another panel's content.
        Pasted,
    };

    explicit OpenPanel(Editor& editor) : _editor(editor) {}

    void load(const Value& data, Source source);
    /// Replaces the content and the camera, but draws no asset and records no change.
    PlacedAssets replaceContent(const Value& data);
    /// The record as it is now.
    PanelRecord gather() const;

    /// A save has something to send.
    bool isDirty() const { return _dirty; }
    void setDirty(bool dirty = true) { _dirty = dirty; }
    void setModTime(double time) { _modTime = time; }
    /// Remembered from one panel to the next, until a record or the user makes another choice.
    void setTemplateChoice(const QString& setting, const QString& scene);

    /// The character task's one character.
    AssetPtr getCharacter() const;

    void editTitle();
    void editDescription();

private:
    PlacedAssets build(const PanelRecord& record);
    bool needsSaving(const PanelRecord& record) const;
    void editPendingTarget();
    void edit(std::optional<QString>& text, PopupOptions prompt);

    Editor& _editor;
    std::optional<QString> _title;
    std::optional<QString> _description;
    double _modTime = 0;
    QString _templateSetting;
    QString _templateScene;
    bool _dirty = false;
};

} // namespace korvel
