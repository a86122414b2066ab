#pragma once

#include <QString>

/// The fonts that come with the app, under names of the app's choosing.
namespace korvel::EmbeddedFonts {

/// Registers a font file or resource; false when it cannot be read.
bool add(const QString& name, const QString& path);
bool contains(const QString& name);

/// Whether the font is embedded and can show every character of the text. Line breaks and tabs need no glyph.
bool hasGlyphs(const QString& name, const QString& text);

/// The family that Qt knows the font by; a name that is not embedded is returned as it is.
QString family(const QString& name);

} // namespace korvel::EmbeddedFonts
