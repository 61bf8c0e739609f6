// Telling a program's form windows from the other top-level widgets, for a tool beside them.
#pragma once

class QWidget;

namespace forms::detail {

// Whether `widget` is the window of one of the program's forms.
bool isFormWindow(const QWidget* widget);

}  // namespace forms::detail
