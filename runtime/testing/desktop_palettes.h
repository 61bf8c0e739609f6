// The palettes of a dark and of a high-contrast desktop, as a desktop hands them to a program
// (its application palette, set before the program makes its windows), by name.
#pragma once

#include <QPalette>
#include <QStringList>
#include <optional>

namespace forms::testing {

// "dark": light text on dark greys; "high-contrast": white on black with yellow selections.
// None for any other name.
std::optional<QPalette> desktopPalette(const QString& name);
// The names desktopPalette knows.
QStringList desktopPaletteNames();

}  // namespace forms::testing
