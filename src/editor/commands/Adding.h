#pragma once

#include <QString>

namespace korvel {

class Editor;

/// The operations that put something new into the panel, each as one undo step.
namespace Adding {

/// The first free bubble turns to the newcomer.
void addChar(Editor& editor, int id);
/// `propType` is one of `PropBase`'s. A background that stands for a setting brings that setting's whole scene.
void addProp(Editor& editor, int id, int propType, bool asBackground = false);
/// A new bubble, or new text for the selected one, which an empty text deletes.
void addDialog(Editor& editor, const QString& text);

} // namespace Adding
} // namespace korvel
