// The program icon every window shows, read from the embedded icon file.
#pragma once

#include <QIcon>

namespace forms::detail {

// The icon's images, the richest one of each size; decoded by the run time itself so that no
// image plugin is loaded before the first window is on the screen.
QIcon programIcon();

}  // namespace forms::detail
