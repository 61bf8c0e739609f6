// Writing and reading a widget's design colours in its palette, and the text colours that read on
// them whatever the desktop's palette.
#include "palette.h"

#include <forms/qt/convert.h>

#include "core/contrast.h"

#include <QApplication>
#include <QWidget>

namespace forms::detail {

namespace {

// What a kind's text is drawn on: its back role, or for a command button, which maps no back
// role of its own, its face.
QPalette::ColorRole groundRole(ColorRoles roles) {
    return roles.back != QPalette::NoRole ? roles.back : QPalette::Button;
}

// Whether what `widget`'s text is drawn on is the desktop's own colour for it.
bool onDesktopGround(const QWidget* widget, ColorRoles roles) {
    const QPalette::ColorRole role = groundRole(roles);
    return widget->palette().color(QPalette::Active, role) ==
           QApplication::palette(widget).color(QPalette::Active, role);
}

void setText(QWidget* widget, ColorRoles roles, const QColor& color) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {roles.text, roles.moreText}) {
        if (role == QPalette::NoRole) continue;
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
    widget->setPalette(palette);
}

}  // namespace

void setBackground(QWidget* widget, QPalette::ColorRole role, Color color) {
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(color));
    // The fill paints the widget's background role, which need not be `role`.
    palette.setColor(widget->backgroundRole(), toQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QColor defaultForeground(const QWidget* widget, ColorRoles roles) {
    const QColor text = QApplication::palette(widget).color(QPalette::Active, roles.text);
    // On the desktop's own background its text colour stays, whatever it is.
    if (onDesktopGround(widget, roles)) return text;
    const QColor ground = widget->palette().color(QPalette::Active, groundRole(roles));
    return toQColor(core::readableTextOn(fromQColor(ground), fromQColor(text)));
}

void showForeground(QWidget* widget, ColorRoles roles, std::optional<Color> fore, bool backGiven) {
    if (roles.text == QPalette::NoRole) return;
    if (!fore) {
        // Left unset on the desktop's own background, the text follows the desktop's palette.
        if (!onDesktopGround(widget, roles))
            setText(widget, roles, defaultForeground(widget, roles));
        return;
    }
    setText(widget, roles, toQColor(*fore));
    if (backGiven || roles.back == QPalette::NoRole) return;
    const QPalette desktop = QApplication::palette(widget);
    const Color ground = core::groundFor(*fore, fromQColor(desktop.color(roles.back)));
    if (toQColor(ground) != widget->palette().color(QPalette::Active, roles.back))
        setBackground(widget, roles.back, ground);
}

QColor readableOn(const QColor& back, std::initializer_list<QColor> candidates) {
    const Color ground = fromQColor(back);
    for (const QColor& c : candidates)
        if (core::contrastRatio(ground, fromQColor(c)) >= core::readableContrast) return c;
    return toQColor(core::blackOrWhiteOn(ground));
}

Color foreground(const QWidget* widget, ColorRoles roles) {
    return fromQColor(widget->palette().color(QPalette::Active, roles.text));
}

}  // namespace forms::detail
