#pragma once

namespace korvel {

class Editor;

/// The operations that take things out of the panel.
namespace Removing {

/// Deletes the selection or, without one, asks to delete the panel. A template's bubble is only emptied, and the
/// character task's character stays.
void doDelete(Editor& editor);
/// Removes all that is not locked, and puts the camera back unless something is.
void doClear(Editor& editor, bool ignoreDialogs = false);

} // namespace Removing
} // namespace korvel
