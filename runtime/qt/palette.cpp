// Writing and reading a widget's design colours in its palette.
#include "palette.h"

#include "convert.h"

#include <QWidget>

namespace forms::detail {

void setBackground(QWidget* widget, QPalette::ColorRole role, Color color) {
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(color));
    // The fill paints the widget's background role, which need not be `role`.
    palette.setColor(widget->backgroundRole(), toQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget* widget, ColorRoles roles, Color color) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {roles.text, roles.moreText}) {
        if (role == QPalette::NoRole) continue;
        palette.setColor(QPalette::Active, role, toQColor(color));
        palette.setColor(QPalette::Inactive, role, toQColor(color));
    }
    widget->setPalette(palette);
}

Color foreground(const QWidget* widget, ColorRoles roles) {
    return fromQColor(widget->palette().color(QPalette::Active, roles.text));
}

}  // namespace forms::detail
