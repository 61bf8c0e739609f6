// The top-level window of a form.
//   client area      <- a plain child widget below the menu bar, filled with the form's BackColor
//   menu bar         <- QMenuBar laid across the top by hand, no layout
//   menu key         -> F10 opens the bar's first entry, as Alt alone (Qt's own) highlights it:
//                       the keyboard reaches a menu even where no control takes the focus
//   close box        -> onClose (the form unloads), never a direct delete
#include "form/form_window.h"

#include <forms/qt/form_windows.h>

#include <QCloseEvent>
#include <QMenuBar>
#include <QShortcut>

namespace forms::detail {

bool isFormWindow(const QWidget* widget) { return qobject_cast<const FormWindow*>(widget); }

FormWindow::FormWindow(const char* name, QSize clientSize)
    : client_(new QWidget(this)), clientSize_(clientSize) {
    setObjectName(QString::fromLatin1(name));
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    fitClientArea();
}

QMenuBar* FormWindow::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
        connect(f10, &QShortcut::activated, menuBar_, [bar = menuBar_] {
            if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().front());
        });
    }
    return menuBar_;
}

int FormWindow::menuHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void FormWindow::fitClientArea() {
    resize(clientSize_.width(), clientSize_.height() + menuHeight());
    resizeEvent(nullptr);
}

void FormWindow::resizeEvent(QResizeEvent*) {
    const int top = menuHeight();
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), top);
    client_->setGeometry(0, top, width(), height() - top);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClose) onClose();
}

}  // namespace forms::detail
