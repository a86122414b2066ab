#pragma once

#include "runtime/data/Value.h"

namespace korvel {

class Editor;

/// The two ends of the call `saveCharacters`.
namespace UnsavedChars {

/// The call's parameters, for the open panel's new and changed characters; nothing when it has none.
std::optional<Value> gather(const Editor& editor);

/// Gives the characters the ids and versions of the reply, wherever they are kept: in the panel, its history and the
/// clipboard. False when the reply leaves one of the panel's without an id.
bool confirm(Editor& editor, const Value& reply);

} // namespace UnsavedChars
} // namespace korvel
