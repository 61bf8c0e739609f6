// Recording the user's input: an event filter on the application that keeps the clicks, keys
// and typing that reach a form's window, the menu entries chosen, and the dialogs' answers.
#include "input_recorder.h"

#include <forms/qt/form_windows.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcutEvent>

namespace {

// The form's window `widget` is in, or nullptr for the inspector's, a dialog's or a menu's.
QWidget* formWindowOf(QWidget* widget) {
    QWidget* window = widget ? widget->window() : nullptr;
    return window && forms::detail::isFormWindow(window) ? window : nullptr;
}

// The combo box whose open list `widget` is in, or nullptr: a choice there is one step.
QComboBox* comboListOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (w->isWindow()) return qobject_cast<QComboBox*>(w->parentWidget());
    return nullptr;
}

// The control `widget` belongs to: itself or its nearest container with a design name (a combo
// box's edit field and a list's viewport are parts of their box).
QWidget* controlOf(QWidget* widget, QWidget* window) {
    for (QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
            name != QLatin1String("client"))
            return w;
    }
    return window;
}

bool isModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

}  // namespace

InputRecorder::InputRecorder() : asked_(forms::detail::dialogPresenter()) {
    clock_.start();
    forms::detail::setDialogPresenter(this);
    qApp->installEventFilter(this);
}

InputRecorder::~InputRecorder() {
    qApp->removeEventFilter(this);
    if (&forms::detail::dialogPresenter() == this) forms::detail::setDialogPresenter(&asked_);
}

void InputRecorder::clear() {
    input_.clear();
    answers_.clear();
}

void InputRecorder::add(InputStep step) {
    step.time = clock_.elapsed();
    // Characters typed one after the other into one box are one step.
    if (step.kind == InputStep::Kind::Type && !input_.empty()) {
        InputStep& last = input_.back();
        if (last.kind == InputStep::Kind::Type && last.form == step.form &&
            last.control == step.control) {
            last.text += step.text;
            return;
        }
    }
    input_.push_back(std::move(step));
}

void InputRecorder::followMenus() {
    // Seen first, before the filters installed since act on the input (the run time's own
    // turns an access key into its click at once).
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!formWindowOf(window)) continue;
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->objectName().isEmpty() || action->menu() || followed_.contains(action))
                continue;
            followed_.insert(action);
            const QString form = window->objectName();
            connect(action, &QAction::triggered, this, [this, action, form] {
                add({.kind = InputStep::Kind::Menu, .form = form, .control = action->objectName()});
            });
            connect(action, &QObject::destroyed, this,
                    [this, action] { followed_.remove(action); });
        }
        for (QComboBox* box : window->findChildren<QComboBox*>()) {
            if (followed_.contains(box)) continue;
            followed_.insert(box);
            const QString form = window->objectName();
            // An item picked in the open list, with the mouse or the keys.
            connect(box, &QComboBox::textActivated, this, [this, box, form](const QString& text) {
                if (std::exchange(choosing_, nullptr) == box)
                    add({.kind = InputStep::Kind::Choose,
                         .form = form,
                         .control = box->objectName(),
                         .text = text});
            });
            connect(box, &QObject::destroyed, this, [this, box] { followed_.remove(box); });
        }
    }
}

bool InputRecorder::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::KeyPress && type != QEvent::Shortcut)
        return QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (QComboBox* box = comboListOf(widget)) {
        // The list's own clicks and keys pick an item: the item picked is the step.
        if (type != QEvent::Shortcut) choosing_ = box;
        return QObject::eventFilter(watched, event);
    }
    QWidget* window = formWindowOf(widget);
    // The menu bar's own clicks and keys open lists; what they choose is recorded as a menu step.
    if (!window || qobject_cast<QMenuBar*>(widget)) return QObject::eventFilter(watched, event);
    const QString form = window->objectName();
    if (type == QEvent::Shortcut) {
        // An access key reaches the control it belongs to as a shortcut, never as a key.
        const QKeyCombination keys = static_cast<QShortcutEvent*>(event)->key()[0];
        if (keys.keyboardModifiers() == Qt::AltModifier && keys.key() >= Qt::Key_A &&
            keys.key() <= Qt::Key_Z)
            add({.kind = InputStep::Kind::AccessKey,
                 .form = form,
                 .text = QChar(QLatin1Char(char('A' + (keys.key() - Qt::Key_A))))});
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // A click passed on to the containers of the part clicked is recorded once, where it
        // landed.
        if (mouse->button() != Qt::LeftButton || widget->childAt(at) ||
            !widget->rect().contains(at))
            return QObject::eventFilter(watched, event);
        QWidget* control = controlOf(widget, window);
        const QPoint place = widget->mapTo(control, at);
        add({.kind = InputStep::Kind::Click,
             .form = form,
             .control = control->objectName(),
             .x = place.x(),
             .y = place.y()});
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // A key passed on to the focused part's containers is recorded once, where it went.
    if (widget != QApplication::focusWidget() || isModifier(key->key()))
        return QObject::eventFilter(watched, event);
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    QWidget* control = controlOf(widget, window);
    if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier)) && !key->text().isEmpty() &&
        key->text().at(0).isPrint()) {
        add({.kind = InputStep::Kind::Type,
             .form = form,
             .control = control->objectName(),
             .text = key->text()});
    } else {
        add({.kind = InputStep::Kind::Key,
             .form = form,
             .control = control->objectName(),
             .text = QKeySequence(QKeyCombination(modifiers, Qt::Key(key->key())))
                         .toString(QKeySequence::PortableText)});
    }
    return QObject::eventFilter(watched, event);
}

std::optional<QColor> InputRecorder::chooseColor(const QColor& initial, QWidget* parent) {
    std::optional<QColor> chosen = (answering_ ? *answering_ : asked_).chooseColor(initial, parent);
    DialogAnswer answer{.kind = DialogAnswer::Kind::Colour, .ok = chosen.has_value()};
    if (chosen) answer.colour = chosen->name(QColor::HexRgb).toUpper();
    answers_.push_back(answer);
    return chosen;
}

std::optional<QFont> InputRecorder::chooseFont(const QFont& initial, bool effects,
                                               QWidget* parent) {
    std::optional<QFont> chosen =
        (answering_ ? *answering_ : asked_).chooseFont(initial, effects, parent);
    DialogAnswer answer{.kind = DialogAnswer::Kind::Font, .ok = chosen.has_value()};
    if (chosen) {
        answer.family = chosen->family();
        answer.points = chosen->pointSizeF();
        answer.bold = chosen->bold();
        answer.italic = chosen->italic();
        answer.underline = chosen->underline();
        answer.strikeout = chosen->strikeOut();
    }
    answers_.push_back(answer);
    return chosen;
}
