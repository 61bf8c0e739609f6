// A control is found from the widget clicked: it, or the nearest widget holding it, named after
// a control of the open form whose window it is in (the run time names each control's widget
// after its design name).
#include "control_picker.h"

#include <forms/form.h>
#include <forms/introspection.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {

const forms::Form* formOf(const QWidget* window) {
    for (const forms::Form* f : forms::introspection::openForms())
        if (window->objectName() == QLatin1String(f->name())) return f;
    return nullptr;
}

bool isControlOf(const forms::Form& form, const QString& name) {
    for (const forms::Control* c : forms::introspection::controlsOf(form))
        if (name == QLatin1String(c->name())) return true;
    return false;
}

}  // namespace

ControlPicker::ControlPicker(std::function<void(const QString&, const QString&)> picked,
                             QObject* parent)
    : QObject(parent), picked_(std::move(picked)) {}

void ControlPicker::start() {
    if (picking_) return;
    picking_ = true;
    qApp->installEventFilter(this);
}

void ControlPicker::stop() {
    if (!picking_) return;
    picking_ = false;
    qApp->removeEventFilter(this);
    emit finished();
}

bool ControlPicker::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    const forms::Form* form = formOf(widget->window());
    if (!form) return false;  // the inspector's own windows, a dialog: clicked as ever
    // The press picks; its release and a double click are taken with it.
    if (type == QEvent::MouseButtonPress) {
        QString control;
        for (const QWidget* w = widget; w && w != widget->window(); w = w->parentWidget())
            if (isControlOf(*form, w->objectName())) {
                control = w->objectName();
                break;
            }
        const QString formName = QString::fromLatin1(form->name());
        stop();
        picked_(formName, control);
        // The release that follows is the pick's too.
        qApp->installEventFilter(this);
        swallowRelease_ = true;
        return true;
    }
    if (swallowRelease_) {
        if (type == QEvent::MouseButtonRelease) {
            swallowRelease_ = false;
            qApp->removeEventFilter(this);
        }
        return true;
    }
    return false;
}
