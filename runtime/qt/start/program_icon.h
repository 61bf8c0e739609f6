// The program icon every window shows, read from the embedded icon file.
#pragma once

#include <QIcon>

namespace forms::detail {

// The icon's images, the one of most colours of each size; read with the icon file's reader that
// also makes the packaging's icons (core/icon_file.h): Qt's reader gives every image in 32 bits
// and could not tell the 16-colour image from the 2-colour one of the same size.
QIcon programIcon();

}  // namespace forms::detail
