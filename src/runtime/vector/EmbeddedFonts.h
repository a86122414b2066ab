#pragma once

#include <QFont>
#include <QString>

/// The fonts that come with the app, under names of the app's choosing.
namespace korvel::EmbeddedFonts {

/// Registers a font file or resource; false when it cannot be read.
bool add(const QString& name, const QString& path);
bool contains(const QString& name);

/// Whether the font is embedded and can show every character of the text. Line breaks and tabs need no glyph.
bool hasGlyphs(const QString& name, const QString& text);

/// The font in the weight and slant of its file. A name that is not embedded stands for a family on the device.
QFont font(const QString& name);

} // namespace korvel::EmbeddedFonts
