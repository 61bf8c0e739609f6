// Access keys that act at once, and Alt+letter keys that are no access key (access_keys.h).
#include "form/access_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QShortcutEvent>

namespace forms::detail {

namespace {

// Alt, perhaps with Shift, and a printable character: an access key. One that reaches a widget
// as a key was taken by no control's access key.
bool isAltLetter(const QKeyEvent* key) {
    const auto modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return modifiers == Qt::AltModifier && !key->text().isEmpty() && key->text().at(0).isPrint();
}

// A button's click by its access key: a check box or option button takes the focus as a click
// gives it.
void accessKeyClick(QAbstractButton* button) {
    if (!button->isEnabled()) return;
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
}

class AccessKeys : public QObject {
  public:
    AccessKeys() { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Shortcut) {
            // An ambiguous key (two controls with one letter) moves the focus, as Qt does.
            const bool ambiguous = static_cast<QShortcutEvent*>(event)->isAmbiguous();
            if (auto* button = qobject_cast<QAbstractButton*>(receiver); button && !ambiguous) {
                accessKeyClick(button);
                return true;
            }
            auto* label = qobject_cast<QLabel*>(receiver);
            if (label && qobject_cast<QAbstractButton*>(label->buddy())) {
                labelAccessKey(label->buddy(), ambiguous);
                return true;
            }
            return false;
        }
        if (event->type() == QEvent::KeyPress && receiver->isWidgetType() &&
            !qobject_cast<QMenu*>(receiver))
            return isAltLetter(static_cast<QKeyEvent*>(event));
        return false;
    }
};

}  // namespace

std::unique_ptr<QObject> followAccessKeys() { return std::make_unique<AccessKeys>(); }

void labelAccessKey(QWidget* target, bool ambiguous) {
    if (target->focusPolicy() != Qt::NoFocus) target->setFocus(Qt::ShortcutFocusReason);
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (button && !ambiguous)
        accessKeyClick(button);
    else
        target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace forms::detail
