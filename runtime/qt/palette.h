// Writing and reading a widget's design colours in its palette.
#pragma once

#include <forms/values.h>

#include <QPalette>

class QWidget;

namespace forms::detail {

// Where a control kind draws its design colours: the role its back colour fills, and the one or
// two roles its text is drawn in. NoRole leaves that colour to the kind itself.
struct ColorRoles {
    QPalette::ColorRole back = QPalette::NoRole;
    QPalette::ColorRole text = QPalette::NoRole;
    QPalette::ColorRole moreText = QPalette::NoRole;
};

// Paints `widget`'s background in `color` in every state: `role` and the role its fill uses.
void setBackground(QWidget* widget, QPalette::ColorRole role, Color color);
// Draws `widget`'s text in `color` in the text roles of `roles` while enabled; disabled text
// keeps the system's grey.
void setForeground(QWidget* widget, ColorRoles roles, Color color);
// The colour `widget` draws its enabled text in.
Color foreground(const QWidget* widget, ColorRoles roles);

}  // namespace forms::detail
