// Stopping is a nested event loop inside the observer's call, in the handler's own stack: paints
// and timers run in it, and input to the program's windows is dropped until it runs on. Ending
// while stopped ends the program where it stands: inside a handler as End does, leaving it;
// before a handler has started, before it does.
#include "stepper.h"

#include <forms/introspection.h>
#include <forms/program.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace {

bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

}  // namespace

Stepper::Stepper(QWidget* inspector) : QObject(inspector), inspector_(inspector) {}

Stepper::~Stepper() {
    if (loop_) loop_->quit();
}

std::string Stepper::eventKey(std::string_view form, std::string_view control,
                              std::string_view event) {
    std::string k(form);
    k += '.';
    k += control;
    k += '.';
    k += event;
    return k;
}

std::string Stepper::writeKey(std::string_view control, const forms::PropertyBase& member) {
    std::string k(control);
    // A member with a role goes by it (a font's part, whichever member names it); a name has no
    // '#'.
    if (member.role() != forms::Role::None) {
        k += '#';
        k += static_cast<char>('0' + static_cast<int>(member.role()));
    } else {
        k += '.';
        k += member.name();
    }
    return k;
}

void Stepper::step() {
    stepping_ = true;
    if (loop_) loop_->quit();
}

void Stepper::resume() {
    stepping_ = false;
    if (loop_) loop_->quit();
    emit running();
}

void Stepper::endProgram() {
    if (loop_) {
        ending_ = true;
        stepping_ = false;
        loop_->quit();
        return;
    }
    forms::introspection::endProgram();
}

void Stepper::toggleEventBreak(std::string_view form, std::string_view control,
                               std::string_view event) {
    const std::string k = eventKey(form, control, event);
    if (!eventBreaks_.erase(k)) eventBreaks_.insert(k);
}

bool Stepper::breaksAtEvent(std::string_view form, std::string_view control,
                            std::string_view event) const {
    return eventBreaks_.count(eventKey(form, control, event)) != 0;
}

void Stepper::toggleWriteBreak(std::string_view control, const forms::PropertyBase& member) {
    const std::string k = writeKey(control, member);
    if (!writeBreaks_.erase(k)) writeBreaks_.insert(k);
}

bool Stepper::breaksAtWrite(std::string_view control, const forms::PropertyBase& member) const {
    return writeBreaks_.count(writeKey(control, member)) != 0;
}

void Stepper::reachedEvent(const TraceEntry* entry, const forms::EventInfo& event) {
    if (stepping_ ||
        (!eventBreaks_.empty() && breaksAtEvent(event.form, event.control, event.event)))
        stopAt(entry);
}

void Stepper::reachedStep(const TraceEntry* entry, std::string_view control,
                          const forms::PropertyBase* written) {
    if (stepping_ || (written && !writeBreaks_.empty() && breaksAtWrite(control, *written)))
        stopAt(entry);
}

void Stepper::stopAt(const TraceEntry* entry) {
    // A step that the inspector's own edit makes while stopped runs on: one stop at a time.
    if (loop_ || !inspector_->isVisible() || forms::introspection::programEnded()) return;
    QEventLoop loop;
    loop_ = &loop;
    qApp->installEventFilter(this);
    emit stopped(entry);
    loop.exec();
    qApp->removeEventFilter(this);
    loop_ = nullptr;
    if (stepping_) emit running();
    if (ending_) {
        ending_ = false;
        if (forms::introspection::handlerRunning()) forms::End(std::source_location{});
        forms::introspection::endProgram();
    }
}

bool Stepper::eventFilter(QObject* watched, QEvent* event) {
    // Input reaches a widget from its window: the widget is where it is stopped.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!loop_ || !widget || !isInput(event->type())) return false;
    const QWidget* window = widget->window();
    // The inspector and what it opens keep their input; its close runs the program on.
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        if (w != inspector_) continue;
        if (event->type() == QEvent::Close && window == inspector_) resume();
        return false;
    }
    return true;
}
