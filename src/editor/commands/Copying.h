#pragma once

namespace korvel {

class Asset;
class Editor;

/// Duplicating, and copying and pasting through the clipboard.
namespace Copying {

/// The copy lies just above the asset, a step aside, and takes the selection.
void doDuplicateAsset(Editor& editor, const Asset& asset);
/// Copies the selection or, without one, the panel.
void doCopy(Editor& editor);
/// A copied panel replaces the content. A copied asset is added or, onto a selected bubble, lends that its look.
void doPaste(Editor& editor);

} // namespace Copying
} // namespace korvel
