// Naming a font as the font database names its faces.
#pragma once

#include <QFont>

namespace forms::detail {

// `font` as the font dialog's own lists name it: unchanged where its family lists its style by
// the name the dialog looks for; else its real family and the untranslated style name of the
// database's face closest to its weight and slant. The dialog picks its style by that name;
// from a weight alone it picks the wrong face (a translated "Bold" matches no name, DejaVu Sans
// names its regular face "Book", and "Sans Serif" lists no bold style).
QFont withDatabaseStyle(const QFont& font);

}  // namespace forms::detail
