// Writing and reading a widget's design colours in its palette, and the text colours that read on
// them whatever the desktop's palette.
#pragma once

#include <forms/qt/readable_colour.h>
#include <forms/values.h>

#include <QPalette>
#include <initializer_list>
#include <optional>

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
// Draws `widget`'s text in the text roles of `roles` while enabled (disabled text keeps the
// system's grey): in `fore`, the colour the design or a handler gave it, or without one in the
// desktop's text colour where that reads on what the text is drawn on, else in black or white.
// A given colour that does not read on a desktop background, where the program left the
// background to the desktop (`backGiven` false), gets the light ground it reads better on.
void showForeground(QWidget* widget, ColorRoles roles, std::optional<Color> fore, bool backGiven);
// The colour `widget` draws its enabled text in.
Color foreground(const QWidget* widget, ColorRoles roles);
// The desktop's text colour for `widget`, or black or white where it does not read on what the
// widget's text is drawn on.
QColor defaultForeground(const QWidget* widget, ColorRoles roles);

}  // namespace forms::detail
