#pragma once

#include "editor/Editor.h"
#include "editor/menu/Menu.h"
#include "editor/selection/Selection.h"
#include "editor/surface/PanelLayers.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace korvel {

/// The whole app, with commands sent straight to the editor. The sample comic's first panel holds the park, Mia, Theo
/// and the dog, in that order, and one bubble of Mia's.
class EditorFixture : public AppTest {
protected:
    // Ids of the demo content.
    static constexpr int MIA = 1;
    static constexpr int THEO = 2;
    static constexpr int DOG = 3;
    static constexpr int PRESET_CHAR = 20;
    static constexpr int BEACH_SETTING_SET = 5;
    static constexpr int TEA_TABLE_SET = 20;
    static constexpr int UNKNOWN_ID = 99999;

    static Editor& editor() { return Editor::getInstance(); }
    static Selection& selection() { return Selection::getInstance(); }
    static int mode() { return Menu::getInstance().getMode(); }
    static std::vector<AssetPtr> scene() { return editor().layers().assetsOf(editor().containerC()); }
    static auto chars() { return editor().layers().chars(); }
    static auto bubbles() { return editor().layers().dialogs(); }

    // Panel entries. A prop is a tenth of its size, and the `index`th of the library.
    static Value propAt(double x, int z, int index = 0);
    static Value charAt(double x, int z, int id);
    static Value bubbleOn(int target, const QString& text = "Hello");

    /// Opens the first panel of the launched app with other content.
    void openWith(const Value::Items& chars, const Value::Items& props, const Value::Items& bubbles = {});
    void send(CommandName type, const Value& value = {});
    void send(const Command& command);
    /// Drags an asset to a place without a finger, which leaves it selected.
    void moveTo(const AssetPtr& asset, QPointF position);
    /// Types into the open popup and confirms it.
    void enter(const QString& text);

    /// One field of every entry of a list.
    static std::vector<double> column(const Value& entries, const char* key);
    /// The remote methods called since the server last forgot its requests.
    QStringList calledMethods();
};

} // namespace korvel
