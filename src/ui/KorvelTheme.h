#pragma once

/// The look of every control: flat, rounded and bright on a dark ground. Skins are drawn shapes, so they are sharp at
/// any scale.
namespace korvel::KorvelTheme {

/// Defines all styles, for controls made from now on. `UI` does this when it is initialised.
void install(double scaleFactor);

/// In theme units. They are smaller on a small screen, so that a row still holds five buttons.
double getGap();
double getButtonSize();
double getPadding();

} // namespace korvel::KorvelTheme
